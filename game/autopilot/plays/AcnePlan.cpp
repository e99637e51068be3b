#include "game/autopilot/plays/AcnePlan.h"

#include "engine/scene/GameObject.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/Play7_AcneCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

constexpr int kTutorialData = 0;

const Play7_AcneCode* play() {
    return PlanSupport::firstComponent<Play7_AcneCode>();
}

engine::GameObject* toolHandle(const RayTouchCode& touch) {
    return touch.faceTexturePainterCode ? touch.faceTexturePainterCode->objectHandle : nullptr;
}

}  // namespace

std::vector<engine::ObjectHandle> AcnePlan::shownPimples() {
    std::vector<engine::ObjectHandle> shown;
    if (const Play7_AcneCode* p = play())
        for (engine::GameObject* pimple : p->objectAcne)
            if (pimple && pimple->activeInHierarchy()) shown.push_back(pimple);
    return shown;
}

// A popped pimple shows its pus.
bool AcnePlan::popped(const engine::GameObject& pimple) {
    const engine::GameObject* pus = pimple.FindChild("Pus/model");
    return pus && pus->activeInHierarchy();
}

bool AcnePlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<AcnePlan, Phase>, 4> kSteps{{
        {Phase::WaitForPlay, &AcnePlan::openStep},
        {Phase::Choose, &AcnePlan::chooseStep},
        {Phase::Press, &AcnePlan::pressStep},
        {Phase::PressOk, &AcnePlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::NextFrame);
}

void AcnePlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play7_AcneCode>(phase_, Phase::Choose);
}

void AcnePlan::chooseStep(engine::ScriptedInput& /*input*/) {
    choosePimples();
    phase_ = Phase::Press;
}

void AcnePlan::okStep(engine::ScriptedInput& input) {
    if (touched_) {
        PlanPhases::tapOkThen(input, phase_, Phase::Done);
        return;
    }
    // OK is offered only after a first touch.
    input.tap(PlanSupport::freePoint());
    touched_ = true;
}

// Every pimple showing; a failure leaves the last one, unless it is the only
// one on a tutorial day, where OK waits for a first pop.
void AcnePlan::choosePimples() {
    targets_ = shownPimples();
    const bool onlyPopUnlocksOk = PlanSupport::stepData() == kTutorialData && targets_.size() == 1;
    if (goal_ == Goal::Fail && !targets_.empty() && !onlyPopUnlocksOk) targets_.pop_back();
    next_ = 0;
}

void AcnePlan::pressStep(engine::ScriptedInput& input) {
    if (pressed_ > 0) {
        // Holding on the pimple: lift once it pops (or give it up).
        if (popped(*targets_[next_]) || ++pressed_ > kMaxPressFrames) {
            input.release();
            pressed_ = 0;
            ++next_;
        } else {
            return;
        }
    }
    if (next_ >= targets_.size()) {
        phase_ = Phase::PressOk;
        return;
    }
    strokeOnto(input, *targets_[next_]);
}

// Press, drag the pusher from where it rests onto the pimple, and keep holding.
void AcnePlan::strokeOnto(engine::ScriptedInput& input, engine::GameObject& pimple) {
    const Play7_AcneCode* p = play();
    const RayTouchCode* touch = p ? p->rayTouchCode : nullptr;
    engine::GameObject* handle = touch ? toolHandle(*touch) : nullptr;
    if (!touch || !handle) return;
    HandleStrokePlanner planner(*touch, *handle);
    glm::vec3 local = pimple.transform().position();
    if (engine::Transform* parent = handle->transform().parent())
        local = parent->InverseTransformPoint(local);
    const glm::vec2 offset = planner.fingerOffset(planner.handleRest(), {local.x, local.y});
    const glm::vec2 from = planner.freeArea().center() - offset * 0.5f;
    input.press(from);
    input.dragTo(from + offset, kDragFrames);
    touched_ = true;
    pressed_ = 1;
}

}  // namespace game
