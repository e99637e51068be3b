#pragma once
// Exact overlap and distance tests between the contact shapes.
#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCapsule.h"

namespace engine {
struct RaycastHit;
}

namespace engine::ShapeTests {

[[nodiscard]] glm::vec3 closestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);
[[nodiscard]] glm::vec3 closestPointOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c);
[[nodiscard]] glm::vec3 closestPointOnBox(glm::vec3 p, const WorldBox& box);
// Closest points between two segments.
void closestSegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                           glm::vec3& c2);
// Closest points between a segment and a triangle / a box (c1 on the segment).
void closestSegmentTriangle(glm::vec3 p, glm::vec3 q, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                            glm::vec3& c1, glm::vec3& c2);
void closestSegmentBox(glm::vec3 p, glm::vec3 q, const WorldBox& box, glm::vec3& c1, glm::vec3& c2);

[[nodiscard]] bool capsuleCapsule(const WorldCapsule& x, const WorldCapsule& y);
[[nodiscard]] bool capsuleBox(const WorldCapsule& x, const WorldBox& box);
[[nodiscard]] bool boxBox(const WorldBox& x, const WorldBox& y);
[[nodiscard]] bool capsuleTriangle(const WorldCapsule& x, glm::vec3 a, glm::vec3 b, glm::vec3 c);
[[nodiscard]] bool boxTriangle(const WorldBox& box, glm::vec3 a, glm::vec3 b, glm::vec3 c);

// Ray (unit direction) against a capsule's surface from outside; t of entry.
bool rayCapsule(glm::vec3 origin, glm::vec3 dir, const WorldCapsule& cap, float& t,
                glm::vec3& normal);
// The collider-facing forms shared by every capsule-shaped collider.
[[nodiscard]] Bounds capsuleBounds(const WorldCapsule& cap);
bool raycastCapsule(const Ray& ray, float maxDistance, const WorldCapsule& cap, RaycastHit& hit);

}  // namespace engine::ShapeTests
