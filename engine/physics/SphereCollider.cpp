/*
 * A sphere enters the shape tests as a capsule whose two ends coincide, so its bounds and ray
 * casts both start from worldCapsule().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::ShapeInputs SphereCollider::shapeInputs() const {
    return {{center.x, center.y, center.z, radius}, 0};
}

std::optional<WorldCapsule> SphereCollider::worldCapsule() const {
    const Transform& t = transform();
    glm::vec3 s = glm::abs(t.lossyScale());
    glm::vec3 c = t.TransformPoint(center);
    // The largest axis scale applies, so uneven scaling still gives a sphere: radius 0.5 at scale
    // (1, -3, 2) becomes 1.5. Taking absolute values keeps the radius from going negative.
    return WorldCapsule{c, c, std::abs(radius) * std::max({s.x, s.y, s.z})};
}

Bounds SphereCollider::bounds() const {
    WorldCapsule c = *worldCapsule();
    return Bounds(c.a, glm::vec3(c.radius * 2.0f));
}

bool SphereCollider::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    float t = 0.0f;
    glm::vec3 n;
    if (!ShapeTests::rayCapsule(ray.origin, ray.direction, *worldCapsule(), t, n)) return false;
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = n;
    return true;
}

}  // namespace engine
