#pragma once
// The scene "play8_unwanted_hair": the customer in play mode with her hair
// canvas, the face shaver with its three skins resting on the skin and turned
// like the scene's "Angle" object, the touch rig and the unwanted-hair play
// controller (the object "Play8_UnwantedHairCode").
namespace scenes {

void registerPlay8UnwantedHairScene();

}  // namespace scenes
