/*
 * Leads mode 0 from a touch through the entry clip to a slider-driven syringe, with state moving
 * from 0 to 1 to 2 and back to 0 only in Start. The slider stays off, as the base Start leaves it,
 * until the clip has ended and the tools are swapped.
 */
#include "game/showcase/DemoCCode.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/main/UtilityCode.h"

namespace game {

void DemoCCode::Start() {
    DemoCode::Start();
    state = 0;
    for (engine::GameObject* object : {objectSyringeIn, objectSyringeSlide, objectEmitter})
        show(object, false);
    if (mode == 0) show(objectSyringeIn, true);
}

void DemoCCode::LateUpdate() {
    if (mode != 0) return;
    switch (state) {
        case 0:
            waitForTouch();
            break;
        case 1:
            waitForToolIn();
            break;
        case 2:
            slideSyringe(sliderValue());
            break;
        default:
            break;
    }
}

void DemoCCode::waitForTouch() {
    if (!touched() || !utilityCode) return;
    utilityCode->setAnimation(objectSyringeIn, std::string(kSyringeInClip));
    state = 1;
}

void DemoCCode::waitForToolIn() {
    // Without utilityCode there is no clip to wait for, so the swap happens at once.
    if (utilityCode &&
        utilityCode->checkIsPlayAnimation(objectSyringeIn, std::string(kSyringeInClip)))
        return;
    show(objectSyringeIn, false);
    show(objectSyringeSlide, true);
    enableSlider(true);
    state = 2;
}

void DemoCCode::slideSyringe(float v) {
    setAnimationState(objectSyringeSlide, kSlideState, v);
    // Below the middle the face keeps the weights of the last frame above it.
    if (v < 0.5f) return;
    // Stretches the upper half over the full weight range: 0.5 gives 0, 0.75 gives 50 and 1 gives
    // 100.
    const float w = (v - 0.5f) * 2.0f * 100.0f;
    setShapes(objectSkin,
              {"lip_big", "A29_Mouth_Funnel", "A30_Mouth_Pucker", "Blow_sad", "A02_Brow_Down_Left",
               "A03_Brow_Down_Right"},
              w);
}

}  // namespace game
