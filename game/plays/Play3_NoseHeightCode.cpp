/*
 * Turns the drag value sabun into a nose height from 0 to 100 and judges it against a band picked
 * by the step's data. While touch is held, the height is param_sabun plus the current drag; a
 * release stores the result as the next starting point. The grab flag limits the pliers' clips and
 * the strike to once per grip. The guide and the judgement test the same band.
 */
#include "game/plays/Play3_NoseHeightCode.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/main/MainCode.h"
#include "game/plays/PliersRayCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {

bool Play3_NoseHeightCode::Band::contains(float height) const {
    const int whole = static_cast<int>(std::trunc(height));
    return lower <= whole && whole <= upper;
}

Play3_NoseHeightCode::Band Play3_NoseHeightCode::bandFor(int data) {
    switch (data) {
        case 0:
        case 1:
            return {50, 70};
        case 2:
            return {60, 80};
        default:
            // Other data accepts just heights that truncate to 0, so an untouched nose passes.
            return {0, 0};
    }
}

const char* Play3_NoseHeightCode::clipName(int index, bool closing) {
    if (index == 0) return closing ? "anim_pliers_close" : "anim_pliers_open";
    return closing ? "anim_pliers_close2" : "anim_pliers_open2";
}

std::string Play3_NoseHeightCode::toolSkinPath(int index) const {
    return "body/skin_pliers_" + std::to_string(index);
}

void Play3_NoseHeightCode::LateUpdate() {
    followProbe();
    PlayCode::LateUpdate();
}

void Play3_NoseHeightCode::followProbe() {
    if (objectPliers && pliersRayCode) objectPliers->transform().setPosition(pliersRayCode->pos);
}

void Play3_NoseHeightCode::resetPlayFields() {
    param = 0.0f;
    param_sabun = 0.0f;
    grab = false;
}

void Play3_NoseHeightCode::setupTouch() {
    setPainterActive(false);
    openOnlyCanvas(-1);
}

void Play3_NoseHeightCode::everyFrameBeforeOk() {
    if (state != STATE_FINISHED && womanCode)
        womanCode->setNoseHeightGuideGreen(bandFor(stepData()).contains(param));
}

// The height follows the drag from where the last one left it; the face
// collider is baked again so the probe, and the pliers with it, ride the nose.
void Play3_NoseHeightCode::touchHeld() {
    // With 40 kept, a drag of 25 gives 65; with 90 kept it stops at 100. Release stores this
    // clamped value, so overshoot is not carried into the next drag.
    param = std::clamp(param_sabun + rayTouchCode->sabun, 0.0f, 100.0f);
    mainCode->param_nose_height = param;
    if (womanCode) {
        womanCode->setParams();
        womanCode->bakeMesh();
    }
    if (!grab) {
        playPliers(true);
        toolStrikes();
        grab = true;
    }
    if (womanCode) womanCode->setFaceData(true, STRAIN_FACE);
    mainCode->setLoopVib();
}

void Play3_NoseHeightCode::touchReleased() {
    param_sabun = param;
    if (grab) {
        playPliers(false);
        grab = false;
    }
    if (womanCode) womanCode->setFaceData(false, STRAIN_FACE);
}

void Play3_NoseHeightCode::playPliers(bool closing) {
    if (!objectPliers) return;
    for (int i = 0; i < TOOL_SKINS; ++i) {
        engine::GameObject* skin = objectPliers->FindChild(toolSkinPath(i));
        // Inactive skins are skipped, so the clip plays on the skin being shown; skin 0 has its
        // own clip pair and the others share the second.
        if (!skin || !skin->activeSelf()) continue;
        if (auto* animation = skin->GetComponent<engine::Animation>())
            animation->Play(clipName(i, closing));
    }
}

bool Play3_NoseHeightCode::judgeSuccess() {
    return bandFor(stepData()).contains(param);
}

}  // namespace game
