#pragma once
// The phase switch every play plan runs on. A plan lists its phases in a table
// of steps (a member function each); once a frame the step of the current
// phase runs, by default only when the finger's queued steps have played out.
// The plan is over at Phase::Done.
#include <array>
#include <cstddef>

#include "engine/core/ScriptedInput.h"
#include "game/autopilot/plays/PlanSupport.h"

namespace game {

template <typename Plan, typename Phase>
struct PhaseStep {
    Phase phase;
    void (Plan::*run)(engine::ScriptedInput&);
    bool whenIdle = true;  // false: runs every frame, also while the finger moves
};

class PlanPhases {
  public:
    // When a plan that has just reached Done says so: in that frame, or in the next.
    enum class Report { SameFrame, NextFrame };

    // One frame of the plan; false once it is done.
    template <typename Plan, typename Phase, std::size_t N>
    static bool run(Plan& plan, const Phase& phase, engine::ScriptedInput& input,
                    const std::array<PhaseStep<Plan, Phase>, N>& steps, Report report) {
        if (phase == Phase::Done) return false;
        for (const PhaseStep<Plan, Phase>& step : steps) {
            if (step.phase != phase) continue;
            if (step.whenIdle && !input.idle()) return true;
            (plan.*step.run)(input);
            break;
        }
        return report == Report::NextFrame || phase != Phase::Done;
    }

    // The first phase of a plan: `next` once the play `Play` has opened.
    template <typename Play, typename Phase>
    static void afterOpen(Phase& phase, Phase next) {
        if (PlanSupport::playOpen<Play>()) phase = next;
    }
    // The last: OK tapped where it shows, then `next`; true once tapped.
    template <typename Phase>
    static bool tapOkThen(engine::ScriptedInput& input, Phase& phase, Phase next) {
        if (!PlanSupport::tapOk(input)) return false;
        phase = next;
        return true;
    }
};

}  // namespace game
