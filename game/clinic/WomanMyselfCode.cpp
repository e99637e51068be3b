/*
 * Turns finger drags into the walk of the player's doctor, runs the camera's scripted focus moves,
 * points an arrow at the office and advances the treatment at a bed. Update handles focus, camera,
 * arrow and treatment first and steers last, only while `active` is true; startFocus clears that
 * flag and endFocus sets it again. A focus is a small state machine: startFocus sets the step,
 * updateFocus counts down the wait and changes steps, and updateCameraPosition does the
 * travelling. Treatment progress is kept in IdleCode's bed_timer and bed_finish, so it outlasts
 * the doctor's stay at a bed.
 */
#include "game/clinic/WomanMyselfCode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/ads/MaxCode.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/LookAtSmoothXZCode.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {

using engine::GameObject;
using engine::Input;
using engine::Time;

namespace {

void show(GameObject* go, bool flag) {
    if (go) go->SetActive(flag);
}

// Does nothing when the gauge, its renderer or its material is absent, so callers may pass a
// bedChild result unchecked.
void setFill(GameObject* gage, float amount) {
    auto* renderer = gage ? gage->GetComponent<engine::Renderer>() : nullptr;
    if (auto material = renderer ? renderer->material() : nullptr)
        material->SetFloat("_FillAmount", amount);
}

engine::ParticleSystem* particlesOf(GameObject* go) {
    return go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// A controller set beforehand is kept; otherwise the one on the same object is used. When a focus
// begins before Start, this reset is the one that counts, since Start then skips its own.
void WomanMyselfCode::Awake() {
    mainCode = GameObject::FindComponent<MainCode>("MainCode");
    dataCode = GameObject::FindComponent<DataCode>("DataCode");
    soundCode = GameObject::FindComponent<SoundCode>("SoundCode");
    maxCode = GameObject::FindComponent<MaxCode>("MaxCode");
    if (!playerController) playerController = GetComponent<engine::CharacterController>();
    resetState();
}

// The controller may start its opening focus on its own first frame, before this
// one's: a focus already running is kept.
void WomanMyselfCode::Start() {
    if (!focus) resetState();
    show(objectController, false);
    if (objectArrow) objectArrow->SetActive(false);
}

// Leaves the doctor free to steer, with no focus and no bed: -1 fails validBed, so the treatment
// code ignores it. The stick fields and the camera velocity are not touched.
void WomanMyselfCode::resetState() {
    active = true;
    focus = false;
    focus_type = 0;
    focus_wait = 0.0f;
    focus_step = 0;
    ope = false;
    ope_index = -1;
}

// The focus runs before the camera, so the frame on which a wait reaches zero already moves the
// camera, and a focus that ends here lets the same frame steer. Treatment does not depend on
// `active` and goes on during a focus.
void WomanMyselfCode::Update() {
    updateFocus();
    updateCameraPosition();
    updateArrow();
    updateOpe();
    if (active) updateSteering();
}

// ---- steering ------------------------------------------------------------------------------

glm::vec3 WomanMyselfCode::worldPoint(glm::vec2 screen) const {
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, STICK_Z})
                  : glm::vec3(screen, STICK_Z);
}

// Measures the drag from where the finger went down and turns it into heading, walking speed and
// animation. The heading is stored, while frame_length_ starts at zero each frame and holds the
// current deflection.
void WomanMyselfCode::updateSteering() {
    const glm::vec3 pointer = Input::mousePosition();
    const bool released = Input::GetMouseButtonUp(0);
    frame_length_ = 0.0f;
    if (Input::GetMouseButtonDown(0)) {
        input_touch = true;
        input_down_x = static_cast<int>(pointer.x);
        input_down_y = static_cast<int>(pointer.y);
        const glm::vec3 w = worldPoint({pointer.x, pointer.y});
        input_world_down_x = w.x;
        input_world_down_y = w.y;
    }
    if (Input::GetMouseButton(0)) {
        input_now_x = static_cast<int>(pointer.x);
        input_now_y = static_cast<int>(pointer.y);
        const glm::vec3 w = worldPoint({pointer.x, pointer.y});
        input_world_now_x = w.x;
        input_world_now_y = w.y;
        // Down minus now, so the vector points against the drag, and each axis is scaled by its
        // own screen side. On a 1080 x 1920 screen a drag 120 pixels up gives d = (0, -1): full
        // deflection, an angle of 180 degrees, and below a walk along +z.
        const glm::vec2 d{static_cast<float>(input_down_x - input_now_x) /
                              static_cast<float>(engine::Screen::width) * STICK_SCREEN_DIVISIONS,
                          static_cast<float>(input_down_y - input_now_y) /
                              static_cast<float>(engine::Screen::height) * STICK_SCREEN_DIVISIONS};
        frame_length_ = glm::length(d);
        // Smaller drags leave the last heading alone. Once input_flag is set it stays set until
        // release, so a finger drawn back near its starting point keeps walking that way, only
        // slower.
        if (frame_length_ >= STICK_STEER_MIN) {
            input_distance = frame_length_;
            input_vector = d;
            input_flag = true;
            input_kakudo = static_cast<int>(std::atan2(d.x, d.y) * 57.29578f);
            // atan2 returns -180 to 180; a drag to the right gives d = (-1, 0), hence -90, stored
            // as 270.
            if (input_kakudo < 0) input_kakudo += 360;
        }
    }
    // Comes after the drag is read, so a release wins over whatever the same frame measured.
    if (released) {
        input_touch = false;
        input_flag = false;
    }

    glm::vec3 move{0.0f};
    const float speed = mySpeed();
    if (!released && input_flag) {
        crossFadeOnce(ope ? "WALKING_MASK_OPE" : "WALKING");
        if (GameObject* angle = gameObject().FindChild("angle")) {
            const glm::vec3 e = angle->transform().localEulerAngles();
            angle->transform().setLocalEulerAngles({e.x, static_cast<float>(input_kakudo), e.z});
        }
        // Both signs are flipped to undo the reversed drag vector: dragging right walks along +x,
        // dragging up along +z.
        glm::vec3 direction{-input_vector.x, 0.0f, -input_vector.y};
        const float length = glm::length(direction);
        direction = length < 0.00001f ? glm::vec3(0.0f) : direction / length;
        // Deflection sets the pace up to 1 and is capped there: 0.5 walks at half of mySpeed, 1.6
        // no faster than 1.
        const float m = std::min(frame_length_, 1.0f);
        move = direction * m * speed * Time::deltaTime;
        // Playback follows the pace but has a floor, so a slow walk does not nearly freeze the
        // legs: deflection 0.1 at speed 3 gives 0.3, raised to 0.5.
        if (engine::Animator* a = animator()) a->speed = std::max(m * speed, MIN_ANIMATOR_SPEED);
    } else {
        crossFadeOnce(ope ? "IDLE_MASK_OPE" : "IDLE");
        if (engine::Animator* a = animator()) a->speed = speed;
    }
    // The downward part is applied on standing frames too, which keeps the figure pressed to the
    // ground.
    if (playerController)
        playerController->Move(move + glm::vec3(0.0f, -FALL_SPEED * Time::deltaTime, 0.0f));
    updateStick();
}

// Draws the stick where the finger landed, with the knob under the finger but at most
// STICK_KNOB_RADIUS away. This limits the picture alone; the steering uses the screen distance
// from updateSteering.
void WomanMyselfCode::updateStick() {
    if (!input_touch) {
        show(objectController, false);
        return;
    }
    show(objectController, true);
    const glm::vec3 base{input_world_down_x, input_world_down_y, STICK_Z};
    glm::vec3 knob{input_world_now_x, input_world_now_y, STICK_Z};
    const glm::vec3 reach = knob - base;
    // A reach of (3, 4, 0) has length 5 and is shortened to (0.432, 0.576, 0). Normalizing is well
    // defined here because the length is already known to exceed the radius.
    if (glm::length(reach) > STICK_KNOB_RADIUS)
        knob = base + glm::normalize(reach) * STICK_KNOB_RADIUS;
    if (objectController) objectController->transform().setPosition(base);
    if (objectControllerIn) objectControllerIn->transform().setPosition(knob);
}

// Upgrade row 1 at the current level. Without dataCode the speed is 0: no walking, and a standing
// figure whose animator is stopped.
float WomanMyselfCode::mySpeed() const {
    if (!dataCode) return 0.0f;
    return dataCode->getDataIdleUpgrade_Param(1, mainCode ? mainCode->data_idle_myself_speed : 0);
}

// ---- camera focus ------------------------------------------------------------------------------

void WomanMyselfCode::startFocus(int type, int num, float wait, glm::vec3 vec) {
    active = false;
    focus = true;
    focus_type = type;
    focus_wait = wait;
    focus_step = num;
    // A finger held into the focus must not steer once control comes back.
    input_touch = false;
    input_flag = false;
    show(objectController, false);
    crossFadeOnce("IDLE");
    vecCameraPositionTarget = vec;
    // At step 1 the office and first-bed focuses also play a camera clip, delayed by the same wait
    // as the camera's travel so that both begin together. Other types skip it. IdleCode's
    // action_flag is cleared for every type except FOCUS_FIRST_BED, whose way back clears it
    // through FOCUS_RETURN.
    if (num == 1) {
        if (type == FOCUS_OFFICE || type == FOCUS_FIRST_BED) {
            StartCoroutine("invokeCamUp", lateCamUp(wait));
        } else {
            if (idleCode) idleCode->action_flag = false;
            return;
        }
    }
    if (type != FOCUS_FIRST_BED && idleCode) idleCode->action_flag = false;
}

// Hands control back and sets action_flag again, whatever it was before the focus began.
void WomanMyselfCode::endFocus() {
    active = true;
    focus = false;
    focus_type = 0;
    focus_wait = 0.0f;
    focus_step = 0;
    if (idleCode) idleCode->action_flag = true;
}

engine::Coroutine WomanMyselfCode::lateCamUp(float wait) {
    co_await engine::WaitForSeconds(wait);
    invokeCamUp();
}

void WomanMyselfCode::invokeCamUp() {
    playCameraClip("anim_main_camera_x_50to20");
}

void WomanMyselfCode::invokeCamDown() {
    playCameraClip("anim_main_camera_x_20to50");
}

void WomanMyselfCode::playCameraClip(const std::string& name) {
    if (auto* clips = objectCamera ? objectCamera->GetComponent<engine::Animation>() : nullptr)
        clips->Play(name);
}

void WomanMyselfCode::updateCameraPosition() {
    // The exact comparison with zero works because updateFocus clamps the countdown to 0.0f. A
    // wait passed to startFocus must therefore not be negative.
    if (!focus || focus_wait != 0.0f || !objectCamera) return;
    engine::Transform& cam = objectCamera->transform();
    // The smoothing time is 30 frame lengths, so it varies with the frame rate: 0.5 s at 60 frames
    // per second, 1 s at 30.
    cam.setPosition(engine::Mathf::SmoothDamp(cam.position(), vecCameraPositionTarget,
                                              velocity_for_camera_position, 30.0f * Time::deltaTime,
                                              engine::Mathf::Infinity, Time::deltaTime));
}

// Step 1 travels to the target, steps 2, 4 and 5 start the way back once the wait is over, and
// step 9 travels back and ends the focus. The office focus runs 1, then 5 after a 3 s look, then
// 9, then endFocus.
void WomanMyselfCode::updateFocus() {
    if (!focus) return;
    if (focus_wait > 0.0f) {
        focus_wait = std::max(0.0f, focus_wait - Time::deltaTime);
        return;
    }
    const bool arrived = objectCamera && glm::distance(objectCamera->transform().position(),
                                                       vecCameraPositionTarget) < FOCUS_ARRIVE;
    switch (focus_step) {
        case 1:
            if (arrived) arriveFocus();
            break;
        case 2:
            returnFocus();
            break;
        case 4:
        case 5:
            returnFocus();
            invokeCamDown();
            break;
        case 9:
            if (arrived) {
                // SmoothDamp only comes close, so the last bit, under FOCUS_ARRIVE, is closed by a
                // jump. `arrived` also guarantees that objectCamera is set here and in
                // arriveFocus.
                objectCamera->transform().setPosition(vecCameraPositionTarget);
                endFocus();
            }
            break;
        default:
            break;
    }
}

void WomanMyselfCode::arriveFocus() {
    objectCamera->transform().setPosition(vecCameraPositionTarget);
    // Speed left over from the approach would otherwise carry the camera past the target during or
    // after the pause.
    velocity_for_camera_position = glm::vec3(0.0f);
    switch (focus_type) {
        case FOCUS_OFFICE:
            focus_wait = 3.0f;
            focus_step = 5;
            if (idleCode) idleCode->openOffice();
            break;
        case FOCUS_FIRST_BED:
            focus_wait = 1.0f;
            focus_step = 4;
            if (idleCode) idleCode->add_customer_active = true;
            break;
        case FOCUS_TUTORIAL:
            focus_wait = 0.0f;
            focus_step = 2;
            break;
        case FOCUS_FLOOR0_DONE:
            focus_wait = 2.0f;
            focus_step = 2;
            break;
        default:
            break;  // an unknown focus stays where it looks
    }
}

// CamPos is a child of the figure, which does not steer while `active` is false, so one reading of
// its position serves for the whole way back.
void WomanMyselfCode::returnFocus() {
    GameObject* rest = gameObject().FindChild("CamPos");
    startFocus(FOCUS_RETURN, 9, 0.0f, rest ? rest->transform().position() : glm::vec3(0.0f));
}

// ---- arrow
// ---------------------------------------------------------------------------------------

void WomanMyselfCode::setArrow(bool flag) {
    // Compares first, so calling it every frame switches the object on changes alone.
    if (objectArrow && objectArrow->activeSelf() != flag) objectArrow->SetActive(flag);
}

void WomanMyselfCode::updateArrow() {
    GameObject* zone = idleCode ? idleCode->objectOfficeZone : nullptr;
    if (!zone || !idleCode->open_office_look) {
        setArrow(false);
        return;
    }
    const glm::vec3 me = transform().position();
    const glm::vec3 office = zone->transform().position();
    const bool far = glm::distance(me, office) >= ARROW_SHOW_DISTANCE;
    setArrow(far);
    if (!far || !objectArrow) return;
    // Float beside the figure on the office side, pointing there.
    glm::vec3 way{office.x - me.x, 0.0f, office.z - me.z};
    if (glm::length(way) < 0.00001f) return;
    way = glm::normalize(way);
    // Takes the arrow's present height and adds it back below, so its world height stays as
    // placed. With the figure at the origin and the office at (6, 0, 8), `way` is (0.6, 0, 0.8)
    // and the arrow floats at x 0.78, z 1.04.
    const float height = objectArrow->transform().position().y - me.y;
    objectArrow->transform().setPosition(me + way * ARROW_RADIUS + glm::vec3(0.0f, height, 0.0f));
    objectArrow->transform().setRotation(engine::Quaternion::LookRotation(way));
}

// ---- treating ----------------------------------------------------------------------------------

void WomanMyselfCode::setOpe(bool flag, int index) {
    // When stopping, the index is ignored: the bed left is the one remembered in ope_index.
    if (flag)
        startTreating(index);
    else
        stopTreating();
}

// One bed at a time: a second start is ignored until stopTreating has run, and so is a bed whose
// timer is already full. Customers at the bed stop waiting and get a full angry time again.
void WomanMyselfCode::startTreating(int index) {
    if (ope || !validBed(index)) return;
    if (idleCode->bed_timer[static_cast<std::size_t>(index)] >= IdleCode::BED_TIMER_DONE) return;
    lookAt(bedChild(index, "Look"));
    for (WomanIdleAgentCode* customer : customersOf(index)) {
        customer->ope_wait = false;
        customer->ope_wait_timer = angryTime();
    }
    show(bedChild(index, "Angry"), false);
    show(bedChild(index, "Ope"), true);
    if (auto* particles = particlesOf(bedChild(index, "prefabShampoo"))) particles->Play(true);
    ope = true;
    ope_index = index;
}

void WomanMyselfCode::stopTreating() {
    if (!ope) return;
    const int index = ope_index;
    lookAt(gameObject().FindChild("angle/Look"));
    if (validBed(index)) {
        const auto bed = static_cast<std::size_t>(index);
        int& finish = idleCode->bed_finish[bed];
        // The gauge is hidden only for an unfinished treatment; after completion it stays, so the
        // finish animation started by updateOpe is not cut off.
        if (finish == 0) show(bedChild(index, "Ope"), false);
        if (auto* particles = particlesOf(bedChild(index, "prefabShampoo")))
            particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        // bed_finish goes from 0 to 1 when the timer fills, and to 2 when the doctor then leaves.
        if (finish == 1) finish = 2;
        const bool done = idleCode->bed_timer[bed] >= IdleCode::BED_TIMER_DONE;
        for (WomanIdleAgentCode* customer : customersOf(index)) {
            // A finished customer is sent on her way; an unfinished one waits again with a fresh
            // angry time. The bed's timer is not reset here, so a later start resumes where this
            // one stopped.
            if (done) {
                customer->setAction(1);
            } else {
                customer->ope_wait = true;
                customer->ope_wait_timer = angryTime();
            }
        }
    }
    ope = false;
    ope_index = -1;
}

void WomanMyselfCode::updateOpe() {
    if (!ope || !validBed(ope_index)) return;
    const auto bed = static_cast<std::size_t>(ope_index);
    float& progress = idleCode->bed_timer[bed];
    // Drawn before this frame's progress is added, so the gauge trails by one frame and shows full
    // on the frame after completion.
    setFill(bedChild(ope_index, "Ope/icon_ope_gage"), progress / IdleCode::BED_TIMER_DONE);
    const float speed = dataCode ? dataCode->getDataIdleUpgrade_Param(
                                       3, mainCode ? mainCode->data_idle_ope_speed : 0)
                                 : 0.0f;
    progress += Time::deltaTime * speed;
    if (progress < IdleCode::BED_TIMER_DONE) {
        if (mainCode && mainCode->utilityCode) mainCode->utilityCode->playVib(mainCode->data_vib);
        return;
    }
    progress = IdleCode::BED_TIMER_DONE;
    int& finish = idleCode->bed_finish[bed];
    // The timer stays full while the doctor remains at the bed, so this check lets the finish
    // animation start just once.
    if (finish != 0) return;
    finish = 1;
    if (mainCode && mainCode->utilityCode)
        mainCode->utilityCode->setAnimation(bedChild(ope_index, "Ope"),
                                            "anim_icon_ope_gage_finish");
}

// ---- helpers
// ---------------------------------------------------------------------------------------

void WomanMyselfCode::crossFadeOnce(const std::string& name) {
    if (MOTION == name) return;
    MOTION = name;
    if (mainCode && mainCode->utilityCode) mainCode->utilityCode->crossFade(objectWoman, name);
}

engine::Animator* WomanMyselfCode::animator() const {
    return objectWoman ? objectWoman->GetComponent<engine::Animator>() : nullptr;
}

void WomanMyselfCode::lookAt(GameObject* go) {
    if (auto* look = objectWoman ? objectWoman->GetComponent<LookAtSmoothXZCode>() : nullptr)
        look->lookTransform = go ? &go->transform() : nullptr;
}

// Checks idleCode and both arrays, so callers may then index bed_timer and bed_finish directly.
// objectBed is not covered; bedChild checks that one itself.
bool WomanMyselfCode::validBed(int index) const {
    return idleCode && index >= 0 && index < static_cast<int>(idleCode->bed_timer.size()) &&
           index < static_cast<int>(idleCode->bed_finish.size());
}

GameObject* WomanMyselfCode::bedChild(int index, const char* path) const {
    if (!idleCode || index < 0 || index >= static_cast<int>(idleCode->objectBed.size()))
        return nullptr;
    GameObject* bed = idleCode->objectBed[static_cast<std::size_t>(index)];
    return bed ? bed->FindChild(path) : nullptr;
}

// Matches on the customer's own index as well as TYPE, since hired doctors carry the same
// component. Destroyed objects can still be in the list and are passed over.
std::vector<WomanIdleAgentCode*> WomanMyselfCode::customersOf(int index) const {
    std::vector<WomanIdleAgentCode*> out;
    if (!idleCode) return out;
    for (GameObject* go : idleCode->objectWoman) {
        auto* person = go && !go->isDestroyed() ? go->GetComponent<WomanIdleAgentCode>() : nullptr;
        if (person && person->TYPE == "CUSTOMER" && person->index == index) out.push_back(person);
    }
    return out;
}

float WomanMyselfCode::angryTime() const {
    return dataCode ? dataCode->getDataIdleInfo_CustomerAngryTime() : 0.0f;
}

}  // namespace game
