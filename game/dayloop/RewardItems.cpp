/*
 * Maps item indexes to the child names that show them and filters the day's reward index before
 * the day flow uses it. Both functions rest on the same range test and keep no state. The order of
 * the name table is the contract: the position of a name is its item index, so an entry moved or
 * inserted shifts the tool and skin of those after it.
 */
#include "game/dayloop/RewardItems.h"

#include <array>

#include "engine/core/Debug.h"

namespace game {
namespace {

// By item index: skin 0 of tools 0..9, then skin 1, then skin 2.
constexpr std::array<std::string_view, RewardItems::ITEM_MAX> kItemNames = {"laser",
                                                                            "syringe",
                                                                            "shaver",
                                                                            "pliers",
                                                                            "Drill",
                                                                            "tweezers",
                                                                            "syringe2",
                                                                            "pusher",
                                                                            "faceshaver",
                                                                            "blush",
                                                                            "skin_laser_1",
                                                                            "skin_cylinder_1",
                                                                            "skin_shaver_1",
                                                                            "skin_pliers_1",
                                                                            "skin_drill_1",
                                                                            "skin_tweezers_1",
                                                                            "skin_cylinder_1_2",
                                                                            "skin_pusher_1",
                                                                            "skin_faceshaver_1",
                                                                            "skin_blush_1",
                                                                            "skin_laser_2",
                                                                            "skin_cylinder_2",
                                                                            "skin_shaver_2",
                                                                            "skin_pliers_2",
                                                                            "skin_drill_2",
                                                                            "skin_tweezers_2",
                                                                            "skin_cylinder_2_2",
                                                                            "skin_pusher_2",
                                                                            "skin_faceshaver_2",
                                                                            "skin_blush_2"};

}  // namespace

// Index 23 is tool 3 with skin 2 and gives "skin_pliers_2". The range test has to come before the
// cast, since -1 as a size_t would be a huge position. The returned view points at a string
// literal, so it stays valid for the whole run and callers may keep it.
std::string_view RewardItems::itemName(int index) {
    return isItem(index) ? kItemNames[static_cast<std::size_t>(index)] : std::string_view{};
}

// Passes -1 through without a log entry, because a day without an item is a normal case. 30 or -2,
// on the other hand, is logged and comes back as -1, so callers have a single value to test for.
// The warning is repeated on each call with a bad index.
int RewardItems::checkedDayItem(int index, std::string_view where) {
    if (index == NO_ITEM || isItem(index)) return index;
    engine::Debug::LogWarning("### " + std::string(where) + ": reward item " +
                              std::to_string(index) + " is not an item, the day grants none");
    return NO_ITEM;
}

}  // namespace game
