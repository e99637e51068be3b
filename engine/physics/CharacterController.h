#pragma once
// A walking capsule moved by code. Move() applies the motion in short steps,
// pushing the capsule out of the solid (non-trigger) colliders it overlaps
// after each, so floors and ramps hold it up and walls stop it, however long
// the motion: it slides along a wall and never passes through one, nor through
// a thin box. isGrounded tells whether something below held it on the last move. It is also a
// collider for contacts (zones react to it).
#include <vector>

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
    [[nodiscard]] ShapeInputs shapeInputs() const override;
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

  private:
    // A solid collider near the motion, with its shape in the world as the move
    // began: nothing else moves while the capsule does.
    struct Obstacle {
        const Collider* collider;
        Bounds box;
        std::optional<WorldBox> worldBox;
        std::optional<WorldCapsule> capsule;
    };
    void findObstaclesAlong(glm::vec3 motion);
    bool depenetrate(CollisionFlags& flags);
    std::vector<Obstacle> obstacles_;  // kept between moves, so moving allocates nothing
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionNone;
    glm::vec3 velocity_{0.0f};
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
