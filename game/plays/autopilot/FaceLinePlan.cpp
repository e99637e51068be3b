/*
 * Runs a state machine that queues pointer steps and moves on when the input script is idle.
 * update waits for the play to open, then alternates approachStep, which leaves the finger pressed
 * on a jaw, with drillStep, which watches the guide and lifts the finger. next_ walks through
 * sides_, and the phase turns to PressOk once it runs past the end. The two steps share the held
 * finger, so an approach has to be followed by a drill before another press is queued.
 */
#include "game/plays/autopilot/FaceLinePlan.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "game/plays/RayTouchCode.h"
#include "game/plays/autopilot/HandleStrokePlanner.h"
#include "game/plays/autopilot/PlanSupport.h"
#include "game/plays/autopilot/StrokeRunner.h"

namespace game {
namespace {

const char* areaName(int side) {
    return side == Play4_FaceLineCode::HIT_LEFT ? "FaceLineL" : "FaceLineR";
}

}  // namespace

FaceLinePlan::FaceLinePlan(Goal goal) {
    sides_ = {Play4_FaceLineCode::HIT_LEFT};
    if (goal == Goal::Success) sides_.push_back(Play4_FaceLineCode::HIT_RIGHT);
}

// Green is decided by comparing the renderer's shared material with the woman's green guide
// material. The null test on that material matters: without it, a renderer with no material would
// match an unset green one.
bool FaceLinePlan::guideGreen(int side) {
    const WomanCode* woman = PlanSupport::firstComponent<WomanCode>();
    if (!woman || side < 0 || static_cast<std::size_t>(side) >= woman->objectFaceLineGuides.size())
        return false;
    const engine::GameObject* guide = woman->objectFaceLineGuides[static_cast<std::size_t>(side)];
    const auto* renderer = guide ? guide->GetComponent<engine::Renderer>() : nullptr;
    return renderer && woman->materialGuideGreen &&
           renderer->sharedMaterial() == woman->materialGuideGreen;
}

bool FaceLinePlan::update(engine::ScriptedInput& input) {
    switch (phase_) {
        case Phase::WaitForPlay:
            // The play can open while earlier steps are still queued, so both conditions must hold
            // before the first approach.
            if (input.idle() && PlanSupport::playOpen<Play4_FaceLineCode>())
                phase_ = Phase::Approach;
            break;
        case Phase::Approach:
            if (input.idle()) approachStep(input);
            break;
        case Phase::Drill:
            if (input.idle()) drillStep(input);
            break;
        case Phase::PressOk:
            // tapOk returns false while the button is not showing, so this phase simply tries
            // again on the next call.
            if (input.idle() && PlanSupport::tapOk(input)) phase_ = Phase::Done;
            break;
        case Phase::Done:
            return false;
    }
    return true;
}

// Presses so that the drag stays on the screen and drags the drill onto the
// jaw area; the finger then stays down.
void FaceLinePlan::approachStep(engine::ScriptedInput& input) {
    if (next_ >= sides_.size()) {
        phase_ = Phase::PressOk;
        return;
    }
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* handle = StrokeRunner::handle();
    const engine::GameObject* area = engine::GameObject::Find(areaName(sides_[next_]));
    // Nothing is queued and the phase stays at Approach, so a missing object means another try on
    // the next call.
    if (!touch || !handle || !area) return;
    const engine::Transform* plane = handle->transform().parent();
    const glm::vec3 world = area->transform().position();
    // The planner works in the handle's local x and y, so the jaw's world position is taken into
    // the space of the handle's parent first.
    const glm::vec3 local = plane ? plane->InverseTransformPoint(world) : world;
    const HandleStrokePlanner planner(*touch, *handle);
    const glm::vec2 rest = planner.handleRest();
    const glm::vec2 target{local.x, local.y};
    const glm::vec2 offset = planner.fingerOffset(rest, target);
    // Starting half the offset before the centre puts the middle of the drag on the centre. With
    // centre (500, 1000) and offset (200, -100) it runs from (400, 1050) to (600, 950).
    const glm::vec2 press = planner.freeArea().center() - offset * 0.5f;
    // A travel of 0.1 at 0.012 per frame gives 8.33, rounded up to 9 frames; the minimum of 1
    // covers a handle already at the target.
    const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(rest, target) /
                                                              HandleStrokePlanner::kHandleSpeed)));
    input.press(press);
    input.dragTo(press + offset, frames);
    held_ = 0;
    green_ = 0;
    phase_ = Phase::Drill;
}

// Drills until the guide has been green for a moment, then lifts the finger.
void FaceLinePlan::drillStep(engine::ScriptedInput& input) {
    const int side = sides_[next_];
    // This is a total of green frames for the side, not an unbroken run; only approachStep sets it
    // back to zero.
    if (guideGreen(side)) ++green_;
    ++held_;
    // Either limit ends the side, and next_ advances in both cases, so a side that was given up is
    // not tried again.
    if (green_ < kGreenFrames && held_ < kGiveUpFrames) return;
    input.release();
    ++next_;
    phase_ = Phase::Approach;
}

}  // namespace game
