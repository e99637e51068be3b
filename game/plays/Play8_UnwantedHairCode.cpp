#include "game/plays/Play8_UnwantedHairCode.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "game/facepainters/EraseCode.h"
#include "game/main/MainCode.h"

namespace game {

std::string Play8_UnwantedHairCode::toolSkinPath(int index) const {
    return "skin_faceshaver_" + std::to_string(index);
}

void Play8_UnwantedHairCode::resetPlayFields() {
    push = 0.0f;
}

// The painter's ERASE_INDEX is the hair canvas from the scene.
void Play8_UnwantedHairCode::setupTouch() {
    setPainterActive(true);
    openOnlyCanvas(HAIR_SLOT);
}

void Play8_UnwantedHairCode::touchHeld() {
    push = handleToHit(objectHandle, objectHit);
    toolAtWork();
    restOnSkin();
}

// The shaver stays on the skin with the finger up; it only erases while held.
void Play8_UnwantedHairCode::touchReleased() {
    push = handleToHit(objectHandle, objectHit);
    restOnSkin();
}

void Play8_UnwantedHairCode::restOnSkin() {
    if (!objectFaceShaver) return;
    engine::Transform& shaver = objectFaceShaver->transform();
    shaver.localPosition.z = push;
    if (objectHitAngle) shaver.localRotation = objectHitAngle->transform().localRotation;
}

bool Play8_UnwantedHairCode::judgeSuccess() {
    const EraseCode* hair = canvas(HAIR_SLOT);
    return hair && hair->score >= SUCCESS_SCORE;
}

}  // namespace game
