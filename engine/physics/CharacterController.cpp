#include "engine/physics/CharacterController.h"

#include <algorithm>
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
constexpr int kPushPasses = 4;
constexpr int kMaxSubSteps = 4096;
constexpr float kMinSubStep = 0.005f;

bool isSelfOrBelow(const GameObject& candidate, const GameObject& self) {
    for (const GameObject* o = &candidate; o; o = o->parent())
        if (o == &self) return true;
    return false;
}

// How far and along which direction the capsule must move to stop overlapping
// the collider; false when they do not overlap.
bool pushOut(const WorldCapsule& me, const Collider& other, const std::optional<WorldCapsule>& cap,
             const std::optional<WorldBox>& box, glm::vec3& normal, float& depth) {
    glm::vec3 mine, theirs;
    float reach = me.radius;
    if (cap) {
        ShapeTests::closestSegmentSegment(me.a, me.b, cap->a, cap->b, mine, theirs);
        reach += cap->radius;
    } else if (box) {
        ShapeTests::closestSegmentBox(me.a, me.b, *box, mine, theirs);
        if (glm::length(mine - theirs) < 1e-6f) {
            // The core is inside the box: leave through the nearest face.
            glm::vec3 local = mine - box->center;
            float best = INFINITY;
            for (int i = 0; i < 3; ++i) {
                float along = glm::dot(local, box->axes[i]);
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
        mesh->bvh().query(around.transformed(glm::inverse(toWorld)),
                          [&](const MeshBvh::Triangle& t) {
                              glm::vec3 a = glm::vec3(toWorld * glm::vec4(t.a, 1.0f));
                              glm::vec3 b = glm::vec3(toWorld * glm::vec4(t.b, 1.0f));
                              glm::vec3 c = glm::vec3(toWorld * glm::vec4(t.c, 1.0f));
                              glm::vec3 p, q;
                              ShapeTests::closestSegmentTriangle(me.a, me.b, a, b, c, p, q);
                              float d = glm::length(p - q);
                              if (d >= me.radius) return true;
                              glm::vec3 n;
                              if (d > 1e-6f) {
                                  n = (p - q) / d;
                              } else {
                                  n = glm::normalize(glm::cross(b - a, c - a));
                                  if (glm::dot(n, (me.a + me.b) * 0.5f - a) < 0.0f) n = -n;
                              }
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
    normal = d > 1e-6f ? gap / d : glm::vec3(0.0f, 1.0f, 0.0f);
    depth = reach - d;
    return true;
}
}  // namespace

Collider::ShapeInputs CharacterController::shapeInputs() const {
    return {{center.x, center.y, center.z, radius, height}, 0};
}

std::optional<WorldCapsule> CharacterController::worldCapsule() const {
    return CapsuleCollider::toWorld(transform(), center, radius, height, 1);
}

Bounds CharacterController::bounds() const {
    return ShapeTests::capsuleBounds(*worldCapsule());
}

bool CharacterController::raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return ShapeTests::raycastCapsule(ray, maxDistance, *worldCapsule(), hit);
}

// The solid colliders the capsule may meet anywhere along the motion.
void CharacterController::findObstaclesAlong(glm::vec3 motion) {
    obstacles_.clear();
    PhysicsWorld* world = PhysicsWorld::existing();
    if (!world) return;
    // Ground pushes the capsule up by at most about as far as it moves (slopes up
    // to 45 degrees), so the box grows by that much upwards.
    Bounds swept = bounds();
    swept.Encapsulate(Bounds(swept.center + motion, swept.size()));
    const float rise = glm::length(motion) + radius;
    swept.SetMinMax(swept.min() - glm::vec3(radius), swept.max() + glm::vec3(radius, rise, radius));
    for (Collider* other : world->colliders()) {
        if (other == this || !other->isLive() || other->isTrigger) continue;
        if (!swept.Intersects(other->posedBounds()) ||
            isSelfOrBelow(other->gameObject(), gameObject()))
            continue;
        const Collider::Posed& posed = other->posedShape();
        obstacles_.push_back({other, posed.bounds, posed.box, posed.capsule});
    }
}

// One pass over the obstacles, pushing the capsule out of each: first out of
// the ground it stands in (a surface no steeper than slopeLimit, which pushes
// straight up, so the capsule stands on a ramp instead of sliding down it),
// then out of the rest, so the edge of a step it is climbing onto is not taken
// for a wall.
bool CharacterController::depenetrate(CollisionFlags& flags) {
    const float groundCos = std::cos(glm::radians(slopeLimit));
    bool moved = false;
    WorldCapsule me = *worldCapsule();
    Bounds mine = ShapeTests::capsuleBounds(me);
    for (bool groundOnly : {true, false}) {
        for (const Obstacle& other : obstacles_) {
            if (!mine.Intersects(other.box)) continue;
            glm::vec3 normal(0.0f);
            float depth = 0.0f;
            if (!pushOut(me, *other.collider, other.capsule, other.worldBox, normal, depth))
                continue;
            const bool ground = normal.y >= groundCos;
            if (groundOnly && !ground) continue;
            int f = CollisionSides;
            glm::vec3 push = normal * depth;
            if (ground) {
                f = CollisionBelow;
                push = glm::vec3(0.0f, depth / normal.y, 0.0f);
            } else if (normal.y <= -groundCos) {
                f = CollisionAbove;
            }
            transform().setPosition(transform().position() + push);
            me = *worldCapsule();
            mine = ShapeTests::capsuleBounds(me);
            moved = true;
            flags = static_cast<CollisionFlags>(flags | f);
        }
    }
    return moved;
}

// The motion is split into steps of at most half the radius, each followed by
// depenetration, so no step can carry the capsule's core past a wall or a thin
// box: it always meets the near side first and is pushed back out of it. A
// motion longer than kMaxSubSteps such steps is shortened to that length.
CollisionFlags CharacterController::Move(glm::vec3 motion) {
    Transform& t = transform();
    const glm::vec3 start = t.position();
    const float step = std::max(worldCapsule()->radius * 0.5f, kMinSubStep);
    float length = glm::length(motion);
    if (!std::isfinite(length)) motion = glm::vec3(0.0f), length = 0.0f;
    if (length > step * kMaxSubSteps) motion *= step * kMaxSubSteps / length;
    const int steps = std::clamp(static_cast<int>(std::ceil(length / step)), 1, kMaxSubSteps);
    findObstaclesAlong(motion);
    CollisionFlags flags = CollisionNone;
    // Each step goes sideways, then up or down, as a walker does.
    const glm::vec3 side = glm::vec3(motion.x, 0.0f, motion.z) / static_cast<float>(steps);
    const glm::vec3 drop = glm::vec3(0.0f, motion.y, 0.0f) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i)
        for (glm::vec3 part : {side, drop}) {
            t.setPosition(t.position() + part);
            for (int pass = 0; pass < kPushPasses; ++pass)
                if (!depenetrate(flags)) break;
        }
    flags_ = flags;
    grounded_ = (flags & CollisionBelow) != 0;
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
