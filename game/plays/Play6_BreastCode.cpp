/*
 * Fills two sides in turn with one syringe, using param as the amount of the side in work and mode
 * to tell which side that is. Held touches raise param through SyringeMechanics and copy it to
 * mainCode. The first OK stores it in old_param, and a coroutine then drains param for the second
 * side. The final OK judges the stored and the current amount together.
 */
#include "game/plays/Play6_BreastCode.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/plays/SyringeMechanics.h"

namespace game {

bool Play6_BreastCode::Band::contains(float amount) const {
    // Truncation decides the edges: {40, 60} accepts 60.9 but not 39.9, and {100, 100} needs at
    // least 100.
    const int whole = static_cast<int>(std::trunc(amount));
    return lower <= whole && whole <= upper;
}

Play6_BreastCode::Band Play6_BreastCode::bandFor(int data) {
    switch (data) {
        case 0:
        case 1:
            return {40, 60};
        case 2:
            return {100, 100};
        default:
            // Any other data value gives a band that passes only while the amount truncates to 0,
            // as 0.9 does.
            return {0, 0};
    }
}

std::string Play6_BreastCode::toolSkinPath(int index) const {
    return SyringeMechanics::skinPath(index);
}

void Play6_BreastCode::resetPlayFields() {
    old_param = 0.0f;
    mode = 0;
    push = 0.0f;
    param = 0.0f;
    green = 0;
}

void Play6_BreastCode::setupTouch() {
    setPainterActive(false);
    openOnlyCanvas(-1);
}

void Play6_BreastCode::everyFrameBeforeOk() {
    if (state != STATE_FINISHED && womanCode)
        womanCode->setBreastGuideGreen(green, bandFor(stepData()).contains(param));
}

// The plunger goes in, the current side takes the amount, the customer winces.
void Play6_BreastCode::touchHeld() {
    SyringeMechanics::press(push, param, engine::Time::deltaTime);
    writeSide();
    if (womanCode) {
        womanCode->setParams();
        womanCode->setFaceData(true, PAIN_FACE);
    }
    // At exactly AMOUNT_MAX the tool no longer counts as working, though the wince and the syringe
    // display go on.
    if (param != SyringeMechanics::AMOUNT_MAX) toolAtWork();
    SyringeMechanics::show(objectSyringe, push, param);
}

void Play6_BreastCode::touchReleased() {
    SyringeMechanics::ease(push, engine::Time::deltaTime);
    if (womanCode) womanCode->setFaceData(false, PAIN_FACE);
    SyringeMechanics::show(objectSyringe, push, param);
}

void Play6_BreastCode::writeSide() {
    // mainCode must be set here; it is used without a null check.
    if (mode == 0)
        mainCode->param_breast_left = param;
    else
        mainCode->param_breast_right = param;
}

bool Play6_BreastCode::judgeSuccess() {
    const Band band = bandFor(stepData());
    // old_param holds the left amount and param the right, which is true only after switchSides()
    // has run.
    return band.contains(old_param) && band.contains(param);
}

void Play6_BreastCode::downOK() {
    if (mode == 0) {
        switchSides();
        return;
    }
    // The base press runs first, and the score is then read from the entry before
    // current_step_index. An index outside the list logs 0.
    PlayCode::downOK();
    const int step = mainCode->current_step_index - 1;
    const int score = step >= 0 && step < static_cast<int>(mainCode->play_score_list.size())
                          ? mainCode->play_score_list[static_cast<std::size_t>(step)]
                          : 0;
    engine::Debug::Log(fmt::format("### score:{}", score));
}

// The left side is done: keep its amount, pause while camera and syringe move
// over and the syringe empties; the next touch fills the right side.
void Play6_BreastCode::switchSides() {
    soundCode->playSE(OK_SOUND, true);
    mainCode->clearInputFlags();
    mainCode->setOkButton(false);
    first = false;
    mode = 1;
    green = 1;
    // The copy must be taken before the coroutine starts to lower param, or the left amount would
    // be lost.
    old_param = param;
    timer = SWITCH_PAUSE;
    StartCoroutine("repairParam", repairParam(REPAIR_SPAN));
    playClip(objectCamera, CAMERA_CLIP);
    playClip(objectSyringe, SYRINGE_CLIP);
}

engine::Coroutine Play6_BreastCode::repairParam(float span) {
    co_await engine::WaitForSeconds(span);
    for (;;) {
        // Each wake-up removes one frame's worth: with a deltaTime of 0.02 that is 4, so an amount
        // of 50 is gone after 13 wake-ups. Only param and the display change; writeSide() is not
        // called, so mainCode keeps the left amount.
        param = std::max(param - EMPTY_SPEED * engine::Time::deltaTime, 0.0f);
        SyringeMechanics::showAmount(objectSyringe, param);
        // The exact comparison works because std::max clamps the last step to 0.0f.
        if (param == 0.0f) co_return;
        co_await engine::WaitForSeconds(span);
    }
}

void Play6_BreastCode::playClip(engine::GameObject* target, const char* clip) {
    if (!target) return;
    if (auto* animation = target->GetComponent<engine::Animation>()) animation->Play(clip);
}

}  // namespace game
