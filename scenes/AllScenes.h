#pragma once
// Registers every scene builder of the game with the scene manager.
namespace scenes {

void registerAllScenes();

}  // namespace scenes
