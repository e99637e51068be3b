#pragma once
// A capsule along a local axis (direction 0 = X, 1 = Y, 2 = Z); height is the
// full length including the caps.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] std::optional<WorldCapsule> worldCapsule() const override;

    // The world capsule of a local capsule on a transform (shared with CharacterController).
    [[nodiscard]] static WorldCapsule toWorld(const Transform& t, glm::vec3 center, float radius,
                                              float height, int direction);

  protected:
    [[nodiscard]] ShapeInputs shapeInputs() const override;
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
