#pragma once
// The scene "play2_eye_brows": the customer in play mode with her brow guides,
// the shaver with its three skins on the painter's handle, the camera rig that
// turns from the left brow to the right one, the touch rig and the eyebrows
// play controller (the object "Play2_EyeBrowsCode").
namespace scenes {

void registerPlay2EyeBrowsScene();

}  // namespace scenes
