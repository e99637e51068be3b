#pragma once
// A gesture plan for the lips play, run through the pointer only: once the
// scene has opened it holds the finger down until the syringe's plunger shows
// the wanted amount (inside 50..70 for success, past 71 for failure), lifts
// it and presses OK. It reads the scene and never writes a field of the play.
#include "engine/core/ScriptedInput.h"

namespace game {

class LipsPlan {
  public:
    enum class Goal { Success, Fail };

    static constexpr float kSuccessAmount = 60.0f;
    static constexpr float kFailAmount = 76.0f;

    explicit LipsPlan(Goal goal) : goal_(goal) {}

    // Call once a frame before the world steps. False once OK has been pressed.
    bool update(engine::ScriptedInput& input);
    [[nodiscard]] bool finished() const { return phase_ == Phase::Done; }

    // The amount the syringe shows now; with no skin shown, the amount that
    // `held` seconds of pressing inject.
    [[nodiscard]] static float shownAmount(float held);

  private:
    enum class Phase { WaitForPlay, Hold, PressOk, Done };

    void openStep(engine::ScriptedInput& input);
    void holdStep(engine::ScriptedInput& input);
    void okStep(engine::ScriptedInput& input);
    Goal goal_;
    Phase phase_ = Phase::WaitForPlay;
    float held_ = 0.0f;
};

}  // namespace game
