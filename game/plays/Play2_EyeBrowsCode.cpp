#include "game/plays/Play2_EyeBrowsCode.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {

std::string Play2_EyeBrowsCode::toolSkinPath(int index) const {
    return "skin_shaver_" + std::to_string(index);
}

// ---- first frame ----------------------------------------------------------------------------

void Play2_EyeBrowsCode::resetPlayFields() {
    push = 0.0f;
    mode = MODE_LEFT;
}

// The left brow is shaved first; the right one is reset now too, so that it
// starts bushy when the camera turns to it.
void Play2_EyeBrowsCode::setupTouch() {
    setPainterActive(true);
    if (rayTouchCode && rayTouchCode->faceTexturePainterCode)
        rayTouchCode->faceTexturePainterCode->ERASE_INDEX = LEFT_SLOT;
    openOnlyCanvas(LEFT_SLOT);
    if (EraseCode* right = canvas(RIGHT_SLOT)) right->ResetCanvas();
}

// ---- late frame -----------------------------------------------------------------------------

void Play2_EyeBrowsCode::touchHeld() {
    push =
        std::min(push + PUSH_SPEED * engine::Time::deltaTime, handleToHit(objectHandle, objectHit));
    toolAtWork();
    placeShaver();
}

void Play2_EyeBrowsCode::touchReleased() {
    push = std::max(push - PUSH_SPEED * engine::Time::deltaTime, 0.0f);
    placeShaver();
}

void Play2_EyeBrowsCode::placeShaver() {
    if (objectShaver) objectShaver->transform().localPosition.z = push;
}

// ---- OK: the first press turns to the right brow, the second scores both -------------------

void Play2_EyeBrowsCode::downOK() {
    if (mode == MODE_LEFT) {
        switchToRightBrow();
        return;
    }
    if (womanCode) womanCode->setPlay2_Guide(false);
    PlayCode::downOK();
}

void Play2_EyeBrowsCode::switchToRightBrow() {
    if (soundCode) soundCode->playSE(OK_SOUND, true);
    if (mainCode) {
        mainCode->clearInputFlags();
        mainCode->setOkButton(false);
    }
    mode = MODE_RIGHT;
    first = false;
    timer = SWITCH_PAUSE;
    lockBrows();
    if (womanCode) womanCode->setPlay2_Guide(false);
    StartCoroutine("startFade", startFade(SWITCH_FADE_WAIT));
    StartCoroutine("processLockFalse", processLockFalse(SWITCH_UNLOCK_WAIT));
}

void Play2_EyeBrowsCode::lockBrows() {
    for (const int slot : {LEFT_SLOT, RIGHT_SLOT})
        if (EraseCode* brow = canvas(slot)) brow->setProcessLock(true);
}

engine::Coroutine Play2_EyeBrowsCode::startFade(float wait) {
    co_await engine::WaitForSeconds(wait);
    if (mainCode) mainCode->playFade(true);
}

// Under the covering fade: the camera turns to the right brow, which opens to
// the brush while the left one stays as it was at the first OK.
engine::Coroutine Play2_EyeBrowsCode::processLockFalse(float wait) {
    co_await engine::WaitForSeconds(wait);
    if (objectCamera)
        if (auto* animation = objectCamera->GetComponent<engine::Animation>())
            animation->Play(CAMERA_CLIP);
    if (womanCode) womanCode->setPlay2_Guide(true);
    if (EraseCode* left = canvas(LEFT_SLOT)) left->setProcessLock(true);
    if (EraseCode* right = canvas(RIGHT_SLOT)) right->setProcessLock(false);
    if (rayTouchCode && rayTouchCode->faceTexturePainterCode)
        rayTouchCode->faceTexturePainterCode->ERASE_INDEX = RIGHT_SLOT;
    if (mainCode) mainCode->playFade(false);
}

bool Play2_EyeBrowsCode::judgeSuccess() {
    return perfect(LEFT_SLOT) && perfect(RIGHT_SLOT);
}

bool Play2_EyeBrowsCode::perfect(int slot) const {
    const EraseCode* brow = canvas(slot);
    return brow && brow->score == PERFECT_SCORE;
}

// A perfect brow leaves the scene as its exact target shape.
void Play2_EyeBrowsCode::successReset() {
    for (const int slot : {LEFT_SLOT, RIGHT_SLOT})
        if (perfect(slot)) canvas(slot)->setSuccessReset();
}

}  // namespace game
