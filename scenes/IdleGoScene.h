#pragma once
// The scene "idle_go": the invitation into the clinic.
namespace scenes {

void registerIdleGoScene();

}  // namespace scenes
