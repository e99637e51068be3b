/*
 * Answers ray and sphere queries by walking the registered colliders, filtering on liveness,
 * trigger setting and layer, then on bounds, before the exact shape test. The ray queries share
 * one loop that hands each collider's hit to a visitor, which keeps the nearest or collects them
 * all. With no physics world in existence, queries find nothing and do not create one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
bool onLayers(const Collider& c, int layerMask) {
    int layer = c.layer();
    // Shifting by a negative amount or by 32 and more is undefined, so such layers match no mask.
    // Layer 5 with mask 32 gives 32 >> 5 = 1, a match.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u;
}

bool hitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// Cheap rejection before the exact shape test.
bool rayMeetsBox(const Ray& ray, const Bounds& b, float maxDistance) {
    // The stretch of the ray still inside the box, cut down axis by axis. Starting at 0 rejects
    // boxes behind the origin but keeps one that surrounds it.
    float t0 = 0.0f, t1 = maxDistance;
    glm::vec3 mn = b.min(), mx = b.max();
    for (int i = 0; i < 3; ++i) {
        float d = ray.direction[i], o = ray.origin[i];
        // Nearly parallel to this pair of faces: dividing could give infinity or NaN, so the
        // origin must simply lie between them.
        if (std::abs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o) / d, c = (mx[i] - o) / d;
        // A ray going down the axis meets the far face first: from 5 with direction -1, faces 2
        // and 4 give 3 and 1, swapped to 1 and 3.
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

template <typename Visit>
void castAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q,
             Visit visit) {
    PhysicsWorld* world = PhysicsWorld::existing();
    // Written as a negated comparison so that a NaN distance is refused as well; infinity passes.
    if (!world || !ray.valid() || !(maxDistance > 0.0f)) return;
    const bool triggers = hitsTriggers(q);
    // A copy: nothing here should change the registry, but stay safe if it does.
    // Kept between casts (a cast inside a cast takes a copy of its own), so a
    // frame's ray casts allocate nothing.
    static std::vector<Collider*> kept;
    static int depth = 0;
    std::vector<Collider*> own;
    // Only the outermost cast may use the kept list. A cast started from within the loop would
    // otherwise overwrite the list being walked.
    std::vector<Collider*>& colliders = depth == 0 ? kept : own;
    colliders.assign(world->colliders().begin(), world->colliders().end());
    ++depth;
    for (Collider* c : colliders) {
        if (!c->isLive() || (c->isTrigger && !triggers) || !onLayers(*c, layerMask)) continue;
        if (!rayMeetsBox(ray, c->posedBounds(), maxDistance)) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) visit(hit);
    }
    --depth;
}
}  // namespace

void Physics::resetSettings() {
    gravity = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers = true;
    queriesHitBackfaces = false;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    castAll(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h) {
        // The found flag matters because hit.distance holds whatever the caller left there until
        // the first hit. On equal distances the earlier registered collider wins, and with no hit
        // at all the caller's hit is untouched.
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
        }
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    castAll(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& h) { hits.push_back(h); });
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorld* world = PhysicsWorld::existing();
    if (!world) return out;
    const bool hitTriggers = hitsTriggers(triggers);
    // A capsule whose two ends coincide is a sphere, which lets the capsule tests serve here. Its
    // bounds take a full size, so radius 2 gives a box 4 wide.
    const WorldCapsule probe{center, center, radius};
    const Bounds probeBox(center, glm::vec3(radius * 2.0f));
    for (Collider* c : world->colliders()) {
        if (!c->isLive() || (c->isTrigger && !hitTriggers) || !onLayers(*c, layerMask)) continue;
        if (!c->posedBounds().Intersects(probeBox)) continue;
        bool touching = false;
        const Collider::Posed& posed = c->posedShape();
        // A collider with neither a posed box nor a capsule, and which is not a mesh, is left out
        // of the result.
        if (posed.box)
            touching = ShapeTests::capsuleBox(probe, *posed.box);
        else if (posed.capsule)
            touching = ShapeTests::capsuleCapsule(probe, *posed.capsule);
        else if (auto* mesh = dynamic_cast<const MeshCollider*>(c))
            touching = mesh->touches(probe);
        if (touching) out.push_back(c);
    }
    return out;
}

}  // namespace engine
