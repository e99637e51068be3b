#include "game/plays/Play5_EyeLashesCode.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/customer/WomanCode.h"
#include "game/main/MainCode.h"
#include "game/main/UtilityCode.h"

namespace game {

namespace {

void enableCollider(engine::GameObject* object, bool flag) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->enabled = flag;
}

void showRenderer(engine::GameObject* object, bool flag) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->enabled = flag;
}

void deactivate(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

std::string Play5_EyeLashesCode::toolSkinPath(int index) const {
    return "skin_tweezers_" + std::to_string(index);
}

// ---- contacts from the tweezers' sensors ------------------------------------------------------

void Play5_EyeLashesCode::hitEyeLashes(int index) {
    if (grab) return;
    mode = MODE_REACH;
    grab = true;
    hit_index = index;
}

void Play5_EyeLashesCode::outEyeLashes() {
    mode = MODE_FREE;
    grab = false;
}

// Only the carried lash's target has a live collider, so any target reached is the right one.
void Play5_EyeLashesCode::hitOn(int /*index*/) {
    if (grab) mode = MODE_ON_TARGET;
}

void Play5_EyeLashesCode::outOn() {
    mode = MODE_FREE;
}

void Play5_EyeLashesCode::setTutorial(bool flag) {
    if (!flag || eye_lashes_index < 0 || eye_lashes_index >= LASHES) return;
    if (engine::SkinnedMeshRenderer* lash =
            smrEyeLashes[static_cast<std::size_t>(eye_lashes_index)])
        lash->setSharedMaterial(materialEyeLashesGreen);
}

// ---- first frame ----------------------------------------------------------------------------

void Play5_EyeLashesCode::resetPlayFields() {
    grab = false;
    tuto = false;
    mode = MODE_FREE;
    push = 0.0f;
    grab_param = 0.0f;
    hit_index = 0;
    eye_lashes_index = 0;
    face = FACE_NONE;
    face_timer = 0.0f;
    tool_busy_ = false;
}

// The painter only aims the tweezers; the tray gets a collider of its own
// surface so the painter's ray marks where the tips reach down to.
void Play5_EyeLashesCode::setupTouch() {
    setPainterActive(true);
    openOnlyCanvas(-1);
    if (smrTray)
        if (auto* trayCollider = smrTray->gameObject().GetComponent<CreateSkinedMeshCollider3>())
            trayCollider->bakeMesh();
}

void Play5_EyeLashesCode::setupTutorial(bool tutorial_day) {
    if (!tutorial_day) return;
    tuto = true;
    if (mainCode) mainCode->showMugen(true);
}

// ---- late frame -----------------------------------------------------------------------------

// The tips and the smile move on in every frame, after OK too; a reach or an
// attachment is the tool step of its frame.
void Play5_EyeLashesCode::everyFrameBeforeOk() {
    tool_busy_ = false;
    const float d = handleToHit(objectHandle, objectHit);
    closeTips();
    smileAfterAttach();
    if (state != STATE_PLAYING) return;
    if (mode == MODE_ON_TARGET) {
        push = d;
        attachCarriedLash();
        tool_busy_ = true;
    } else if (mode == MODE_REACH) {
        reachDown(d);
        tool_busy_ = true;
    } else if (mode != MODE_FREE) {
        tool_busy_ = true;
    }
    if (tool_busy_) placeTweezers();
}

void Play5_EyeLashesCode::onFirstTouch() {
    if (!tool_busy_) PlayCode::onFirstTouch();
}

// Free tweezers retract while the finger is down and hold still while it is up.
void Play5_EyeLashesCode::touchHeld() {
    if (tool_busy_) return;
    push = std::max(push - REACH_SPEED * engine::Time::deltaTime, 0.0f);
    placeTweezers();
}

bool Play5_EyeLashesCode::okOffered() const {
    return first && !tool_busy_;
}

void Play5_EyeLashesCode::touchReleased() {
    if (!tool_busy_) placeTweezers();
}

void Play5_EyeLashesCode::closeTips() {
    const float step = GRAB_SPEED * engine::Time::deltaTime;
    grab_param =
        grab ? std::min(grab_param + step, GRAB_CLOSED) : std::max(grab_param - step, 0.0f);
    if (!objectTweezers) return;
    for (int i = 0; i < PlayCode::TOOL_SKINS; ++i) {
        const engine::GameObject* skin = objectTweezers->FindChild(toolSkinPath(i));
        if (!skin || !skin->activeInHierarchy()) continue;
        for (engine::SkinnedMeshRenderer* tips :
             skin->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
            tips->SetBlendShapeWeight(GRAB_SHAPE, grab_param);
    }
}

// A second of rising joy, then a second of it fading.
void Play5_EyeLashesCode::smileAfterAttach() {
    const float dt = engine::Time::deltaTime;
    if (face == FACE_RISING) {
        face_timer -= dt;
        if (face_timer <= 0.0f) {
            face = FACE_FALLING;
            face_timer = FACE_PHASE;
        }
        if (womanCode) womanCode->setFaceData(true, JOY);
    } else if (face == FACE_FALLING) {
        face_timer -= dt;
        if (face_timer <= 0.0f) {
            face = FACE_NONE;
            face_timer = 0.0f;
        }
        if (womanCode) womanCode->setFaceData(false, JOY);
    }
}

// The carried lash goes onto the eye; the remaining lashes can be picked again.
void Play5_EyeLashesCode::attachCarriedLash() {
    const auto i = static_cast<std::size_t>(std::clamp(eye_lashes_index, 0, LASHES - 1));
    setAllLashContacts(true);
    deactivate(objectEyeLashes[i]);
    deactivate(objectGrab[i]);
    deactivate(objectOn[i]);
    if (mainCode) {
        if (i < mainCode->param_eye_lashes.size()) mainCode->param_eye_lashes[i] = 1;
        if (mainCode->utilityCode) mainCode->utilityCode->playVib(mainCode->data_vib);
    }
    toolStrikes();
    if (womanCode) womanCode->setParams();
    face = FACE_RISING;
    face_timer = FACE_PHASE;
    mode = MODE_FREE;
    grab = false;
}

void Play5_EyeLashesCode::reachDown(float d) {
    push += REACH_SPEED * engine::Time::deltaTime;
    if (push < d) return;
    push = d;
    pickLash();
}

// The tips close on the tray lash: it moves into the tweezers and only its
// own target accepts it from now on.
void Play5_EyeLashesCode::pickLash() {
    eye_lashes_index = hit_index;
    setTutorial(tuto);
    if (mainCode && mainCode->utilityCode) mainCode->utilityCode->playVib(mainCode->data_vib);
    toolStrikes();
    setAllLashContacts(false);
    const auto i = static_cast<std::size_t>(std::clamp(eye_lashes_index, 0, LASHES - 1));
    showRenderer(objectEyeLashes[i], false);
    showRenderer(objectGrab[i], true);
    enableCollider(objectOn[i], true);
    mode = MODE_FREE;
}

void Play5_EyeLashesCode::setAllLashContacts(bool on) {
    for (std::size_t j = 0; j < LASHES; ++j) {
        enableCollider(objectEyeLashes[j], on);
        showRenderer(objectGrab[j], false);
        enableCollider(objectOn[j], on);
    }
}

void Play5_EyeLashesCode::placeTweezers() {
    if (objectTweezers) objectTweezers->transform().localPosition.z = push;
}

bool Play5_EyeLashesCode::judgeSuccess() {
    if (!mainCode || mainCode->param_eye_lashes.size() < LASHES) return false;
    return std::all_of(mainCode->param_eye_lashes.begin(),
                       mainCode->param_eye_lashes.begin() + LASHES, [](int on) { return on == 1; });
}

}  // namespace game
