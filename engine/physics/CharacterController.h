#pragma once
// A walking capsule moved by code. Move() applies the motion, then pushes the
// capsule out of the solid (non-trigger) colliders it overlaps, so floors hold
// it up and walls stop it; isGrounded tells whether something below held it
// on the last move. It is also a collider for contacts (zones react to it).
#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : int {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

class CharacterController : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;

    CollisionFlags Move(glm::vec3 motion);
    // Moves at speed (units per second) over Time::deltaTime with gravity added; returns
    // isGrounded.
    bool SimpleMove(glm::vec3 speed);

    [[nodiscard]] bool isGrounded() const { return grounded_; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] std::optional<WorldCapsule> worldCapsule() const override;

  protected:
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

  private:
    bool depenetrate(CollisionFlags& flags);
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionNone;
    glm::vec3 velocity_{0.0f};
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
