/*
 * Drives one clinic figure, customer or doctor, as a small state machine. The controller gives
 * orders through setAction: 0 walks to the bed, 1 leaves it, 2 walks away. Between orders Update
 * moves the status on by itself, with timer holding the pauses. Both kinds of figure share the
 * statuses but act differently in them. At the bed the doctor writes its progress straight into
 * the controller's bed_timer and bed_finish.
 */
#include "game/clinic/WomanIdleAgentCode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/ads/MaxCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/LookAtSmoothXZCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {

using engine::GameObject;

namespace {

// An index outside the array gives nullptr, so callers can pass unchecked numbers and let show()
// or dress() ignore the result.
template <typename T, std::size_t N>
T* slot(const std::array<engine::Handle<T>, N>& list, int i) {
    return i >= 0 && i < static_cast<int>(N) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

template <typename T, std::size_t N>
const T* slot(const std::array<T, N>& list, int i) {
    return i >= 0 && i < static_cast<int>(N) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

void show(GameObject* go, bool flag) {
    if (go) go->SetActive(flag);
}

// Outfit object of a wear value: two wears share an outfit, wear 10 is the sixth.
int outfitOf(int wear) {
    // Wears 6 and 7 both give outfit 3; setBody tells them apart by colour. A value outside 0 to
    // 10 falls back to outfit 0.
    if (wear >= 0 && wear <= 9) return wear / 2;
    return wear == 10 ? 5 : 0;
}

float offsetOf(int outfit) {
    return outfit == 1 || outfit == 3 || outfit == 4 ? 0.4f : 0.0f;
}

}  // namespace

void WomanIdleAgentCode::Awake() {
    // A missing lookup leaves the reference empty; the figure still walks.
    mainCode = GameObject::FindComponent<MainCode>("MainCode");
    dataCode = GameObject::FindComponent<DataCode>("DataCode");
    soundCode = GameObject::FindComponent<SoundCode>("SoundCode");
    maxCode = GameObject::FindComponent<MaxCode>("MaxCode");
    idleCode = GameObject::FindComponent<IdleCode>("IdleCode");
}

// ---- movement ----------------------------------------------------------------------------

void WomanIdleAgentCode::setAgent() {
    agent = GetComponent<engine::NavMeshAgent>();
}

void WomanIdleAgentCode::setAgentSpeed(float speed) {
    if (agent) agent->speed = speed;
    // The animation runs at the same factor as the walk, so the steps keep pace with the ground
    // covered.
    if (auto* animator = GetComponent<engine::Animator>()) animator->speed = speed;
}

void WomanIdleAgentCode::updateAgentSpeed(float speed) {
    // A figure that was never sent walking keeps standing still.
    if (agent && agent->speed != 0.0f) setAgentSpeed(speed);
}

void WomanIdleAgentCode::walkTo(GameObject* go) {
    targetObject = go;
    // The agent gets the target's position as it is now. If the target moves later, the agent
    // still heads for the old point, while nearTarget() measures to the new one.
    if (agent && go) agent->SetDestination(go->transform().position());
}

// ---- appearance --------------------------------------------------------------------------

void WomanIdleAgentCode::addWoman(const std::string& type) {
    // Has to come before setBody, which reads TYPE to pick the doctor's colour.
    TYPE = type;
    if (isCustomer()) {
        current_wear = engine::Random::Range(0, 10);
        current_hair = engine::Random::Range(0, 10);
        current_acc = engine::Random::Range(0, 3);
        current_skin = engine::Random::Range(0, 5);
    } else {
        current_wear = 6;
        current_hair = 0;
        current_acc = -1;
        current_skin = 0;
    }
    setBody(current_wear, current_hair, current_acc, current_skin);
}

void WomanIdleAgentCode::dress(GameObject* go, int slotIndex,
                               const engine::MaterialPtr& material) const {
    auto* renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer || !material) return;
    // Edits a copy of the list and hands it back whole, so the other slots keep their materials.
    // The list grows when the slot does not exist yet.
    auto list = renderer->materials();
    if (static_cast<int>(list.size()) <= slotIndex)
        list.resize(static_cast<std::size_t>(slotIndex) + 1);
    list[static_cast<std::size_t>(slotIndex)] = material;
    renderer->setMaterials(std::move(list));
}

void WomanIdleAgentCode::setBody(int wear, int hair, int acc, int skin) {
    // Everything is hidden first, so the figure ends up with one outfit whatever it wore before.
    for (GameObject* go : objectWears) show(go, false);
    for (GameObject* go : objectHairs) show(go, false);
    for (GameObject* go : objectACCs) show(go, false);

    const int outfit = outfitOf(wear);
    GameObject* body = slot(objectWears, outfit);
    show(body, true);
    // Odd and even wears of one outfit differ only here: wear 7 is outfit 3 in colour 1. A doctor
    // wears 6, the same outfit, but always in colour 2.
    const int wearColour = TYPE == "DOCTOR" ? 2 : (wear % 2 != 0 ? 1 : 0);
    dress(body, 1, materialWears[static_cast<std::size_t>(wearColour)]);
    offset = offsetOf(outfit);

    if (const engine::MaterialPtr* skinMaterial = slot(materialSkins, skin)) {
        dress(body, 0, *skinMaterial);
        // Outfit 6 is hidden at this point, but setOpeBody shows it later without touching
        // materials, so its skin has to be matched now.
        dress(objectWears[6], 0, *skinMaterial);
    }
    if (hair != -1) {
        // Two hair values share a style but not a material: hair 5 shows style 2 with material 5.
        // The value -1 means no hair object at all.
        GameObject* style = hair >= 0 && hair <= 9 ? slot(objectHairs, hair / 2) : nullptr;
        show(style, true);
        if (const engine::MaterialPtr* colour = slot(materialHairs, hair)) dress(style, 0, *colour);
    }
    if (acc != -1) show(slot(objectACCs, acc), true);
}

void WomanIdleAgentCode::setOpeBody() {
    for (GameObject* go : objectWears) show(go, false);
    for (GameObject* go : objectHairs) show(go, false);
    for (GameObject* go : objectACCs) show(go, false);
    show(objectWears[6], true);
    offset = 0.0f;
}

void WomanIdleAgentCode::invokeChangeBody() {
    setBody(current_wear, current_hair, current_acc, current_skin);
}

engine::Coroutine WomanIdleAgentCode::lateChangeBody() {
    co_await engine::WaitForSeconds(CHANGE_BODY_DELAY);
    invokeChangeBody();
}

// ---- orders from the controller ---------------------------------------------------------------

void WomanIdleAgentCode::setAction(int mode) {
    LookAtSmoothXZCode* lookCode = look();
    switch (mode) {
        case 0:
            // Walks to the targetObject already stored, so the bed's target has to be set before
            // this order is given.
            walkTo(targetObject);
            // This is where the outfit's offset reaches the agent. setBody and setOpeBody only
            // store it.
            if (agent) agent->baseOffset = offset;
            if (dataCode)
                setAgentSpeed(isCustomer()
                                  ? dataCode->getDataIdleInfo_CustomerSpeed()
                                  : dataCode->getDataIdleUpgrade_Param(
                                        2, mainCode ? mainCode->data_idle_doctor_speed : 0));
            if (lookCode) {
                lookCode->lookTransform = lookObject ? &lookObject->transform() : nullptr;
                // Stays off during the walk so that it does not turn the figure away from its
                // path. updateWalkToBed switches it on near the target.
                lookCode->enabled = false;
            }
            status = STATUS_MOVE;
            timer = 0.0f;
            break;
        case 1:
            status = STATUS_BED_OUT;
            timer = 0.0f;
            break;
        case 2: {
            // If the place is not found, targetObject becomes null, nearTarget() stays false and
            // the figure remains in STATUS_MOVE_HOME.
            GameObject* away = GameObject::Find(isCustomer() ? "OutTarget" : "StayTarget");
            if (!away) engine::Debug::LogWarning("### no place to walk away to");
            walkTo(away);
            if (lookCode) lookCode->enabled = false;
            status = STATUS_MOVE_HOME;
            timer = 0.0f;
            break;
        }
        default:
            break;
    }
}

// ---- frame -----------------------------------------------------------------------------------

void WomanIdleAgentCode::Update() {
    if (timer > 0.0f) {
        // The frame that brings the timer to zero still returns, so the next status runs one frame
        // later at the earliest. setAction sets the timer to 0, which lets an order cut a pause
        // short.
        timer = std::max(0.0f, timer - engine::Time::deltaTime);
        return;
    }
    switch (status) {
        case STATUS_MOVE:
            updateWalkToBed();
            break;
        case STATUS_BED_SIDE:
            updateBedSide();
            break;
        case STATUS_BED_ON:
            updateBedOn();
            break;
        case STATUS_BED_ON_END:
            isCustomer() ? updateWaitOnBed() : updateTreat();
            break;
        case STATUS_BED_OUT:
            updateBedOut();
            break;
        case STATUS_MOVE_HOME:
            updateWalkAway();
            break;
        case STATUS_MOVE_HOME_END:
            updateArrived();
            break;
        default:
            break;  // not started, or off the bed waiting for the controller
    }
}

void WomanIdleAgentCode::updateWalkToBed() {
    // Arrival takes both standing still and being near. A figure held up by others on the way only
    // idles and stays in this status.
    if (movedSinceLastFrame()) {
        crossFadeOnce("WALKING");
        if (nearTarget())
            if (LookAtSmoothXZCode* lookCode = look()) lookCode->enabled = true;
    } else {
        crossFadeOnce("IDLE");
        if (nearTarget()) {
            status = STATUS_BED_SIDE;
            timer = 0.5f;
        }
    }
    // Has to come after the movement test. Recorded earlier, the position would equal itself and
    // the figure would never seem to move.
    recordPosition();
}

void WomanIdleAgentCode::updateBedSide() {
    if (isCustomer()) {
        // Uses crossFade rather than crossFadeOnce, so the motion starts even if MOTION already
        // holds the name.
        crossFade("FLAT");
        if (changesIntoGown()) setOpeBody();
    } else {
        if (GameObject* shampoo = bedChild("prefabShampoo"))
            if (auto* particles = shampoo->GetComponent<engine::ParticleSystem>())
                particles->Play(true);
        crossFade("OPE");
    }
    status = STATUS_BED_ON;
    timer = 1.0f;
}

void WomanIdleAgentCode::updateBedOn() {
    status = STATUS_BED_ON_END;
    timer = 0.0f;
    ope_wait = true;
    // Starts the patience clock that updateWaitOnBed runs down for a customer.
    ope_wait_timer = angryTime();
}

void WomanIdleAgentCode::updateWaitOnBed() {
    // Exactly 0 means the mark has been raised already, which is why the timer is set to 0.0f
    // below and not left negative. A waiting time of 0 therefore never raises the mark.
    if (!ope_wait || ope_wait_timer == 0.0f) return;
    ope_wait_timer -= engine::Time::deltaTime;
    if (ope_wait_timer <= 0.0f) {
        ope_wait_timer = 0.0f;
        showBedChild("Angry", true);
    }
}

void WomanIdleAgentCode::updateTreat() {
    ope_wait = false;
    ope_wait_timer = angryTime();
    // Repeated every frame because the customer's own clock runs on and may raise the mark during
    // treatment.
    showBedChild("Angry", false);
    showBedChild("Ope", true);
    if (!idleCode || index < 0 || index >= static_cast<int>(idleCode->bed_timer.size())) return;
    const auto bed = static_cast<std::size_t>(index);
    // A reference into the controller's list, so the additions below change the bed's shared
    // progress directly.
    float& progress = idleCode->bed_timer[bed];
    if (GameObject* gage = bedChild("Ope/icon_ope_gage"))
        if (auto* renderer = gage->GetComponent<engine::Renderer>())
            if (auto material = renderer->material())
                material->SetFloat("_FillAmount", progress / IdleCode::BED_TIMER_DONE);
    const float speed = dataCode ? dataCode->getDataIdleInfo_DoctorOpeSpeed() : 0.0f;
    progress += engine::Time::deltaTime * speed;
    if (progress < IdleCode::BED_TIMER_DONE) return;
    progress = IdleCode::BED_TIMER_DONE;
    // Progress stays at 60 while the doctor remains in this status, so this point is reached every
    // frame. The test for 0 lets the finish clip start just once.
    if (bed < idleCode->bed_finish.size() && idleCode->bed_finish[bed] == 0) {
        idleCode->bed_finish[bed] = 2;
        if (mainCode && mainCode->utilityCode)
            mainCode->utilityCode->setAnimation(bedChild("Ope"), "anim_icon_ope_gage_finish");
    }
}

void WomanIdleAgentCode::updateBedOut() {
    if (isCustomer()) {
        ope_wait = false;
        ope_wait_timer = angryTime();
        showBedChild("Angry", false);
        crossFade("UP");
        // The clothes change after CHANGE_BODY_DELAY, so the UP motion begins in the treatment
        // outfit.
        if (changesIntoGown()) StartCoroutine("invokeChangeBody", lateChangeBody());
    } else {
        crossFade("IDLE");
    }
    // Update has no case for this status: the figure stands by the bed until setAction gives the
    // next order.
    status = STATUS_BED_OUT_END;
    timer = 1.0f;
}

void WomanIdleAgentCode::updateWalkAway() {
    crossFadeOnce(movedSinceLastFrame() ? "WALKING" : "IDLE");
    // Being near is enough here, while the walk to the bed also waits for the figure to stand
    // still.
    if (nearTarget()) {
        status = STATUS_MOVE_HOME_END;
        timer = 0.0f;
    }
    recordPosition();
}

void WomanIdleAgentCode::updateArrived() {
    crossFadeOnce("IDLE");
}

// ---- helpers -------------------------------------------------------------------------------

void WomanIdleAgentCode::crossFade(const std::string& name) {
    // Remembered even when the motion cannot be played, so crossFadeOnce does not try again each
    // frame.
    MOTION = name;
    if (mainCode && mainCode->utilityCode) mainCode->utilityCode->crossFade(&gameObject(), name);
}

void WomanIdleAgentCode::crossFadeOnce(const std::string& name) {
    if (MOTION != name) crossFade(name);
}

// A crowd agent braking into its goal creeps on by a hair's breadth for ever;
// only a step a person would see counts as moving.
bool WomanIdleAgentCode::movedSinceLastFrame() const {
    const glm::vec3 p = transform().position();
    // Compares the step of a single frame on each axis, not a speed, so the same walk gives
    // smaller steps at a higher frame rate.
    return std::abs(p.x - old_pos_x) > STAND_STILL || std::abs(p.z - old_pos_z) > STAND_STILL;
}

void WomanIdleAgentCode::recordPosition() {
    const glm::vec3 p = transform().position();
    old_pos_x = p.x;
    old_pos_z = p.z;
}

// Height never counts: the figure stands above the surface by its outfit's offset.
bool WomanIdleAgentCode::nearTarget() const {
    if (!targetObject) return false;
    const glm::vec3 a = transform().position();
    const glm::vec3 b = targetObject->transform().position();
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z)) < ARRIVE_DISTANCE;
}

GameObject* WomanIdleAgentCode::bedChild(const char* path) const {
    // index is the figure's bed number, not its slot among the people. A missing controller, bed
    // or child gives nullptr, which the callers pass over.
    if (!idleCode || index < 0 || index >= static_cast<int>(idleCode->objectBed.size()))
        return nullptr;
    GameObject* bed = idleCode->objectBed[static_cast<std::size_t>(index)];
    return bed ? bed->FindChild(path) : nullptr;
}

void WomanIdleAgentCode::showBedChild(const char* path, bool flag) const {
    show(bedChild(path), flag);
}

bool WomanIdleAgentCode::changesIntoGown() const {
    // Without the data object the customer keeps its own clothes, both on lying down and on
    // getting up.
    return dataCode && dataCode->NO_CHANGE_OPE_BODY == 0;
}

float WomanIdleAgentCode::angryTime() const {
    return dataCode ? dataCode->getDataIdleInfo_CustomerAngryTime() : 0.0f;
}

LookAtSmoothXZCode* WomanIdleAgentCode::look() const {
    return GetComponent<LookAtSmoothXZCode>();
}

}  // namespace game
