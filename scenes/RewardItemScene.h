#pragma once
// The scene "reward_item": the day's reward item with its claim buttons.
//   "RewardItemCode"; "Canvas" with "Item" (the picture), "ButtonRewardItem"
//   (claim by advert), "ButtonRewardItemSimple" (free claim), "ButtonNoThanks".
namespace scenes {

void registerRewardItemScene();

}  // namespace scenes
