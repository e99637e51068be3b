/*
 * Turns erase counts into fractions and writes them, with the raw counts, to the debug log for
 * tuning the scores.
 */
#include "game/facepainters/EraseRule.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"

namespace game {

float EraseRule::fraction(int count, int total) {
    if (total == 0) {
        // Nothing counted out of nothing gives NaN, which fails both comparisons in targetScore,
        // so such a canvas scores 0.
        if (count == 0) return std::numeric_limits<float>::quiet_NaN();
        return count > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    // Both sides are cast first because whole-number division would give 0 for every partial
    // count. For example, 3 of 10 gives 0.3f, which still passes the inside limit.
    return static_cast<float>(count) / static_cast<float>(total);
}

std::string EraseRule::formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

void EraseRule::logTargetScore(int inside_max, int outside_max, int inside_count, int outside_count,
                               float inside, float outside) {
    engine::Debug::Log(fmt::format("inside_max       :{}", inside_max));
    engine::Debug::Log(fmt::format("outside_max      :{}", outside_max));
    engine::Debug::Log(fmt::format("inside_off_count :{}", inside_count));
    engine::Debug::Log(fmt::format("outskde_off_count:{}", outside_count));
    engine::Debug::Log("inside :" + formatFloat(inside));
    engine::Debug::Log("outside:" + formatFloat(outside));
}

}  // namespace game
