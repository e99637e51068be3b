/*
 * Turns a capsule given by centre, radius, height and axis in local space into a world segment
 * with a radius, and hands that to ShapeTests for bounds and ray casts. Everything goes through
 * toWorld, so all answers agree on one shape.
 */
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
    // The larger cross scale wins, keeping the section round. With scale (1, 2, 3), direction 1,
    // radius 0.5 and height 2, r is 1.5 and halfSegment is 2 - 1.5 = 0.5.
    float radial = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
    float r = std::abs(radius) * radial;
    // A height below the diameter leaves no segment, and the capsule becomes a sphere.
    float halfSegment = std::max(0.0f, std::abs(height) * axisScale * 0.5f - r);
    glm::vec3 localAxis(0.0f);
    localAxis[direction] = 1.0f;
    glm::vec3 axis = t.rotation() * localAxis;
    glm::vec3 c = t.TransformPoint(center);
    return {c - axis * halfSegment, c + axis * halfSegment, r};
}

Collider::ShapeInputs CapsuleCollider::shapeInputs() const {
    return {{center.x, center.y, center.z, radius, height}, static_cast<std::uint64_t>(direction)};
}

std::optional<WorldCapsule> CapsuleCollider::worldCapsule() const {
    return toWorld(transform(), center, radius, height, direction);
}

Bounds CapsuleCollider::bounds() const {
    return ShapeTests::capsuleBounds(*worldCapsule());
}

bool CapsuleCollider::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return ShapeTests::raycastCapsule(ray, maxDistance, *worldCapsule(), hit);
}

}  // namespace engine
