#pragma once
// A sphere at a local centre; the radius scales with the object's largest scale axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] std::optional<WorldCapsule> worldCapsule() const override;

  protected:
    [[nodiscard]] ShapeInputs shapeInputs() const override;
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
