/*
 * Keeps one brush depth, push, and writes it to the brush's local z after each touch step. The
 * shared late frame hook picks the held or the released step, so push closes in on the
 * handle-to-hit distance or falls back to zero. The brush never decides the result: that comes
 * from the stain canvas's score alone.
 */
#include "game/plays/Play9_TeethCode.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/facepainters/EraseCode.h"
#include "game/main/MainCode.h"

namespace game {

std::string Play9_TeethCode::toolSkinPath(int index) const {
    return "skin_blush_" + std::to_string(index);
}

void Play9_TeethCode::resetPlayFields() {
    push = 0.0f;
}

// The painter's ERASE_INDEX is the teeth canvas from the scene.
void Play9_TeethCode::setupTouch() {
    setPainterActive(true);
    openOnlyCanvas(TEETH_SLOT);
}

// The foam runs whenever the finger is down, even with the brush off the teeth.
void Play9_TeethCode::touchHeld() {
    // Only the approach is limited: a frame of 1/60 s adds at most 0.5. When the measured distance
    // falls below push, the minimum takes it at once, and a missing handle or hit gives 0.
    push =
        std::min(push + PUSH_SPEED * engine::Time::deltaTime, handleToHit(objectHandle, objectHit));
    playFoam();
    toolAtWork();
    placeBrush();
}

void Play9_TeethCode::touchReleased() {
    push = std::max(push - PUSH_SPEED * engine::Time::deltaTime, 0.0f);
    stopFoam();
    placeBrush();
}

void Play9_TeethCode::playFoam() {
    if (!objectEffectTeeth) return;
    if (auto* foam = objectEffectTeeth->GetComponent<engine::ParticleSystem>()) foam->Play(true);
}

void Play9_TeethCode::stopFoam() {
    if (!objectEffectTeeth) return;
    if (auto* foam = objectEffectTeeth->GetComponent<engine::ParticleSystem>()) foam->Stop(true);
}

void Play9_TeethCode::placeBrush() {
    if (objectBlush) objectBlush->transform().localPosition.z = push;
}

bool Play9_TeethCode::judgeSuccess() {
    const EraseCode* stain = canvas(TEETH_SLOT);
    return stain && stain->score >= SUCCESS_SCORE;
}

}  // namespace game
