/*
 * Each frame casts a ray from the tool's handle and turns the hit on the face into a brush
 * position, hit markers and a cursor. While painting is active, the brush step runs first and
 * feeds the selected canvas; the cursor step then casts the ray again. Drag calls move the handle
 * between frames, and the last handle position that hit the face is kept so that a release can
 * return there.
 */
#include "game/facepainters/FaceTexturePainterCode.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Ray.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

namespace {
// One bit for each kind of warning, so that warnOnce can remember them all in a single number.
enum Warning : std::uint32_t {
    kIndexOutOfRange = 1u << 0,
    kEmptySlot = 1u << 1,
    kNoPaintCamera = 1u << 2,
};
constexpr float kDefaultPaintHalfSize = 0.5f;
}  // namespace

void FaceTexturePainterCode::Update() {
    // The canvas is looked up only while active, so an idle tool logs no warning about its slot.
    if (active) brushFrame(selectedCanvas());
    UpdateBrushCursor();
}

// The brush follows the tool while the button is held and the ray is on the
// face; leaving the face or lifting the finger ends the stroke, and every
// release scores the canvas.
void FaceTexturePainterCode::brushFrame(EraseCode* canvas) {
    if (engine::Input::GetMouseButton(0)) {
        // The ray is cast even without a canvas, so the hit markers still follow the tool when the
        // slot is empty.
        const bool on_face = DoAction();
        if (canvas) {
            if (on_face) {
                canvas->callUpdate(uv_world_pos);
            } else {
                canvas->callReset();
            }
        }
    } else if (canvas) {
        canvas->callReset();
    }
    if (engine::Input::GetMouseButtonUp(0) && canvas) {
        if (ERASE_INDEX == 1 || ERASE_INDEX == 4) {
            canvas->checkCurrentScoreForUseSuccess();
        } else {
            canvas->checkCurrentScore();
        }
    }
}

// Stores the position only on a hit; after a miss uv_world_pos still holds the last point on the
// face.
bool FaceTexturePainterCode::DoAction() {
    glm::vec3 uv{0.0f};
    if (!HitTestUVPosition(uv)) return false;
    uv_world_pos = {uv.x, uv.y};
    return true;
}

bool FaceTexturePainterCode::HitTestUVPosition(glm::vec3& uvWorldPosition) {
    if (!objectHandle) return false;
    engine::Transform& handle = objectHandle->transform();
    // The ray normalises the axis; one too short to normalise hits nothing.
    const engine::Ray ray(handle.position(), handle.forward());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength)) {
        // The angle marker takes its rotation on a miss too, so it keeps turning with the tool off
        // the face.
        copyAngleRotation();
        hit_status = false;
        return false;
    }
    // Only a mesh collider with a mesh is accepted as the face; other colliders in the way count
    // as no hit.
    const auto* mesh = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    if (!mesh || !mesh->sharedMesh()) return false;
    const float s = paintHalfSize();
    // Moves the origin from the texture's corner by the half size. With 0.5, the coordinate (0.75,
    // 0.5) becomes (0.25, 0), and the texture's middle becomes (0, 0).
    uvWorldPosition = {hit.textureCoord.x - s, hit.textureCoord.y - s, 0.0f};
    if (objectHit) objectHit->transform().setPosition(hit.point);
    if (objectHitAngle) objectHitAngle->transform().setPosition(hit.point);
    // Kept in the handle's local space, because updateHandleOffset writes it back to
    // localPosition.
    hit_moved_handle_pos = {handle.localPosition.x, handle.localPosition.y};
    hit_normal = hit.normal;
    hit_status = true;
    copyAngleRotation();
    return true;
}

void FaceTexturePainterCode::UpdateBrushCursor() {
    glm::vec3 at{0.0f};
    // Cast before the cursor check, since the hit test also places the markers and sets
    // hit_status, which are needed without a cursor.
    const bool hit = HitTestUVPosition(at);
    if (!brushCursor) return;
    if (hit && cursor) {
        const glm::vec3 base =
            brushContainer ? brushContainer->transform().position() : glm::vec3(0.0f);
        brushCursor->SetActive(true);
        brushCursor->transform().setPosition(glm::vec3(at.x, at.y, 0.0f) + base);
    } else {
        brushCursor->SetActive(false);
    }
}

void FaceTexturePainterCode::resetCanvas() {
    if (EraseCode* canvas = selectedCanvas()) canvas->ResetCanvas();
}

void FaceTexturePainterCode::setOffset(float x, float y) {
    handle_offset = {x, y};
    if (!objectHandle) return;
    glm::vec3& p = objectHandle->transform().localPosition;
    p = {x, y, p.z};
}

void FaceTexturePainterCode::updateHandle(float x, float y, float scale) {
    if (!objectHandle) return;
    glm::vec3& p = objectHandle->transform().localPosition;
    // The drag is added to the rest position, not to the current one, so repeated calls do not
    // pile up. A drag of 100 at scale 0.01 from rest 0.5 gives 1.5. Depth stays as it was.
    p = {x * scale + handle_offset.x, y * scale + handle_offset.y, p.z};
}

// At release the handle stays where it was dragged (free_move) or goes back to
// the last place where its ray reached the face; the next drag starts there.
void FaceTexturePainterCode::updateHandleOffset(float x, float y, float scale) {
    if (!objectHandle) return;
    glm::vec3& p = objectHandle->transform().localPosition;
    if (free_move) {
        p = {x * scale + handle_offset.x, y * scale + handle_offset.y, p.z};
    } else {
        p = {hit_moved_handle_pos.x, hit_moved_handle_pos.y, p.z};
    }
    handle_offset = {p.x, p.y};
}

EraseCode* FaceTexturePainterCode::selectedCanvas() {
    // Must come before the array access below, as ERASE_INDEX is public and can be set to any
    // number.
    if (ERASE_INDEX < 0 || ERASE_INDEX >= kCanvasSlots) {
        warnOnce(kIndexOutOfRange, "erase index out of range; brush off");
        return nullptr;
    }
    EraseCode* canvas = eraseCode[static_cast<std::size_t>(ERASE_INDEX)];
    if (!canvas) warnOnce(kEmptySlot, "selected erase canvas slot is empty; brush off");
    return canvas;
}

void FaceTexturePainterCode::copyAngleRotation() {
    if (!objectHitAngle) return;
    if (engine::GameObject* angle = engine::GameObject::Find("Angle")) {
        objectHitAngle->transform().localRotation = angle->transform().localRotation;
    }
}

float FaceTexturePainterCode::paintHalfSize() {
    if (paintCamera) return paintCamera->orthographicSize;
    warnOnce(kNoPaintCamera, "no paint camera; canvas half size 0.5");
    return kDefaultPaintHalfSize;
}

void FaceTexturePainterCode::warnOnce(std::uint32_t which, const char* text) {
    // A bit already set means the text was logged before. After warnings 1 and 2 the mask is 3,
    // and both stay silent for this component's life.
    if ((warned_ & which) != 0) return;
    warned_ |= which;
    engine::Debug::LogWarning(fmt::format("### FaceTexturePainterCode: {}", text));
}

}  // namespace game
