/*
 * Injects by holding one press until the syringe shows enough, then lifts and taps OK. The press
 * queued on opening has no matching release until holdStep sees the wanted amount, so the two
 * steps form one gesture. held_ carries the pressing time between calls as a fallback measure.
 */
#include "game/autopilot/plays/LipsPlan.h"

#include "engine/core/Time.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/plays/Play1_LipsCode.h"

namespace game {

float LipsPlan::shownAmount(float held) {
    const Play1_LipsCode* play = PlanSupport::firstComponent<Play1_LipsCode>();
    return PlanSupport::syringeAmount(play ? play->objectSyringe : nullptr, held);
}

bool LipsPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<LipsPlan, Phase>, 3> kSteps{{
        {Phase::WaitForPlay, &LipsPlan::openStep},
        {Phase::Hold, &LipsPlan::holdStep, false},
        {Phase::PressOk, &LipsPlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::NextFrame);
}

void LipsPlan::openStep(engine::ScriptedInput& input) {
    if (!PlanSupport::playOpen<Play1_LipsCode>()) return;
    input.press(PlanSupport::freePoint());
    phase_ = Phase::Hold;
}

// The press stays held while the script is empty.
void LipsPlan::holdStep(engine::ScriptedInput& input) {
    const float wanted = goal_ == Goal::Success ? kSuccessAmount : kFailAmount;
    // Time is added before the early return, so it also grows on calls where the script is still
    // busy.
    held_ += engine::Time::deltaTime;
    // The release waits for an empty script as well as for the amount, so it follows the press.
    if (!input.idle() || shownAmount(held_) < wanted) return;
    input.release();
    phase_ = Phase::PressOk;
}

void LipsPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

}  // namespace game
