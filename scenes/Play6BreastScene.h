#pragma once
// The scene "play6_breast": the customer in the breast play's gown with her
// breast guides, the camera rig looking at her left breast with the clip
// "anim_play6_breast_camera_move" that brings it to the right one, the filler
// syringe with its three skins and the clip "anim_play6_breast_syringe_move",
// the touch rig and the breast play controller (the object "Play6_BreastCode").
namespace scenes {

void registerPlay6BreastScene();

}  // namespace scenes
