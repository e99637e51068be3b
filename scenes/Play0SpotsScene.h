#pragma once
// The scene "play0_spots": the customer in play mode, the laser with its three
// skins, beam, tip probe and smoke, the tutorial arrows, the touch rig and the
// spots play controller (the object "Play0_SpotsCode").
namespace scenes {

void registerPlay0SpotsScene();

}  // namespace scenes
