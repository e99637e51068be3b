#pragma once
// A coin from a collected pile: waits its turn, jumps up with a clink and
// flies to the money target, where it vanishes. Decoration only: the money
// itself arrives through the controller.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class MainCode;

class AirMoneyCode : public engine::Component {
  public:
    static constexpr float FLY_SPEED = 16.0f;
    static constexpr float ARRIVE_DISTANCE = 1.0f;
    static constexpr float RISE_TIME = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void invokeUp();
    void invokeAir();

    MainCode* mainCode = nullptr;
    engine::ObjectHandle objectAirMoneyTarget;  // set by the creator
    glm::vec3 velocity_for_position{0.0f};
    float timer = 0.0f;
    bool air = false;

  private:
    engine::Coroutine later(float delay, void (AirMoneyCode::*step)());
};

}  // namespace game
