/*
 * Turns a population text into ranges and draws single players from them. parse() checks each
 * comma-separated part and stores it over the current setting, draw() samples the stored settings
 * with the caller's generator, and describe() prints them in the form parse() reads.
 */
#include "apps/glowfix/SkillMix.h"

#include <cstdio>
#include <sstream>

namespace glowfix {

// stod stops at the first character that is no part of a number, so "0.4-1" gives 0.4, a dash at
// index 3, then 1. A lone "0.6" becomes the range 0.6 to 0.6. Text left over after either number
// fails.
bool SkillMix::parseRange(const std::string& text, Range& range) {
    std::size_t used = 0;
    try {
        range.low = std::stod(text, &used);
        range.high = range.low;
        if (used < text.size()) {
            if (text[used] != '-') return false;
            std::size_t more = 0;
            range.high = std::stod(text.substr(used + 1), &more);
            if (used + 1 + more != text.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Turns down a reversed range such as 1-0.4, and NaN, which compares false; draw() needs low
    // <= high.
    return range.low <= range.high;
}

std::string SkillMix::parse(const std::string& text) {
    std::istringstream parts(text);
    // Parts take effect as they are read, and a key that is not named keeps its value.
    for (std::string part; std::getline(parts, part, ',');) {
        const std::size_t eq = part.find('=');
        const std::string key = part.substr(0, eq);
        Range range{};
        if (eq == std::string::npos || !parseRange(part.substr(eq + 1), range))
            return "--skill: cannot read '" + part + "' (e.g. win=0.4-1,ads=0.6,clinic=0-60)";
        if (key == "win" && range.low >= 0 && range.high <= 1) {
            win_ = range;
        } else if (key == "ads" && range.low == range.high && range.low >= 0 && range.low <= 1) {
            ads_ = range.low;
        } else if (key == "clinic" && range.low >= 0) {
            clinic_ = range;
        } else {
            return "--skill: '" + part +
                   "' is out of range or unknown (win and ads 0..1, clinic seconds)";
        }
    }
    return {};
}

PlayerSkill SkillMix::draw(std::mt19937& random) const {
    PlayerSkill skill;
    // The three draws share one generator, so changing their order changes the players a given
    // seed yields.
    skill.winRate = std::uniform_real_distribution<double>(win_.low, win_.high)(random);
    skill.watchesAds = std::bernoulli_distribution(ads_)(random);
    skill.clinicSeconds = std::uniform_real_distribution<double>(clinic_.low, clinic_.high)(random);
    return skill;
}

std::string SkillMix::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "win=%g-%g,ads=%g,clinic=%g-%g", win_.low, win_.high, ads_,
                  clinic_.low, clinic_.high);
    return text;
}

}  // namespace glowfix
