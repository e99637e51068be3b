/*
 * Fills two sides in turn through the same Fill, Hold and PressOk phases, with side_ choosing the
 * wanted amount and where OK leads. startFill resets the hold clock and presses, and holdStep
 * lifts once the syringe reading reaches wanted(). After the first OK the plan waits for the play
 * to close and then open again before side_ becomes 1.
 */
#include "game/autopilot/plays/BreastPlan.h"

#include "engine/core/Time.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/plays/Play6_BreastCode.h"

namespace game {
namespace {

// Below this a side is left empty: a short tap offers OK without injecting.
constexpr float kNothing = 0.5f;
constexpr float kShortBy = 10.0f;
constexpr int kTapRetryFrames = 60;

float syringeShows(float held) {
    const Play6_BreastCode* play = PlanSupport::firstComponent<Play6_BreastCode>();
    return PlanSupport::syringeAmount(play ? play->objectSyringe : nullptr, held);
}

}  // namespace

// A band of 40 to 60 gives 50 on success and 30 for a failing left side; a band of 0 to 0 fails at
// 30. A lower bound of 1 to 10 fails at zero or less, which startFill treats as an empty side.
float BreastPlan::targetAmount(int data, int side, bool success) {
    const Play6_BreastCode::Band band = Play6_BreastCode::bandFor(data);
    const float middle = 0.5f * static_cast<float>(band.lower + band.upper);
    if (success || side == 1) return middle;
    // The left side misses the band: short of it, or over an empty band.
    return band.lower > 0 ? static_cast<float>(band.lower) - kShortBy : middle + 3.0f * kShortBy;
}

float BreastPlan::wanted() const {
    return targetAmount(PlanSupport::stepData(), side_, goal_ == Goal::Success);
}

void BreastPlan::startFill(engine::ScriptedInput& input) {
    held_ = 0.0f;
    if (wanted() < kNothing) {
        input.tap(PlanSupport::freePoint());
        phase_ = Phase::PressOk;
        return;
    }
    input.press(PlanSupport::freePoint());
    phase_ = Phase::Hold;
}

bool BreastPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<BreastPlan, Phase>, 6> kSteps{{
        {Phase::WaitForPlay, &BreastPlan::openStep},
        {Phase::Fill, &BreastPlan::startFill},
        {Phase::Hold, &BreastPlan::holdStep},
        {Phase::PressOk, &BreastPlan::okStep},
        {Phase::WaitForSwitch, &BreastPlan::switchStep},
        {Phase::WaitForSecondSide, &BreastPlan::secondSideStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::NextFrame);
}

void BreastPlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play6_BreastCode>(phase_, Phase::Fill);
}

void BreastPlan::holdStep(engine::ScriptedInput& input) {
    held_ += engine::Time::deltaTime;
    // The finger lifts in the first frame whose reading reaches the target, so the reading may end
    // a little above it but not below.
    if (syringeShows(held_) < wanted()) return;
    input.release();
    phase_ = Phase::PressOk;
}

void BreastPlan::okStep(engine::ScriptedInput& input) {
    if (PlanPhases::tapOkThen(input, phase_, side_ == 0 ? Phase::WaitForSwitch : Phase::Done))
        waited_ = 0;
}

// The first OK pauses the play while camera and syringe move over.
void BreastPlan::switchStep(engine::ScriptedInput& /*input*/) {
    // A closed play is the sign that OK landed, so this is tested before the retry count.
    if (!PlanSupport::playOpen<Play6_BreastCode>())
        phase_ = Phase::WaitForSecondSide;
    else if (++waited_ > kTapRetryFrames)
        phase_ = Phase::PressOk;  // the tap did not land: OK shows again
}

void BreastPlan::secondSideStep(engine::ScriptedInput& /*input*/) {
    // The reading must be back at exactly zero, or what is left from the first side would count
    // towards the second. side_ changes before Fill runs, because wanted() reads it.
    if (!PlanSupport::playOpen<Play6_BreastCode>() || syringeShows(0.0f) != 0.0f) return;
    side_ = 1;
    phase_ = Phase::Fill;
}

}  // namespace game
