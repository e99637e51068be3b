// Saved counters and the saved day index hold whatever a save held: at the ends
// of int they must neither wrap nor leave the day table.
#include <gtest/gtest.h>

#include <climits>

#include "game/dayloop/DayLoopSupport.h"
#include "game/main/SavedCounter.h"

namespace {

TEST(SavedCountersTest, ACounterStopsAtTheLargestInt) {
    struct Case {
        int count;
        int next;
    };
    for (const Case& c : {Case{0, 1}, Case{41, 42}, Case{INT_MAX - 1, INT_MAX},
                          Case{INT_MAX, INT_MAX}, Case{-3, -2}})
        EXPECT_EQ(game::SavedCounter::next(c.count), c.next) << c.count;
}

TEST(SavedCountersTest, TheDayAfterAnyIndexIsInsideTheTable) {
    struct Case {
        int day;
        int daysMax;
        int next;
    };
    for (const Case& c : {Case{0, 40, 1}, Case{38, 40, 39}, Case{39, 40, 0}, Case{-7, 40, 0},
                          Case{1000000000, 40, 0}, Case{INT_MAX, 40, 0}, Case{0, 1, 0}})
        EXPECT_EQ(game::DayLoopSupport::nextDayIndex(c.day, c.daysMax), c.next) << c.day;
}

}  // namespace
