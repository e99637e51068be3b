#pragma once
// The first scene of a run, "launcher": settles tracking consent, then "main".
namespace scenes {

inline constexpr const char* kLauncherSceneName = "launcher";

void registerLauncherScene();

}  // namespace scenes
