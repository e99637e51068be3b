/*
 * Carries lashes from the tray to the eye one at a time with queued pointer gestures, as a small
 * state machine. A table maps each phase to a step, and a step moves on by setting phase_. A
 * normal round goes Pick, WaitPicked, Carry, WaitAttached and back to Pick, which alone decides
 * when enough lashes are on and OK is due. What happened is read from the scene by object name and
 * renderer state, so a pick or attachment that times out simply leads back to Pick.
 */
#include "game/autopilot/plays/EyeLashesPlan.h"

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
#include "game/plays/Play5_EyeLashesCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

std::string trayLash(int i) {
    return "objectEyeLashes" + std::to_string(i);
}
std::string heldLashName(int i) {
    return "objectGrab" + std::to_string(i);
}
std::string spot(int i) {
    return "objectOn" + std::to_string(i);
}

// The first lash still on the tray (shown there), or null.
engine::GameObject* lashOnTray() {
    // Existence is not enough: a lash counts as on the tray only while its renderer is enabled.
    // The lowest number wins.
    for (int i = 0; i < EyeLashesPlan::kLashes; ++i) {
        engine::GameObject* lash = engine::GameObject::Find(trayLash(i));
        const auto* shown = lash ? lash->GetComponent<engine::Renderer>() : nullptr;
        if (shown && shown->enabled) return lash;
    }
    return nullptr;
}

}  // namespace

// The index returned also names the target: a visible objectGrab3 gives 3, and carryStep then
// looks for objectOn3.
int EyeLashesPlan::heldLash() {
    for (int i = 0; i < kLashes; ++i) {
        const engine::GameObject* held = engine::GameObject::Find(heldLashName(i));
        const auto* shown = held ? held->GetComponent<engine::Renderer>() : nullptr;
        if (shown && shown->enabled) return i;
    }
    return -1;
}

bool EyeLashesPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<EyeLashesPlan, Phase>, 6> kSteps{{
        {Phase::WaitForPlay, &EyeLashesPlan::openStep},
        {Phase::Pick, &EyeLashesPlan::pickStep},
        {Phase::WaitPicked, &EyeLashesPlan::waitPickedStep},
        {Phase::Carry, &EyeLashesPlan::carryStep},
        {Phase::WaitAttached, &EyeLashesPlan::waitAttachedStep},
        {Phase::PressOk, &EyeLashesPlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::SameFrame);
}

void EyeLashesPlan::openStep(engine::ScriptedInput& /*input*/) {
    PlanPhases::afterOpen<Play5_EyeLashesCode>(phase_, Phase::Pick);
}

void EyeLashesPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

// Over a tray lash the finger lifts: the tweezers hold still and reach down.
void EyeLashesPlan::pickStep(engine::ScriptedInput& input) {
    // Tested before the tray is searched, so with wanted_ at 5 the plan goes on to OK although a
    // sixth lash may still be lying there.
    if (attached_ >= wanted_) {
        phase_ = Phase::PressOk;
        return;
    }
    // After an attachment that timed out the tips can still hold a lash; it is carried again
    // instead of reaching for a second one.
    if (heldLash() >= 0) {
        phase_ = Phase::Carry;
        return;
    }
    engine::GameObject* lash = lashOnTray();
    if (!lash || !StrokeRunner::dragHandleOver(input, *lash)) return;
    input.release();
    waited_ = 0;
    phase_ = Phase::WaitPicked;
}

void EyeLashesPlan::waitPickedStep(engine::ScriptedInput& /*input*/) {
    if (heldLash() >= 0) {
        phase_ = Phase::Carry;
        return;
    }
    // The 91st call without a held lash gives up the wait, and pickStep drags to a tray lash
    // again.
    if (++waited_ > kRetryFrames) phase_ = Phase::Pick;
}

// The held lash goes to its own spot; the finger stays down until it is on.
void EyeLashesPlan::carryStep(engine::ScriptedInput& input) {
    // Read afresh each time, because the lash can be gone from the tips; -1 then restarts the pick
    // before a spot name is built from it.
    carried_ = heldLash();
    if (carried_ < 0) {
        phase_ = Phase::Pick;
        return;
    }
    const engine::GameObject* target = engine::GameObject::Find(spot(carried_));
    if (!target || !StrokeRunner::dragHandleOver(input, *target)) return;
    waited_ = 0;
    phase_ = Phase::WaitAttached;
}

void EyeLashesPlan::waitAttachedStep(engine::ScriptedInput& input) {
    // An attached lash is recognised by its spot no longer being found. carryStep enters this
    // phase only after it has found that spot, so a null here means it has gone since.
    const bool attached = engine::GameObject::Find(spot(carried_)) == nullptr;
    // The finger is lifted on success and on timeout alike, but only success raises attached_.
    if (!attached && ++waited_ <= kRetryFrames) return;
    input.release();
    if (attached) ++attached_;
    phase_ = Phase::Pick;
}

}  // namespace game
