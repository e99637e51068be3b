/*
 * Holds one press until the syringe's amount reaches the goal's threshold, then releases and taps
 * OK, with one phase change at most per call to update.
 */
#include "game/plays/autopilot/LipsPlan.h"

#include "engine/core/Time.h"
#include "game/plays/Play1_LipsCode.h"
#include "game/plays/autopilot/PlanSupport.h"

namespace game {

float LipsPlan::shownAmount(float held) {
    const Play1_LipsCode* play = PlanSupport::firstComponent<Play1_LipsCode>();
    // Without a play the syringe is null, and the amount is then estimated from the held time.
    return PlanSupport::syringeAmount(play ? play->objectSyringe : nullptr, held);
}

bool LipsPlan::update(engine::ScriptedInput& input) {
    switch (phase_) {
        case Phase::WaitForPlay:
            if (input.idle() && PlanSupport::playOpen<Play1_LipsCode>()) {
                input.press(PlanSupport::freePoint());
                phase_ = Phase::Hold;
            }
            break;
        case Phase::Hold: {
            // The press stays held while the script is empty.
            const float wanted = goal_ == Goal::Success ? kSuccessAmount : kFailAmount;
            // Time is added even while the press is still queued; it affects the result only when
            // no syringe skin is showing.
            held_ += engine::Time::deltaTime;
            if (input.idle() && shownAmount(held_) >= wanted) {
                input.release();
                phase_ = Phase::PressOk;
            }
            break;
        }
        case Phase::PressOk:
            if (input.idle() && PlanSupport::tapOk(input)) phase_ = Phase::Done;
            break;
        case Phase::Done:
            return false;
    }
    return true;
}

}  // namespace game
