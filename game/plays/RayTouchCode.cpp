/*
 * Translates pointer input into marker positions and handle moves. Update sends press, hold and
 * lift to checkRay, which finds the point on the touch plane, places the down and mark objects and
 * passes their difference to the face painter. touch_down ties the phases together: a press on the
 * plane sets it, holds and lifts are ignored without it, and release clears it. PlayCode reads
 * that flag in its late frame.
 */
#include "game/plays/RayTouchCode.h"

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

using engine::Input;

void RayTouchCode::Start() {
    touch_down = false;
    active = true;
    status = INPUT_NULL;
    distance = 1000.0f;
    sabun = 0.0f;
}

void RayTouchCode::Update() {
    if (!active) return;
    // A finger over a button or window belongs to the user interface. A touch
    // already under way still ends when it is lifted there.
    if (Input::touchCount() > 0 && Input::pointerOverUi()) {
        if (Input::GetMouseButtonUp(0) && touch_down) release();
        return;
    }
    // The three tests are separate, so a press and lift reported in one frame still start and end
    // a touch, in that order.
    if (Input::GetMouseButtonDown(0)) checkRay(INPUT_DOWN);
    if (Input::GetMouseButton(0)) checkRay(INPUT_DOWNING);
    if (Input::GetMouseButtonUp(0)) checkRay(INPUT_UP);
    updateLate();
}

void RayTouchCode::checkRay(int type) {
    glm::vec3 point{0.0f};
    const bool on_plane = touchPlanePoint(point);
    switch (type) {
        case INPUT_DOWN:
            if (!on_plane) return;
            // The down marker moves before dragStep reads it, so the first drag is measured from
            // this press and not from the previous one.
            if (objectTouchDown) objectTouchDown->transform().setPosition(point);
            dragStep(point);
            status = INPUT_DOWN;
            touch_down = true;
            sabun = 0.0f;
            return;
        case INPUT_DOWNING:
            // A hold whose press missed the plane is ignored. A finger that slides off the plane
            // mid-touch leaves the markers and handle where they were.
            if (!on_plane || !touch_down) return;
            dragStep(point);
            status = INPUT_DOWNING;
            checkSabun();
            return;
        case INPUT_UP:
            // The release uses the markers where the last held frame left them,
            // so it does not need the plane: a finger lifted off the plane
            // still ends the touch instead of leaving it held.
            if (!touch_down) return;
            release();
            return;
        default:
            return;
    }
}

void RayTouchCode::updateLate() {
    if (!objectTouchLate || !objectTouchMark) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& late = objectTouchLate->transform();
    // The smoothing time is 2.5 frames, about 0.042 s at 60 frames a second, so the lag follows
    // the frame rate rather than a fixed duration.
    late.setPosition(engine::Mathf::SmoothDamp(
        late.position(), objectTouchMark->transform().position(), velocity_for_late_position,
        2.5f * dt, engine::Mathf::Infinity, dt));
}

void RayTouchCode::checkSabun() {
    if (!objectTouchMark || !objectTouchDown) return;
    // Signed world height difference times 50: a mark 0.1 above the press point gives 5, one below
    // it gives a negative value.
    sabun =
        (objectTouchMark->transform().position().y - objectTouchDown->transform().position().y) *
        50.0f;
}

bool RayTouchCode::touchPlanePoint(glm::vec3& point) const {
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, distance)) return false;
    if (!hit.collider || hit.collider->gameObject().name != "Touch") return false;
    point = hit.point;
    return true;
}

void RayTouchCode::dragStep(glm::vec3 point) {
    if (objectTouchMark) objectTouchMark->transform().setPosition(point);
    const glm::vec2 d = drag();
    if (faceTexturePainterCode) faceTexturePainterCode->updateHandle(d.x, d.y, kHandleScale);
}

glm::vec2 RayTouchCode::drag() const {
    if (!objectTouchMark || !objectTouchDown) return {0.0f, 0.0f};
    // Local positions are subtracted, so the result is a true offset only while both markers share
    // a parent.
    const glm::vec3 mark = objectTouchMark->transform().localPosition;
    const glm::vec3 down = objectTouchDown->transform().localPosition;
    return {mark.x - down.x, mark.y - down.y};
}

void RayTouchCode::release() {
    // The markers are not moved here, so this is the drag of the last dragStep, handed over
    // through updateHandleOffset instead of updateHandle.
    const glm::vec2 d = drag();
    if (faceTexturePainterCode) faceTexturePainterCode->updateHandleOffset(d.x, d.y, kHandleScale);
    touch_down = false;
    status = INPUT_UP;
    sabun = 0.0f;
}

}  // namespace game
