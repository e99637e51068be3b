/*
 * Moves a capsule by first placing it at its target and then resolving overlaps, with no sweep
 * along the path. Move runs depenetrate up to kPushPasses times; each pass asks pushOut for a
 * direction and depth per nearby collider and shifts the transform at once. The push directions
 * become collision flags, from which Move sets the grounded state. SimpleMove reads that state
 * from the previous move to decide whether the fall speed keeps growing.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Leaving one collider can push the capsule into another, as in a corner, so several passes may be
// needed; the limit ends the loop when opposing colliders keep pushing.
constexpr int kPushPasses = 4;

bool isSelfOrBelow(const GameObject& candidate, const GameObject& self) {
    for (const GameObject* o = &candidate; o; o = o->parent())
        if (o == &self) return true;
    return false;
}

// How far and along which direction the capsule must move to stop overlapping
// the collider; false when they do not overlap.
bool pushOut(const WorldCapsule& me, const Collider& other, glm::vec3& normal, float& depth) {
    // mine and theirs become the closest points on the two cores. Contact begins when their
    // distance drops below reach, the sum of the radii.
    glm::vec3 mine, theirs;
    float reach = me.radius;
    if (auto cap = other.worldCapsule()) {
        ShapeTests::closestSegmentSegment(me.a, me.b, cap->a, cap->b, mine, theirs);
        reach += cap->radius;
    } else if (auto box = other.worldBox()) {
        ShapeTests::closestSegmentBox(me.a, me.b, *box, mine, theirs);
        // With no distance between the points there is no direction to take from them, so the
        // box's faces decide.
        if (glm::length(mine - theirs) < 1e-6f) {
            // The core is inside the box: leave through the nearest face.
            glm::vec3 local = mine - box->center;
            float best = INFINITY;
            for (int i = 0; i < 3; ++i) {
                float along = glm::dot(local, box->axes[i]);
                // Distance from the point to the nearer face on this axis. With half 1 and along
                // 0.8 the gap is 0.2, and a radius of 0.5 makes the depth 0.7.
                float gap = box->half[i] - std::abs(along);
                if (gap < best) {
                    best = gap;
                    normal = box->axes[i] * (along >= 0.0f ? 1.0f : -1.0f);
                }
            }
            depth = best + me.radius;
            return true;
        }
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&other)) {
        if (mesh->bvh().empty()) return false;
        const glm::mat4 toWorld = mesh->transform().localToWorldMatrix();
        Bounds around = Bounds::fromMinMax(glm::min(me.a, me.b) - glm::vec3(me.radius),
                                           glm::max(me.a, me.b) + glm::vec3(me.radius));
        float deepest = 0.0f;
        // The tree is in mesh space, so the search box goes there, while the triangles come back
        // to world space, where the radius is valid under any scale.
        mesh->bvh().query(around.transformed(glm::inverse(toWorld)),
                          [&](const MeshBvh::Triangle& t) {
                              glm::vec3 a = glm::vec3(toWorld * glm::vec4(t.a, 1.0f));
                              glm::vec3 b = glm::vec3(toWorld * glm::vec4(t.b, 1.0f));
                              glm::vec3 c = glm::vec3(toWorld * glm::vec4(t.c, 1.0f));
                              glm::vec3 p, q;
                              ShapeTests::closestSegmentTriangle(me.a, me.b, a, b, c, p, q);
                              float d = glm::length(p - q);
                              // Returning true only keeps the query going; this triangle is out of
                              // reach.
                              if (d >= me.radius) return true;
                              glm::vec3 n;
                              if (d > 1e-6f) {
                                  n = (p - q) / d;
                              } else {
                                  // The core crosses the triangle, so the face normal is used,
                                  // turned towards the side where the capsule's midpoint lies.
                                  n = glm::normalize(glm::cross(b - a, c - a));
                                  if (glm::dot(n, (me.a + me.b) * 0.5f - a) < 0.0f) n = -n;
                              }
                              // Only the deepest triangle sets the push; shallower ones are left
                              // to later passes.
                              if (me.radius - d > deepest) {
                                  deepest = me.radius - d;
                                  normal = n;
                              }
                              return true;
                          });
        depth = deepest;
        return deepest > 0.0f;
    } else {
        return false;
    }
    glm::vec3 gap = mine - theirs;
    float d = glm::length(gap);
    if (d >= reach) return false;
    // Shared by capsules and boxes: the normal points from the other shape to this one. Only
    // crossing capsule cores reach the upward fallback.
    normal = d > 1e-6f ? gap / d : glm::vec3(0.0f, 1.0f, 0.0f);
    depth = reach - d;
    return true;
}
}  // namespace

std::optional<WorldCapsule> CharacterController::worldCapsule() const {
    return CapsuleCollider::toWorld(transform(), center, radius, height, 1);
}

Bounds CharacterController::bounds() const {
    return ShapeTests::capsuleBounds(*worldCapsule());
}

bool CharacterController::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return ShapeTests::raycastCapsule(ray, maxDistance, *worldCapsule(), hit);
}

// One pass over the solid colliders near the capsule, pushing it out of each.
bool CharacterController::depenetrate(CollisionFlags& flags) {
    // Without a physics world nothing pushes back, so Move applies the full motion and ends
    // ungrounded.
    PhysicsWorld* world = PhysicsWorld::existing();
    if (!world) return false;
    const float groundCos = std::cos(glm::radians(slopeLimit));
    bool moved = false;
    // Iterates over a copy of the collider list, so the loop doesn't depend on that list staying
    // unchanged.
    for (Collider* other : std::vector<Collider*>(world->colliders())) {
        if (other == this || !other->isLive() || other->isTrigger) continue;
        // Colliders on this object or its descendants would otherwise push their own carrier.
        if (isSelfOrBelow(other->gameObject(), gameObject())) continue;
        // Bounds and capsule are recomputed for each collider because earlier pushes in this pass
        // have moved the transform.
        if (!bounds().Intersects(other->bounds())) continue;
        glm::vec3 normal(0.0f);
        float depth = 0.0f;
        if (!pushOut(*worldCapsule(), *other, normal, depth)) continue;
        transform().setPosition(transform().position() + normal * depth);
        moved = true;
        // At a slope limit of 45 degrees groundCos is about 0.707: a steeper surface counts as a
        // side, and one facing down by as much counts as above.
        int f = normal.y >= groundCos ? CollisionBelow
                                      : (normal.y <= -groundCos ? CollisionAbove : CollisionSides);
        flags = static_cast<CollisionFlags>(flags | f);
    }
    return moved;
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    Transform& t = transform();
    const glm::vec3 start = t.position();
    t.setPosition(start + motion);
    CollisionFlags flags = CollisionNone;
    // Flags add up over the passes; a pass without a push ends the loop early.
    for (int pass = 0; pass < kPushPasses; ++pass)
        if (!depenetrate(flags)) break;
    flags_ = flags;
    grounded_ = (flags & CollisionBelow) != 0;
    // Measured from the distance really covered, pushes included, so walking into a wall lowers
    // it. With a zero deltaTime the old value stays.
    if (Time::deltaTime > 0.0f) velocity_ = (t.position() - start) / Time::deltaTime;
    return flags;
}

bool CharacterController::SimpleMove(glm::vec3 speed) {
    const float dt = Time::deltaTime;
    // Depends on the previous Move. If gravity.y is -10 and dt is 0.1, the first airborne call
    // gives -1 and a drop of 0.1.
    fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + Physics::gravity.y * dt;
    // The vertical part of speed is ignored; only the fall speed moves the capsule up or down.
    Move(glm::vec3(speed.x, 0.0f, speed.z) * dt + glm::vec3(0.0f, fallSpeed_ * dt, 0.0f));
    return grounded_;
}

}  // namespace engine
