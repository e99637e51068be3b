#include "game/plays/Play0_SpotsCode.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/customer/WomanCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/MainCode.h"
#include "game/plays/LaserRayCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

constexpr int kPainType = 0;

engine::ParticleSystem* particlesOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

std::string Play0_SpotsCode::toolSkinPath(int index) const {
    return "skin_laser_" + std::to_string(index);
}

void Play0_SpotsCode::setTutorial(bool flag) {
    setAllActive(objectArrow, flag);
}

// ---- first frame ----------------------------------------------------------------------

void Play0_SpotsCode::resetPlayFields() {
    tuto = false;
    smoke = false;
    if (objectBeam) objectBeam->SetActive(false);
    if (objectEffectSmoke) objectEffectSmoke->SetActive(true);
}

// The scene sets the painter's ERASE_INDEX to the spots canvas.
void Play0_SpotsCode::setupTouch() {
    setPainterActive(true);
    openOnlyCanvas(SPOTS_SLOT);
}

void Play0_SpotsCode::setupTutorial(bool tutorial_day) {
    if (tutorial_day) {
        tuto = true;
        mainCode->showMugen(true);
    }
    setTutorial(tuto);
}

// ---- late frame hook ------------------------------------------------------------------

// The arrows stay until a released stroke has removed part of the spots.
void Play0_SpotsCode::everyFrameBeforeOk() {
    if (tuto && spotsScore() != 0) {
        tuto = false;
        setTutorial(false);
    }
}

void Play0_SpotsCode::touchHeld() {
    if (objectBeam && !objectBeam->activeSelf()) objectBeam->SetActive(true);
    followLaserTip();
    if (womanCode) womanCode->setFaceData(true, kPainType);
    toolAtWork();
}

// Smoke only while the laser's tip is on the skin, wherever the finger is.
void Play0_SpotsCode::followLaserTip() {
    const bool onFace = laserRayCode && laserRayCode->flag;
    if (onFace && !smoke) {
        smoke = true;
        startSmoke();
    } else if (!onFace && smoke) {
        smoke = false;
        stopSmoke();
    }
}

void Play0_SpotsCode::touchReleased() {
    if (objectBeam) objectBeam->SetActive(false);
    if (smoke) {
        stopSmoke();
        smoke = false;
    }
    keepLaserInBox();
    if (womanCode) womanCode->setFaceData(false, kPainType);
}

// A laser let go beyond the face's box comes back to the nearest point of it;
// each test reads the position the previous one left.
void Play0_SpotsCode::keepLaserInBox() {
    FaceTexturePainterCode* painter = rayTouchCode ? rayTouchCode->faceTexturePainterCode : nullptr;
    if (!painter || !objectHandle) return;
    const glm::vec3& p = objectHandle->transform().localPosition;
    if (p.x < REST_BOX_MIN.x) painter->setOffset(REST_BOX_MIN.x, p.y);
    if (p.x > REST_BOX_MAX.x) painter->setOffset(REST_BOX_MAX.x, p.y);
    if (p.y > REST_BOX_MAX.y) painter->setOffset(p.x, REST_BOX_MAX.y);
    if (p.y < REST_BOX_MIN.y) painter->setOffset(p.x, REST_BOX_MIN.y);
}

void Play0_SpotsCode::startSmoke() {
    if (engine::ParticleSystem* ps = particlesOf(objectEffectSmoke)) ps->Play(true);
}

// Live particles fade out on their own.
void Play0_SpotsCode::stopSmoke() {
    if (engine::ParticleSystem* ps = particlesOf(objectEffectSmoke))
        ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
}

// ---- OK -------------------------------------------------------------------------------

bool Play0_SpotsCode::judgeSuccess() {
    return spotsScore() >= SUCCESS_SCORE;
}

int Play0_SpotsCode::spotsScore() const {
    const EraseCode* spots = canvas(SPOTS_SLOT);
    return spots ? spots->score : 0;
}

}  // namespace game
