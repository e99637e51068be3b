/*
 * Presses pimples until they pop, then lets them flatten. Contacts choose the current pimple and
 * set mode, which everyFrameBeforeOk() copies to frame_mode_ so that the touch and OK steps of a
 * frame all act on one value. Pressing fills param0 for that pimple; at 100 it pops, and deflate()
 * then fills param1 in later steps. Both progress values go to mainCode, followed by
 * womanCode->setParams(). The fields must be reset before setupTutorial() counts the day's
 * pimples.
 */
#include "game/plays/Play7_AcneCode.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/main/MainCode.h"

namespace game {

namespace {
constexpr std::size_t slot(int index) {
    // Callers pass an index already known to be in range, since a negative one would turn into a
    // huge value.
    return static_cast<std::size_t>(index);
}
}  // namespace

std::string Play7_AcneCode::toolSkinPath(int index) const {
    return "skin_pusher_" + std::to_string(index);
}

// ---- contacts --------------------------------------------------------------------

void Play7_AcneCode::hitAcue(int index) {
    // The range is tested first, so the cut lookup never sees a bad index. A pimple that has
    // popped, whether still deflating or done, cannot be picked again.
    if (index < 0 || index >= ACNE_MAX || cut[slot(index)] != CUT_NONE) return;
    mode = MODE_ON_ACNE;
    acne = index;
}

void Play7_AcneCode::outAcue() {
    // acne keeps its last index; only the mode says whether that index is in use.
    mode = MODE_FREE;
}

void Play7_AcneCode::setTutorial(bool flag) {
    setAllActive(objectArrow, flag);
}

// ---- first frame -------------------------------------------------------------------

void Play7_AcneCode::resetPlayFields() {
    param0.fill(0.0f);
    param1.fill(0.0f);
    cut.fill(CUT_NONE);
    first_cut = false;
    cut_count = 0;
    cut_max = 0;
    mode = MODE_FREE;
    acne = 0;
    push = 0.0f;
    tuto = false;
}

void Play7_AcneCode::setupTouch() {
    setPainterActive(false);
    openOnlyCanvas(-1);
}

// On a tutorial day the arrows show and OK waits for the first pop; then the
// pimples of the day are counted and the absent ones hidden.
void Play7_AcneCode::setupTutorial(bool tutorial_day) {
    if (!tutorial_day) {
        // Without the hint there is no first pop to wait for, so OK is not held back on its
        // account.
        first_cut = true;
    } else {
        tuto = true;
        mainCode->showMugen(true);
    }
    setTutorial(tuto);
    // This adds to cut_max, so it relies on the zero set in resetPlayFields(); counting twice
    // without a reset would make the goal unreachable.
    countPresentAcnes();
}

void Play7_AcneCode::countPresentAcnes() {
    for (int i = 0; i < ACNE_MAX; ++i) {
        // Entries past the end of param_acne count as absent. A list of 1, 0, 1 gives a cut_max of
        // 2 and hides the second pimple and all those after the third.
        const bool present =
            slot(i) < mainCode->param_acne.size() && mainCode->param_acne[slot(i)] != 0;
        if (present)
            ++cut_max;
        else if (objectAcne[slot(i)])
            objectAcne[slot(i)]->SetActive(false);
    }
}

// ---- late frame --------------------------------------------------------------------

void Play7_AcneCode::LateUpdate() {
    // touchHeld() and touchReleased() set this flag, so a frame in which the base class reaches
    // neither of them does not deflate anything.
    stepped_ = false;
    PlayCode::LateUpdate();
    // Deflation runs after the mode's step, only while the play runs.
    if (stepped_ && state == STATE_PLAYING) deflate();
}

void Play7_AcneCode::everyFrameBeforeOk() {
    // A pop in the middle of a frame changes mode but not this copy, so the popped state takes
    // effect from the next copy on.
    frame_mode_ = mode;
}

// Only a touch with the pusher free counts as the first one (and hides the hint).
void Play7_AcneCode::onFirstTouch() {
    if (frame_mode_ != MODE_FREE) {
        // Clearing first lets a later touch with the free pusher still count as the first.
        first = false;
        return;
    }
    PlayCode::onFirstTouch();
}

// On a pimple, OK needs only an earlier pop or a day without the tutorial; with the pusher free it
// needs a first touch too. After a pop it is withheld.
bool Play7_AcneCode::okOffered() const {
    switch (frame_mode_) {
        case MODE_FREE:
            return first && first_cut;
        case MODE_ON_ACNE:
            return first_cut;
        default:
            return false;
    }
}

void Play7_AcneCode::touchHeld() {
    stepped_ = true;
    switch (frame_mode_) {
        case MODE_FREE:
            parkPusher();
            return;
        case MODE_ON_ACNE:
            pressAcne();
            if (womanCode) womanCode->setFaceData(true, 0);
            placePusherOnAcne();
            return;
        default:
            // After a pop the pusher stays where it is while the finger is down, yet stepped_ is
            // already set, so deflation goes on.
            return;
    }
}

void Play7_AcneCode::touchReleased() {
    stepped_ = true;
    switch (frame_mode_) {
        case MODE_FREE:
            parkPusher();
            return;
        case MODE_ON_ACNE:
            if (womanCode) womanCode->setFaceData(false, 0);
            placePusherOnAcne();
            return;
        default:
            // The next frame sees MODE_FREE and parks the pusher.
            mode = MODE_FREE;  // the finger lifted after a pop
            return;
    }
}

void Play7_AcneCode::downOK() {
    // A pimple that just popped waits for the finger to lift first.
    if (frame_mode_ == MODE_POPPED) return;
    PlayCode::downOK();
}

bool Play7_AcneCode::judgeSuccess() {
    // Pops count at once, without waiting for deflation to end. A day without pimples succeeds
    // with 0 == 0.
    return cut_count == cut_max;
}

// ---- the pusher at work -------------------------------------------------------------

void Play7_AcneCode::pressAcne() {
    const float dt = engine::Time::deltaTime;
    push = std::max(push - PUSH_SPEED * dt, PUSH_PRESSED);
    float& progress = param0[slot(acne)];
    // Progress belongs to the pimple, so leaving it at 60 and coming back continues from 60. The
    // clamp makes the last step land on exactly 100.
    progress = std::min(progress + PRESS_SPEED * dt, 100.0f);
    mainCode->param_acne_push[slot(acne)] = progress;
    if (womanCode) womanCode->setParams();
    if (progress >= 100.0f)
        popAcne();
    else
        mainCode->setLoopVib();
}

// The pus shows and flies off towards the viewer, the splash plays.
void Play7_AcneCode::popAcne() {
    if (engine::GameObject* pimple = objectAcne[slot(acne)]) {
        if (engine::GameObject* model = pimple->FindChild("Pus/model")) model->SetActive(true);
        if (engine::GameObject* pus = pimple->FindChild("Pus"))
            if (auto* body = pus->GetComponent<engine::Rigidbody>()) {
                // A kinematic body ignores forces, so this must be cleared before AddForce.
                body->isKinematic = false;
                body->AddForce({0.0f, 0.0f, -PUS_IMPULSE * engine::Time::deltaTime},
                               engine::ForceMode::Impulse);
            }
    }
    // From here deflate() picks the pimple up, in this same late frame if the play is still
    // running.
    cut[slot(acne)] = CUT_DEFLATING;
    first_cut = true;
    ++cut_count;
    if (engine::ParticleSystem* splash = effectUmi[slot(acne)]) splash->Play(true);
    toolStrikes();
    tuto = false;
    setTutorial(false);
    mode = MODE_POPPED;
}

void Play7_AcneCode::parkPusher() {
    if (objectPusher) {
        engine::Transform& t = objectPusher->transform();
        t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        t.localPosition = {0.0f, 0.0f, PARKED_Z};
    }
    // Every pimple's rest point is reset, not just the last one used, so the next press starts
    // from PUSH_REST whichever pimple is touched.
    for (int i = 0; i < ACNE_MAX; ++i)
        if (engine::GameObject* position = positionOf(i))
            position->transform().localPosition = {0.0f, PUSH_REST, 0.0f};
    push = PUSH_REST;
    if (womanCode) womanCode->setFaceData(false, 0);
}

void Play7_AcneCode::placePusherOnAcne() {
    engine::GameObject* pimple = objectAcne[slot(acne)];
    engine::GameObject* position = positionOf(acne);
    if (!pimple || !position) return;
    // The child moves first and the pusher then copies its world position, so push acts along the
    // pimple's own y axis however the pimple is turned.
    position->transform().localPosition.y = push;
    if (!objectPusher) return;
    objectPusher->transform().localRotation = pimple->transform().localRotation;
    objectPusher->transform().setPosition(position->transform().position());
}

void Play7_AcneCode::deflate() {
    // All pimples are visited because one may still be flattening while another is pressed.
    for (int i = 0; i < ACNE_MAX; ++i) {
        if (cut[slot(i)] != CUT_DEFLATING) continue;
        float& progress = param1[slot(i)];
        progress = std::min(progress + DEFLATE_SPEED * engine::Time::deltaTime, 100.0f);
        // CUT_DONE ends the updates for this pimple; the final 100 is still written below.
        if (progress >= 100.0f) cut[slot(i)] = CUT_DONE;
        mainCode->param_acne_out[slot(i)] = progress;
        if (womanCode) womanCode->setParams();
    }
}

engine::GameObject* Play7_AcneCode::positionOf(int index) const {
    engine::GameObject* pimple = objectAcne[slot(index)];
    // Returns null when the pimple or its "Position" child is missing, and both callers check for
    // that.
    return pimple ? pimple->FindChild("Position") : nullptr;
}

}  // namespace game
