#pragma once
// Reward items: index 0..29, tool = index mod 10 (the play kind whose tool it
// is), skin = index div 10. Every slot of the item box and the shop's preview
// carry one child per item, named as below.
#include <string>
#include <string_view>

namespace game {

class RewardItems {
  public:
    static constexpr int ITEM_MAX = 30;
    static constexpr int TOOL_MAX = 10;
    static constexpr int NO_ITEM = -1;

    [[nodiscard]] static bool isItem(int index) { return index >= 0 && index < ITEM_MAX; }
    // The child name of item `index`; empty outside 0..29.
    [[nodiscard]] static std::string_view itemName(int index);
    [[nodiscard]] static int tool(int index) { return isItem(index) ? index % TOOL_MAX : 0; }
    [[nodiscard]] static int skin(int index) { return isItem(index) ? index / TOOL_MAX : 0; }

    // The day's reward item as the day flow carries it: -1 or 0..29. Any other
    // value is logged (naming `where`) and taken as no item.
    [[nodiscard]] static int checkedDayItem(int index, std::string_view where);
};

}  // namespace game
