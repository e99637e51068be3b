/*
 * Handles what colliders share: joining and leaving the physics world, finding the rigid body,
 * checking ray casts, and caching the posed shape. The cache works in two stages: refreshPose
 * renews the bounds and serial when the transform stamp or shape inputs differ, and posedShape
 * then fills in the contact shape on demand.
 */
#include "engine/physics/Collider.h"

#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() {
    leaveWorld();
}

// Joining on Awake: a collider counts from its object's first activation on.
void Collider::Awake() {
    PhysicsWorld::current().add(*this);
}

void Collider::OnDestroy() {
    leaveWorld();
}

void Collider::leaveWorld() {
    if (physicsId_ == 0) return;
    if (PhysicsWorld* world = PhysicsWorld::existing()) world->remove(*this);
    // Clearing the id makes a second call, from the destructor after OnDestroy, return at once.
    physicsId_ = 0;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

namespace {
// Incremented before use, so 0 is left to mean a pose never made.
std::uint64_t g_serials = 0;
}  // namespace

Collider::ShapeInputs Collider::shapeInputs() const {
    return {{}, ++g_serials};
}

const Collider::Posed& Collider::refreshPose() const {
    const std::uint64_t stamp = transform().worldStamp();
    const ShapeInputs from = shapeInputs();
    // The bytes are compared, so 0.0 turning into -0.0 counts as a change.
    if (posed_.serial != 0 && stamp == posedStamp_ &&
        std::memcmp(&from, &posedFrom_, sizeof from) == 0)
        return posed_;
    posedStamp_ = stamp;
    posedFrom_ = from;
    posed_.bounds = bounds();
    posed_.serial = ++g_serials;
    shapeMade_ = false;
    return posed_;
}

const Collider::Posed& Collider::posedShape() const {
    refreshPose();
    if (!shapeMade_) {
        posed_.box = worldBox();
        posed_.capsule = worldCapsule();
        shapeMade_ = true;
    }
    return posed_;
}

int Collider::layer() const {
    return gameObject().layer;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Ray unit(ray.origin, ray.direction);  // a direction written in place may not be unit
    // Written as a negation so that a NaN distance is refused too.
    if (!unit.valid() || !(maxDistance > 0.0f)) return false;
    RaycastHit found;
    if (!raycastShape(unit, maxDistance, found)) return false;
    found.collider = const_cast<Collider*>(this);
    // The caller's hit is written only on success.
    hit = found;
    return true;
}

}  // namespace engine
