/*
 * Answers world-space questions about a box kept as a centre and size in the object's local space:
 * its enclosing bounds, its oriented form for contact tests, and where a ray enters it. Each
 * answer is worked out afresh from the transform; shapeInputs names the fields whose change makes
 * the base class redo its stored copy.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Collider::ShapeInputs BoxCollider::shapeInputs() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z}, 0};
}

Bounds BoxCollider::bounds() const {
    return Bounds(center, size).transformed(transform().localToWorldMatrix());
}

std::optional<WorldBox> BoxCollider::worldBox() const {
    const Transform& t = transform();
    WorldBox box;
    box.center = t.TransformPoint(center);
    box.axes = glm::mat3_cast(t.rotation());
    // A negative size or a mirrored scale still gives a positive half extent: size 2 at scale -3
    // gives 3.
    box.half = glm::abs(size * t.lossyScale()) * 0.5f;
    return box;
}

// Slab test in the box's own space; the local direction is not renormalised, so
// the ray parameter stays the world distance.
bool BoxCollider::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 mn = center - glm::abs(size) * 0.5f, mx = center + glm::abs(size) * 0.5f;
    float t0 = -INFINITY, t1 = INFINITY;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Dividing by a direction this small would blow up, so a ray parallel to the slab only has
        // to start between its faces.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o[i]) / d[i], b = (mx[i] - o[i]) / d[i];
        float enterSign = -1.0f;
        // A ray running towards negative enters by the max face, so the distances swap and the
        // normal points along the positive axis.
        if (a > b) {
            std::swap(a, b);
            enterSign = 1.0f;
        }
        if (a > t0) {
            t0 = a;
            axis = i;
            sign = enterSign;
        }
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Starting inside (t0 < 0) is not a hit, as with the other solid shapes.
    if (axis < 0 || t0 < 0.0f || t0 > maxDistance) return false;
    glm::vec3 localNormal(0.0f);
    localNormal[axis] = sign;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scale.
    glm::vec3 n = glm::transpose(glm::inverse(glm::mat3(toWorld))) * localNormal;
    hit.distance = t0;
    hit.point = ray.GetPoint(t0);
    hit.normal = glm::normalize(n);
    return true;
}

}  // namespace engine
