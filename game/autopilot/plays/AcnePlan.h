#pragma once
// A gesture plan for the acne play, run through the pointer only: for each
// pimple that shows on the face it drags the pusher onto it, holds the finger
// until the pimple pops, and lifts; a failure leaves one pimple. Then it
// presses OK. It reads the scene (where the pimples and the tool handle are,
// whether a pimple's pus shows, the touch camera) and never writes a field of
// the play.
#include <cstddef>
#include <vector>

#include "engine/core/ScriptedInput.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class AcnePlan {
  public:
    enum class Goal { Success, Fail };

    static constexpr int kDragFrames = 24;
    // Longest press before the plan gives a pimple up (it pops after 2 s).
    static constexpr int kMaxPressFrames = 60 * 4;

    explicit AcnePlan(Goal goal) : goal_(goal) {}

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // The pimples showing now, in order, and whether one has popped.
    [[nodiscard]] static std::vector<engine::ObjectHandle> shownPimples();
    [[nodiscard]] static bool popped(const engine::GameObject& pimple);

  private:
    enum class Phase { WaitForPlay, Choose, Press, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void chooseStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void choosePimples();
    void strokeOnto(engine::ScriptedInput& input, engine::GameObject& pimple);
    void pressStep(engine::ScriptedInput& input);

    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    std::vector<engine::ObjectHandle> targets_;
    std::size_t next_ = 0;
    int pressed_ = 0;
    bool touched_ = false;
};

}  // namespace game
