/*
 * Slims the two sides of the jaw and moves the drill in and out. The contact callbacks leave the
 * touched side in hit, and the held step then moves the drill, runs drill() on that side and
 * applies the new depth. Widths live in param and are copied to mainCode before womanCode
 * refreshes its shape. The guides and the verdict read the same param values, so they agree.
 */
#include "game/plays/Play4_FaceLineCode.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {

namespace {
constexpr int kPainFace = 0;
}

bool Play4_FaceLineCode::inBand(float width) {
    // The cast drops the fraction, so the band is wider at the top than its numbers suggest: 60.9
    // becomes 60 and passes, while 29.9 becomes 29 and fails.
    const int whole = static_cast<int>(width);
    return BAND_MIN <= whole && whole <= BAND_MAX;
}

std::string Play4_FaceLineCode::toolSkinPath(int index) const {
    return "skin_drill_" + std::to_string(index);
}

void Play4_FaceLineCode::setTutorial(bool flag) {
    setAllActive(objectArrow, flag);
}

// ---- first frame ----------------------------------------------------------------------------

void Play4_FaceLineCode::resetPlayFields() {
    push = 0.0f;
    hit = HIT_NONE;
    param = {START_WIDTH, START_WIDTH};
}

// The painter only aims the drill: its hit test tells whether the drill meets the face.
void Play4_FaceLineCode::setupTouch() {
    setPainterActive(true);
    openOnlyCanvas(-1);
}

void Play4_FaceLineCode::setupTutorial(bool tutorial_day) {
    // Only this call depends on the day; the arrows are hidden on tutorial days as well.
    if (tutorial_day && mainCode) mainCode->showMugen(true);
    setTutorial(false);
}

// ---- late frame -----------------------------------------------------------------------------

void Play4_FaceLineCode::everyFrameBeforeOk() {
    // Once the play is finished the guides keep their last colour.
    if (state == STATE_FINISHED || !womanCode) return;
    womanCode->setFaceLineGuideGreen(HIT_LEFT, inBand(param[HIT_LEFT]));
    womanCode->setFaceLineGuideGreen(HIT_RIGHT, inBand(param[HIT_RIGHT]));
}

void Play4_FaceLineCode::touchHeld() {
    // Depth runs from PUSH_MIN to 0, and 0 is the working end. From -1.5 at 10 per second the full
    // stroke takes 0.15 s.
    push = std::min(push + PUSH_SPEED * engine::Time::deltaTime, 0.0f);
    drill();
    placeDrill();
}

void Play4_FaceLineCode::touchReleased() {
    push = std::max(push - PUSH_SPEED * engine::Time::deltaTime, PUSH_MIN);
    if (womanCode) womanCode->setFaceData(false, kPainFace);
    stopSparks();
    placeDrill();
}

// On a jaw area the drill sparks and hurts; it narrows the jaw only where
// the painter's ray also meets the face.
void Play4_FaceLineCode::drill() {
    // This test also protects the array access in narrowTouchedSide(), where HIT_NONE (-1) would
    // be an invalid index.
    if (hit != HIT_LEFT && hit != HIT_RIGHT) {
        if (womanCode) womanCode->setFaceData(false, kPainFace);
        stopSparks();
        return;
    }
    const FaceTexturePainterCode* painter =
        rayTouchCode ? rayTouchCode->faceTexturePainterCode : nullptr;
    if (painter && painter->hit_status) narrowTouchedSide();
    if (womanCode) womanCode->setFaceData(true, kPainFace);
    playSparks();
}

void Play4_FaceLineCode::narrowTouchedSide() {
    float& width = param[static_cast<std::size_t>(hit)];
    // Width only shrinks here, and only resetPlayFields() restores it, so drilling below 30 cannot
    // be undone during the play. From 100, the band is reached after about 2 s of drilling (40 /
    // 20).
    width = std::max(width - NARROW_SPEED * engine::Time::deltaTime, 0.0f);
    if (mainCode) {
        if (hit == HIT_LEFT)
            mainCode->param_face_line_left = width;
        else
            mainCode->param_face_line_right = width;
    }
    if (womanCode) {
        // Parameters are applied before the bake, so that the baked mesh has the new width.
        womanCode->setParams();
        womanCode->bakeMesh();  // the face collider follows the new jaw
    }
    toolAtWork();
}

void Play4_FaceLineCode::playSparks() {
    if (!objectEffectWhiteSpark) return;
    if (auto* sparks = objectEffectWhiteSpark->GetComponent<engine::ParticleSystem>())
        sparks->Play(true);
}

void Play4_FaceLineCode::stopSparks() {
    if (!objectEffectWhiteSpark) return;
    if (auto* sparks = objectEffectWhiteSpark->GetComponent<engine::ParticleSystem>())
        sparks->Stop(true);
}

void Play4_FaceLineCode::placeDrill() {
    if (objectDrill) objectDrill->transform().localPosition.z = push;
}

bool Play4_FaceLineCode::judgeSuccess() {
    return inBand(param[HIT_LEFT]) && inBand(param[HIT_RIGHT]);
}

}  // namespace game
