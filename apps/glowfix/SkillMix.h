#pragma once
// How a simulated population plays: each player draws its chance of winning a
// play, whether it watches adverts, and how long it stays in the clinic.
// Written "win=0.4-1,ads=0.6,clinic=0-60": a range is drawn uniformly, ads is
// the share of players who watch.
#include <random>
#include <string>

namespace glowfix {

struct PlayerSkill {
    double winRate = 0.5;
    bool watchesAds = true;
    double clinicSeconds = 0.0;
};

class SkillMix {
  public:
    // Returns an error text naming the bad part, empty on success.
    std::string parse(const std::string& text);
    [[nodiscard]] PlayerSkill draw(std::mt19937& random) const;
    [[nodiscard]] std::string describe() const;

  private:
    struct Range {
        double low, high;
    };
    static bool parseRange(const std::string& text, Range& range);

    Range win_{0.4, 1.0};
    double ads_ = 0.6;
    Range clinic_{0.0, 60.0};
};

}  // namespace glowfix
