#pragma once
// A moving body: on each fixed step a body that is not kinematic gains gravity
// and its pending forces, loses drag and moves by its velocity (in world
// space). Bodies do not collide with one another; they exist for falling
// pieces and as the owners of trigger contacts.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // radians per second, world axes

    // Ignored on a kinematic body. Force and Acceleration act over the next fixed
    // step; Impulse and VelocityChange change the velocity at once.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    [[nodiscard]] glm::vec3 position() const;
    void MovePosition(glm::vec3 world);

    void Awake() override;
    void OnDestroy() override;

    // One fixed step of dt seconds (the physics world calls it).
    void integrate(float dt);

  private:
    friend class PhysicsWorld;
    glm::vec3 pendingAcceleration_{0.0f};
    bool registered_ = false;
};

}  // namespace engine
