#pragma once
// Connects the tool to the face: a ray from the tool's handle along its
// forward axis finds the face mesh and its texture coordinate, which drives
// the brush of the selected erase canvas, places the hit markers the plays
// use and the optional brush cursor. Also keeps the handle's rest position,
// which the touch drag moves.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/facepainters/EraseCode.h"

namespace game {

class FaceTexturePainterCode : public engine::Component {
  public:
    static constexpr int kCanvasSlots = 5;
    static constexpr float kRayLength = 10.0f;

    void Update() override;

    std::array<EraseCode*, kCanvasSlots> eraseCode{};
    int ERASE_INDEX = 0;
    engine::ObjectHandle objectHandle;
    engine::ObjectHandle objectHit;
    engine::ObjectHandle objectHitAngle;
    engine::ObjectHandle brushCursor;
    engine::ObjectHandle brushContainer;
    engine::Camera* paintCamera = nullptr;
    bool active = false;
    bool cursor = false;
    bool free_move = false;
    glm::vec2 uv_world_pos{0.0f};
    glm::vec2 handle_offset{0.0f};
    glm::vec2 hit_moved_handle_pos{0.0f};
    glm::vec3 hit_normal{0.0f};
    bool hit_status = false;

    void setActive(bool flag) { active = flag; }
    void setCursor(bool flag) { cursor = flag; }
    void setEraseIndex(int index) { ERASE_INDEX = index; }
    void resetCanvas();
    void setOffset(float x, float y);
    void updateHandle(float x, float y, float scale);
    void updateHandleOffset(float x, float y, float scale);

    bool DoAction();
    void UpdateBrushCursor();
    bool HitTestUVPosition(glm::vec3& uvWorldPosition);

  private:
    // The canvas the brush acts on, or null (logged once) for an empty or unknown slot.
    [[nodiscard]] EraseCode* selectedCanvas();
    void brushFrame(EraseCode* canvas);
    void copyAngleRotation();
    [[nodiscard]] float paintHalfSize();
    void warnOnce(std::uint32_t which, const char* text);

    std::uint32_t warned_ = 0;
};

}  // namespace game
