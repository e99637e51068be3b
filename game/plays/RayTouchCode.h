#pragma once
// Turns the player's finger into a drag on the invisible touch plane (the
// collider named "Touch"): whether the finger is down, the tool handle moved
// by the drag through the face painter, and the vertical drag for the nose play.
#include <array>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"

namespace game {

class RayTouchCode : public engine::Component {
  public:
    static constexpr int INPUT_NULL = 0;
    static constexpr int INPUT_DOWN = 1000;
    static constexpr int INPUT_DOWNING = 2000;
    static constexpr int INPUT_UP = 3000;
    // The handle moves this far per unit of drag on the plane.
    static constexpr float kHandleScale = 0.025f;

    void Start() override;
    void Update() override;

    FaceTexturePainterCode* faceTexturePainterCode = nullptr;
    std::array<EraseCode*, 5> eraseCode{};
    engine::Camera* camera = nullptr;
    engine::ObjectHandle objectTouchDown;
    engine::ObjectHandle objectTouchMark;
    engine::ObjectHandle objectTouchLate;
    glm::vec3 velocity_for_late_position{0.0f};
    bool active = true;
    int status = INPUT_NULL;
    float distance = 1000.0f;
    bool touch_down = false;
    float sabun = 0.0f;

    void checkRay(int type);
    void updateLate();
    void checkSabun();

  private:
    // The touch plane point under the pointer, if the plane is the first thing the ray meets.
    [[nodiscard]] bool touchPlanePoint(glm::vec3& point) const;
    void dragStep(glm::vec3 point);
    [[nodiscard]] glm::vec2 drag() const;
    void release();
};

}  // namespace game
