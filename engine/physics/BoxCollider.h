#pragma once
// A box in the object's local space (scaled and turned with the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] std::optional<WorldBox> worldBox() const override;

  protected:
    [[nodiscard]] ShapeInputs shapeInputs() const override;
    bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
