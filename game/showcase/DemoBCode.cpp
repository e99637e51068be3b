/*
 * Runs a state machine, one handler per LateUpdate, over two injection sequences that share states
 * 0 and 1 and then part: mode 0 goes on through 2 to 3, mode 1 through 10 to 11. The handlers
 * advance the state themselves; 3 and 11 have no way onward and write the slider's value to the
 * tool's animation and the skin's shapes each frame. Both modes drive the wince through insert and
 * param, but insert counts different phases in each.
 */
#include "game/showcase/DemoBCode.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/main/UtilityCode.h"

namespace game {

std::string DemoBCode::stepSlideState(int step) {
    return std::string(kSlideState) + std::to_string(step);
}

void DemoBCode::Start() {
    DemoCode::Start();
    state = 0;
    timer = 0.0f;
    insert = 0;
    param = 0.0f;
    step = 0;
    keep_shape.fill(0.0f);
    for (engine::GameObject* object : {objectSyringeIn, objectSyringeSlide, objectStepSyringeIn,
                                       objectStepSyringeSlide, objectEmitter})
        show(object, false);
    // The base Start has to load mode first, since toolIn depends on it, and the hiding loop has
    // to come before this, since it hides both tools.
    show(toolIn(), true);
}

void DemoBCode::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    switch (state) {
        case 0:
            waitForTouch();
            break;
        case 1:
            if (mode == 1) {
                stepSyringeArrived();
            } else {
                syringeGoesIn(dt);
            }
            break;
        case 2:
            syringeSettles(dt);
            break;
        case 3:
            slideSyringe(sliderValue());
            break;
        case 10:
            waitForStepTouch();
            break;
        case 11:
            slideStepSyringe(sliderValue(), dt);
            break;
        default:
            break;
    }
}

void DemoBCode::pushedMode1Button() {
    storeModeAndReload(1);
}

void DemoBCode::pushedStepButton() {
    if (mode != 1 || state != 11) return;
    // Wraps from point 3 back to 0. A kept weight of 40 returns as slider value 0.4; otherwise the
    // next slideStepSyringe would write the old point's value onto the new point's shape.
    step = (step + 1) % kSteps;
    const float v = keep_shape[static_cast<std::size_t>(step)] / 100.0f;
    setSliderValue(v);
    setAnimationState(objectStepSyringeSlide, stepSlideState(step), v);
}

engine::GameObject* DemoBCode::toolIn() const {
    return mode == 1 ? objectStepSyringeIn : objectSyringeIn;
}

std::string_view DemoBCode::inClip() const {
    return mode == 1 ? kStepSyringeInClip : kSyringeInClip;
}

bool DemoBCode::inClipPlaying() const {
    return utilityCode && utilityCode->checkIsPlayAnimation(toolIn(), std::string(inClip()));
}

void DemoBCode::waitForTouch() {
    if (!touched() || !utilityCode) return;
    utilityCode->setAnimation(toolIn(), std::string(inClip()));
    state = 1;
}

// Mode 0: the needle reaches the skin after a wait, then the plunger goes in.
void DemoBCode::syringeGoesIn(float dt) {
    if (insert == 0) {
        timer += dt;
        if (timer >= kInsertWait) {
            // Zeroed because syringeSettles counts its own wait with the same timer.
            timer = 0.0f;
            insert = 1;
        }
    } else if (insert == 1) {
        param = std::min(param + dt, 1.0f);
    }
    showWince();
    if (!inClipPlaying()) state = 2;
}

void DemoBCode::syringeSettles(float dt) {
    timer += dt;
    if (timer >= kSlideWait) {
        show(objectSyringeIn, false);
        show(objectSyringeSlide, true);
        enableSlider(true);
        state = 3;
    }
    // param drops by the same dt that timer gains, so a full wince of 1 has faded after about the
    // one second of kSlideWait; state 3 no longer writes it.
    param = std::max(param - dt, 0.0f);
    showWince();
}

void DemoBCode::slideSyringe(float v) {
    setAnimationState(objectSyringeSlide, kSlideState, v);
    setShapes(objectSkin,
              {"face_panpan", "Brow_Raise_Inner_L", "Brow_Raise_Inner_R", "Brow_Raise_Outer_L",
               "Brow_Raise_Outer_R", "A29_Mouth_Funnel", "A31_Mouth_Left"},
              100.0f * v);
}

void DemoBCode::stepSyringeArrived() {
    if (inClipPlaying()) return;
    step = 0;
    state = 10;
}

void DemoBCode::waitForStepTouch() {
    if (!touched()) return;
    show(objectStepSyringeIn, false);
    show(objectStepSyringeSlide, true);
    enableSlider(true);
    state = 11;
}

void DemoBCode::slideStepSyringe(float v, float dt) {
    const float w = 100.0f * v;
    setAnimationState(objectStepSyringeSlide, stepSlideState(step), v);
    setShape(objectSkin, kStepShapes[static_cast<std::size_t>(step)], w);
    // Kept as a weight, 0.3 on the slider as 30, for pushedStepButton to restore.
    keep_shape[static_cast<std::size_t>(step)] = w;
    reactToPlunger(w, dt);
    showWince();
}

// The face winces once the plunger passes its middle and relaxes after it
// comes back: rise, hold, fall, rest.
void DemoBCode::reactToPlunger(float w, float dt) {
    // A started rise runs to 1 in about a third of a second even if the plunger goes back
    // meanwhile; the drop below 50 is checked in case 2. The fall takes about 0.2 s, and a new
    // wince has to wait until it reaches 0.
    switch (insert) {
        case 0:
            if (w >= kPlungerHalf) insert = 1;
            break;
        case 1:
            param += kWinceRise * dt;
            if (param >= 1.0f) {
                param = 1.0f;
                insert = 2;
            }
            break;
        case 2:
            if (w < kPlungerHalf) insert = 3;
            break;
        case 3:
            param -= kWinceFall * dt;
            if (param <= 0.0f) {
                param = 0.0f;
                insert = 0;
            }
            break;
        default:
            break;
    }
}

void DemoBCode::showWince() {
    setShapes(objectSkin, {"Mouth_Snarl_Upper_L", "Blow_sad"}, 100.0f * param);
}

}  // namespace game
