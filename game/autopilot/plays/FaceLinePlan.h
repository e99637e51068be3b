#pragma once
// A gesture plan for the face-line play, run through the pointer only: once
// the scene has opened it drags the drill onto a jaw and holds it there until
// that side's guide has shown green for a moment (the width then lies well
// inside 30..60), lifts the finger, does the same on the other jaw and presses
// OK. For failure it drills one jaw only. It reads what the player sees (the
// jaw areas, the guides, the tool, the OK button) and never writes a field of
// the play.
#include <vector>

namespace engine {
class ScriptedInput;
}

namespace game {

class FaceLinePlan {
  public:
    enum class Goal { Success, Fail };

    // Frames the drill keeps going once the guide is green: about 10 width units.
    static constexpr int kGreenFrames = 30;
    // A side whose guide never turns green is given up after this many frames.
    static constexpr int kGiveUpFrames = 60 * 6;

    explicit FaceLinePlan(Goal goal);

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // Whether the guide of side 0 (left) or 1 (right) shows green now.
    [[nodiscard]] static bool guideGreen(int side);

  private:
    enum class Phase { WaitForPlay, Approach, Drill, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void approachStep(engine::ScriptedInput& input);
    void drillStep(engine::ScriptedInput& input);

    Phase phase_ = Phase::WaitForPlay;
    std::vector<int> sides_;
    std::size_t next_ = 0;
    int held_ = 0;
    int green_ = 0;
};

}  // namespace game
