/*
 * Drills the jaws listed in sides_ one after another, then presses OK. For each side Approach
 * drags the drill onto the area and Drill keeps the finger down while it counts frames, until the
 * guide has been green long enough or time runs out. next_ is the shared cursor: Drill advances it
 * after lifting the finger, and Approach ends the round once it passes the list.
 */
#include "game/autopilot/plays/FaceLinePlan.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/autopilot/plays/StrokeRunner.h"
#include "game/customer/WomanCode.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

const char* areaName(int side) {
    return side == Play4_FaceLineCode::HIT_LEFT ? "FaceLineL" : "FaceLineR";
}

}  // namespace

// The goal is expressed only through the length of this list; with one entry approachStep turns to
// OK after the left jaw.
FaceLinePlan::FaceLinePlan(Goal goal) {
    sides_ = {Play4_FaceLineCode::HIT_LEFT};
    if (goal == Goal::Success) sides_.push_back(Play4_FaceLineCode::HIT_RIGHT);
}

bool FaceLinePlan::guideGreen(int side) {
    const WomanCode* woman = PlanSupport::firstComponent<WomanCode>();
    // A missing customer, guide or renderer and a side outside the list all read as not green, so
    // drillStep then runs until its frame limit.
    if (!woman || side < 0 || static_cast<std::size_t>(side) >= woman->objectFaceLineGuides.size())
        return false;
    const engine::GameObject* guide = woman->objectFaceLineGuides[static_cast<std::size_t>(side)];
    const auto* renderer = guide ? guide->GetComponent<engine::Renderer>() : nullptr;
    // Green means that the renderer uses the very material the customer holds as green. The null
    // test keeps an unset green material from matching a renderer that has none.
    return renderer && woman->materialGuideGreen &&
           renderer->sharedMaterial() == woman->materialGuideGreen;
}

bool FaceLinePlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<FaceLinePlan, Phase>, 4> kSteps{{
        {Phase::WaitForPlay, &FaceLinePlan::openStep},
        {Phase::Approach, &FaceLinePlan::approachStep},
        {Phase::Drill, &FaceLinePlan::drillStep},
        {Phase::PressOk, &FaceLinePlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::NextFrame);
}

void FaceLinePlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play4_FaceLineCode>(phase_, Phase::Approach);
}

void FaceLinePlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

// Presses so that the drag stays on the screen and drags the drill onto the
// jaw area; the finger then stays down.
void FaceLinePlan::approachStep(engine::ScriptedInput& input) {
    if (next_ >= sides_.size()) {
        phase_ = Phase::PressOk;
        return;
    }
    const engine::GameObject* area = engine::GameObject::Find(areaName(sides_[next_]));
    if (!area || !StrokeRunner::dragHandleOver(input, *area)) return;
    // Both counters start again for each side, otherwise the frames spent on the first jaw would
    // cut the second one short.
    held_ = 0;
    green_ = 0;
    phase_ = Phase::Drill;
}

// Drills until the guide has been green for a moment, then lifts the finger.
void FaceLinePlan::drillStep(engine::ScriptedInput& input) {
    const int side = sides_[next_];
    // Green frames are added up and not reset when the guide changes back, so 30 in total are
    // enough.
    if (guideGreen(side)) ++green_;
    ++held_;
    // If the guide turns green on call 50 and stays so, the finger lifts on call 79; if it never
    // does, on call 360. Either way the plan moves to the next side.
    if (green_ < kGreenFrames && held_ < kGiveUpFrames) return;
    input.release();
    ++next_;
    phase_ = Phase::Approach;
}

}  // namespace game
