#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

WorldCapsule CapsuleCollider::toWorld(const Transform& t, glm::vec3 center, float radius,
                                      float height, int direction) {
    direction = std::clamp(direction, 0, 2);
    glm::vec3 s = glm::abs(t.lossyScale());
    float axisScale = s[direction];
    float radial = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
    float r = std::abs(radius) * radial;
    float halfSegment = std::max(0.0f, std::abs(height) * axisScale * 0.5f - r);
    glm::vec3 localAxis(0.0f);
    localAxis[direction] = 1.0f;
    glm::vec3 axis = t.rotation() * localAxis;
    glm::vec3 c = t.TransformPoint(center);
    return {c - axis * halfSegment, c + axis * halfSegment, r};
}

std::optional<WorldCapsule> CapsuleCollider::worldCapsule() const {
    return toWorld(transform(), center, radius, height, direction);
}

Bounds CapsuleCollider::bounds() const {
    WorldCapsule c = *worldCapsule();
    return Bounds::fromMinMax(glm::min(c.a, c.b) - glm::vec3(c.radius),
                              glm::max(c.a, c.b) + glm::vec3(c.radius));
}

bool CapsuleCollider::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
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
