/*
 * Moves lashes one by one from the tray to their spots in a loop of Pick, WaitPicked, Carry and
 * WaitAttached, until attached_ reaches wanted_ and OK is pressed. Progress is read from the
 * scene: an enabled renderer marks a lash as on the tray or held, and a spot that can no longer be
 * found marks it as attached. Both waits give up after kRetryFrames and return to Pick, which
 * looks at the scene again and so resumes from whatever state it finds. New gestures are queued
 * only when the pointer script is idle.
 */
#include "game/plays/autopilot/EyeLashesPlan.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/plays/Play5_EyeLashesCode.h"
#include "game/plays/RayTouchCode.h"
#include "game/plays/autopilot/HandleStrokePlanner.h"
#include "game/plays/autopilot/PlanSupport.h"
#include "game/plays/autopilot/StrokeRunner.h"

namespace game {
namespace {

// The three names share one index, and the plan depends on it: the number found by heldLash also
// names the spot that the lash is carried to.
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
    for (int i = 0; i < EyeLashesPlan::kLashes; ++i) {
        engine::GameObject* lash = engine::GameObject::Find(trayLash(i));
        const auto* shown = lash ? lash->GetComponent<engine::Renderer>() : nullptr;
        if (shown && shown->enabled) return lash;
    }
    return nullptr;
}

}  // namespace

// Gives the index of the first held lash that is visible, or -1 for none; an object that exists
// with its renderer off does not count.
int EyeLashesPlan::heldLash() {
    for (int i = 0; i < kLashes; ++i) {
        const engine::GameObject* held = engine::GameObject::Find(heldLashName(i));
        const auto* shown = held ? held->GetComponent<engine::Renderer>() : nullptr;
        if (shown && shown->enabled) return i;
    }
    return -1;
}

bool EyeLashesPlan::update(engine::ScriptedInput& input) {
    if (phase_ == Phase::Done) return false;
    if (!input.idle()) return true;
    switch (phase_) {
        case Phase::WaitForPlay:
            if (PlanSupport::playOpen<Play5_EyeLashesCode>()) phase_ = Phase::Pick;
            break;
        case Phase::Pick:
            pickStep(input);
            break;
        case Phase::WaitPicked:
            waitPickedStep(input);
            break;
        case Phase::Carry:
            carryStep(input);
            break;
        case Phase::WaitAttached:
            waitAttachedStep(input);
            break;
        case Phase::PressOk:
            if (PlanSupport::tapOk(input)) phase_ = Phase::Done;
            break;
        case Phase::Done:
            break;
    }
    return phase_ != Phase::Done;
}

// Queues a press and a drag that bring the handle over the target, and leaves the finger down so
// that the caller decides when to lift. Returns false with nothing queued if the touch code or the
// handle is missing.
bool EyeLashesPlan::dragHandleOver(engine::ScriptedInput& input, const engine::GameObject& target) {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    engine::GameObject* handle = StrokeRunner::handle();
    if (!touch || !handle) return false;
    const engine::Transform* plane = handle->transform().parent();
    const glm::vec3 world = target.transform().position();
    // The handle moves in its parent's space, so the target is brought into that space before the
    // two positions are compared.
    const glm::vec3 local = plane ? plane->InverseTransformPoint(world) : world;
    const HandleStrokePlanner planner(*touch, *handle);
    const glm::vec2 rest = planner.handleRest();
    const glm::vec2 goal{local.x, local.y};
    const glm::vec2 offset = planner.fingerOffset(rest, goal);
    // Starting half the offset before the centre puts the middle of the drag on the centre of the
    // free area. With the centre at (400, 300) and an offset of (100, -40) the finger goes from
    // (350, 320) to (450, 280).
    const glm::vec2 press = planner.freeArea().center() - offset * 0.5f;
    // Rounded up so the handle does not exceed its speed: a distance of 2.5 times kHandleSpeed
    // takes 3 frames. The minimum of 1 covers a handle that is already there.
    const int frames = std::max(1, static_cast<int>(std::ceil(glm::distance(rest, goal) /
                                                              HandleStrokePlanner::kHandleSpeed)));
    input.press(press);
    input.dragTo(press + offset, frames);
    return true;
}

// Over a tray lash the finger lifts: the tweezers hold still and reach down.
void EyeLashesPlan::pickStep(engine::ScriptedInput& input) {
    if (attached_ >= wanted_) {
        phase_ = Phase::PressOk;
        return;
    }
    // A lash can still be held here after an attempt to attach it timed out; it is carried again
    // instead of picking another.
    if (heldLash() >= 0) {
        phase_ = Phase::Carry;
        return;
    }
    engine::GameObject* lash = lashOnTray();
    // With no lash in sight or no drag possible the phase stays at Pick, and the next idle call
    // tries again.
    if (!lash || !dragHandleOver(input, *lash)) return;
    input.release();
    waited_ = 0;
    phase_ = Phase::WaitPicked;
}

void EyeLashesPlan::waitPickedStep(engine::ScriptedInput& /*input*/) {
    if (heldLash() >= 0) {
        phase_ = Phase::Carry;
        return;
    }
    // The count starts once the drag and release have played, because update does not get here
    // while the script is busy.
    if (++waited_ > kRetryFrames) phase_ = Phase::Pick;
}

// The held lash goes to its own spot; the finger stays down until it is on.
void EyeLashesPlan::carryStep(engine::ScriptedInput& input) {
    carried_ = heldLash();
    // The lash may be gone by the time it is to be carried; carried_ must be a valid index before
    // it is used in a spot name.
    if (carried_ < 0) {
        phase_ = Phase::Pick;
        return;
    }
    const engine::GameObject* target = engine::GameObject::Find(spot(carried_));
    if (!target || !dragHandleOver(input, *target)) return;
    waited_ = 0;
    phase_ = Phase::WaitAttached;
}

void EyeLashesPlan::waitAttachedStep(engine::ScriptedInput& input) {
    const bool attached = engine::GameObject::Find(spot(carried_)) == nullptr;
    // The frame counter advances only while the spot is still there, so a lash that attaches on
    // the last allowed frame is still counted as a success.
    if (!attached && ++waited_ <= kRetryFrames) return;
    // The finger has been down since the carry began, so it is lifted on success and on timeout
    // alike before Pick can queue another press.
    input.release();
    if (attached) ++attached_;
    phase_ = Phase::Pick;
}

}  // namespace game
