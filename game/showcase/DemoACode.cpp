/*
 * Steps through three states in the late frame hook: wait for a touch and start the entry clip,
 * wait for that clip to end and swap in the sliding tool, then map the slider onto the tool's
 * animation and the face's shapes every frame. The mode selects which pair of tools and which
 * slide step are used.
 */
#include "game/showcase/DemoACode.h"

#include "engine/scene/GameObject.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/main/UtilityCode.h"

namespace game {

void DemoACode::Start() {
    DemoCode::Start();
    state = 0;
    param_max_off = true;
    param_max_count = 0;
    for (engine::GameObject* object :
         {objectHookIn, objectHookSlide, objectMenboIn, objectMenboSlide, objectEmitter})
        show(object, false);
    show(toolIn(), true);
}

void DemoACode::LateUpdate() {
    switch (state) {
        case 0:
            waitForTouch();
            break;
        case 1:
            waitForToolIn();
            break;
        case 2:
            if (mode == 0) {
                slideHook(sliderValue());
            } else {
                slideMenbo(sliderValue());
            }
            break;
        default:
            break;
    }
}

void DemoACode::pushedMode1Button() {
    storeModeAndReload(1);
}

engine::GameObject* DemoACode::toolIn() const {
    return mode == 0 ? objectHookIn : objectMenboIn;
}

engine::GameObject* DemoACode::toolSlide() const {
    return mode == 0 ? objectHookSlide : objectMenboSlide;
}

std::string_view DemoACode::inClip() const {
    return mode == 0 ? kHookInClip : kMenboInClip;
}

void DemoACode::waitForTouch() {
    if (!touched() || !utilityCode) return;
    utilityCode->setAnimation(toolIn(), std::string(inClip()));
    state = 1;
}

void DemoACode::waitForToolIn() {
    // While the entry clip plays the state stays at 1, so the swap below happens once, on the
    // first frame after it ends.
    if (utilityCode && utilityCode->checkIsPlayAnimation(toolIn(), std::string(inClip()))) return;
    show(toolIn(), false);
    show(toolSlide(), true);
    // The swab reads the face where it touches: the collider must match the shown shape.
    if (mode == 1 && createSkinedMeshCollider3) createSkinedMeshCollider3->bakeMesh();
    enableSlider(true);
    state = 2;
}

void DemoACode::slideHook(float v) {
    setAnimationState(objectHookSlide, kSlideState, v);
    setShape(objectSkin, "nose_high", 100.0f * v);
    setShape(objectSkin, "A45_Mouth_Upper_Up_Right", 75.0f * v);
    setShapes(objectSkin, {"A30_Mouth_Pucker", "Wide", "Lip_Open"}, 50.0f * v);
    setShape(objectSkin, "Blow_sad", 100.0f * v);
}

void DemoACode::slideMenbo(float v) {
    countArrivalsAtEnd(v);
    // Stands before the early return because the emitter appears in the lower half, where the rest
    // of the face work is skipped.
    if (param_max_count >= kArrivalsBeforeEmitter && v <= 0.5f) show(objectEmitter, true);
    setAnimationState(objectMenboSlide, kSlideState, v);
    // Below the middle the face keeps the weights of the last frame above it.
    if (v < 0.5f) return;
    // Stretches the upper half to 0..100: v = 0.75 gives a = 50, so the nostril shapes get 25 and
    // the others 50.
    const float a = (v - 0.5f) * 2.0f * 100.0f;
    setShapes(objectSkin,
              {"nose_R_big_01", "nose_R_big_02", "nose_R_big_03", "nose_R_big_04", "nose_R_big_05",
               "nose_R_big_06"},
              a * 0.5f);
    setShapes(objectSkin, {"Blow_sad", "Mouth_Snarl_Upper_R", "Wide", "Lip_Open"}, a);
}

// One arrival per stay at the very end; leaving it arms the next one.
void DemoACode::countArrivalsAtEnd(float v) {
    // The comparison is exact: 0.99 is no arrival, yet it is enough to arm the next one. The
    // values 1, 1, 0.9, 1 count as two arrivals.
    if (param_max_off && v == 1.0f) {
        param_max_off = false;
        ++param_max_count;
    } else if (!param_max_off && v != 1.0f) {
        param_max_off = true;
    }
}

}  // namespace game
