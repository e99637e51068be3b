#pragma once
// The scene "shop": five pages of item buttons, the page buttons, the back
// button, the item box and the preview of the last pressed item.
//   "ShopCode"; "Canvas" with "ItemWindow/ItemWindowPos" (page clips
//   "anim_item_window<old>_<new>") holding "window0".."window4", each with six
//   "ButtonItem<index>" (children "Blue", "ItemBig", "ItemSmall", "IconMoney",
//   "TextMoney", "Get", "Selected"); "ButtonLeft", "ButtonRight", "ButtonBack";
//   "Box"; "RewardItem" (the preview, one child per item).
// Page p holds tools 2p and 2p + 1 in skins 0, 1 and 2.
namespace scenes {

void registerShopScene();

}  // namespace scenes
