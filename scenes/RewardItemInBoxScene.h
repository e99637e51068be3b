#pragma once
// The scene "reward_item_in_box": the item box on its shelves and the camera
// that moves to the new item's shelf.
//   "RewardItemInBoxCode"; "Main Camera" with the clips
//   "anim_reawrd_item_in_box_camera0".."5"; "Box" (see ItemBoxPrefab.h).
namespace scenes {

void registerRewardItemInBoxScene();

}  // namespace scenes
