#pragma once
// A gesture plan for the breast play, run through the pointer only: it fills
// the left side by holding the finger until the syringe shows the wanted
// amount, presses OK, waits while camera and syringe move over and the
// syringe empties, fills the right side and presses OK again. The amounts
// come from the day's band (its middle, or 100 where the band asks for a full
// side); a failure leaves the left side short of the band. It reads the scene
// and never writes a field of the play.
#include "engine/core/ScriptedInput.h"

namespace game {

class BreastPlan {
  public:
    enum class Goal { Success, Fail };

    explicit BreastPlan(Goal goal) : goal_(goal) {}

    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // The amount to put into a side for the band of a data value.
    [[nodiscard]] static float targetAmount(int data, int side, bool success);

  private:
    enum class Phase { WaitForPlay, Fill, Hold, PressOk, WaitForSwitch, WaitForSecondSide, Done };

    void openStep(engine::ScriptedInput& input);
    void holdStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    void switchStep(engine::ScriptedInput& input);
    void secondSideStep(engine::ScriptedInput& input);
    void startFill(engine::ScriptedInput& input);
    [[nodiscard]] float wanted() const;

    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    int side_ = 0;
    float held_ = 0.0f;
    int waited_ = 0;
};

}  // namespace game
