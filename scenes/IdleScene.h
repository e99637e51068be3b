#pragma once
// The scene "idle": the clinic building, its people and the player's doctor,
// the clinic's screen and the controller that runs it all.
namespace scenes {

void registerIdleScene();

}  // namespace scenes
