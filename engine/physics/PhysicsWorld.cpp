/*
 * Keeps the registry of colliders and bodies and, on each fixed step, moves the bodies and then
 * reports trigger contacts. Contacts are stored as ordered id pairs, and each step compares the
 * new set with the last to get enter, stay and exit events. Events are delivered after the new set
 * is in place and look colliders up by id, since hooks may remove colliders on the way.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// The fixed-step system holds the only strong reference, so the physics state
// dies with the World that runs it.
std::weak_ptr<PhysicsWorld> g_world;

enum Kind { kEnter, kStay, kExit };

// Parts of one object or of one rigid body are not reported as touching each other.
bool sameBody(const Collider& a, const Collider& b) {
    if (&a.gameObject() == &b.gameObject()) return true;
    Rigidbody* ra = a.attachedRigidbody();
    return ra && ra == b.attachedRigidbody();
}

bool meshAgainst(const MeshCollider& mesh, const Collider& other) {
    if (auto box = other.worldBox()) return mesh.touches(*box);
    if (auto capsule = other.worldCapsule()) return mesh.touches(*capsule);
    return false;
}
}  // namespace

PhysicsWorld& PhysicsWorld::current() {
    // The reference outlives this local pointer because the fixed-step system holds a strong one.
    // Once that World is gone the lock fails, and a new state is made for the current World.
    if (auto existingWorld = g_world.lock()) return *existingWorld;
    auto made = std::make_shared<PhysicsWorld>();
    g_world = made;
    World::current().addFixedStepSystem([made] { made->step(Time::fixedDeltaTime); });
    return *made;
}

PhysicsWorld* PhysicsWorld::existing() {
    // The raw pointer is good for as long as the World keeps its system, so it should be fetched
    // anew for each use.
    return g_world.lock().get();
}

// ---- registry ------------------------------------------------------------------------

void PhysicsWorld::add(Collider& c) {
    // Id 0 marks a collider that has not been registered, so a second add changes nothing.
    if (c.physicsId_ != 0) return;
    // Ids count up and are not handed out again, so an old id in a pending event finds null
    // instead of a newer collider.
    c.physicsId_ = nextId_++;
    colliders_.push_back(&c);
    byId_[c.physicsId_] = &c;
}

void PhysicsWorld::remove(Collider& c) {
    const int id = c.physicsId_;
    if (id == 0) return;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    byId_.erase(id);
    // Dropping the pairs here means that a removed collider causes no exit event on the next step.
    for (auto it = contacts_.begin(); it != contacts_.end();)
        it = (it->first == id || it->second == id) ? contacts_.erase(it) : std::next(it);
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    bodies_.push_back(&body);
}

void PhysicsWorld::remove(Rigidbody& body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    body.registered_ = false;
}

Collider* PhysicsWorld::byId(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
    // The smaller id goes first, so colliders 7 and 3 give (3, 7) in either order of arguments.
    Pair p = std::minmax(a.physicsId_, b.physicsId_);
    return contacts_.contains(p);
}

// ---- stepping ------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    // Works on a copy so that the list may change during the loop; a body no longer in bodies_ is
    // skipped before its pointer is used.
    const std::vector<Rigidbody*> bodies = bodies_;
    for (Rigidbody* body : bodies)
        if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end() &&
            body->isActiveAndEnabled())
            body->integrate(dt);
    updateContacts();
}

bool PhysicsWorld::overlaps(const Collider& a, const Collider& b) {
    // Cheap rejection first, as the exact tests cost more, above all for meshes.
    if (!a.bounds().Intersects(b.bounds())) return false;
    auto* ma = dynamic_cast<const MeshCollider*>(&a);
    auto* mb = dynamic_cast<const MeshCollider*>(&b);
    if (ma && mb) return true;  // two meshes: their bounds decide
    if (ma) return meshAgainst(*ma, b);
    if (mb) return meshAgainst(*mb, a);
    auto boxA = a.worldBox(), boxB = b.worldBox();
    auto capA = a.worldCapsule(), capB = b.worldCapsule();
    if (boxA && boxB) return ShapeTests::boxBox(*boxA, *boxB);
    if (capA && capB) return ShapeTests::capsuleCapsule(*capA, *capB);
    if (capA && boxB) return ShapeTests::capsuleBox(*capA, *boxB);
    if (boxA && capB) return ShapeTests::capsuleBox(*capB, *boxA);
    return false;
}

// Trigger pairs now touching against those of the last step: new pairs enter,
// kept pairs stay, then pairs that came apart exit. A pair with a collider that
// is no longer live is dropped without an exit.
void PhysicsWorld::updateContacts() {
    std::vector<Collider*> live;
    // Bounds are computed once per collider here, since the pair loop reads them many times.
    std::vector<Bounds> boxes;
    for (Collider* c : colliders_)
        if (c->isLive()) {
            live.push_back(c);
            boxes.push_back(c->bounds());
        }
    std::set<Pair> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->isTrigger) continue;
        for (std::size_t j = 0; j < live.size(); ++j) {
            // Two triggers would meet twice, so the later one skips the earlier: triggers 0 and 2
            // are tested at i = 0 and skipped at i = 2. A plain collider has no outer turn, so it
            // must not be skipped.
            if (i == j || (live[j]->isTrigger && j < i)) continue;
            if (!boxes[i].Intersects(boxes[j]) || sameBody(*live[i], *live[j])) continue;
            if (overlaps(*live[i], *live[j]))
                now.insert(std::minmax(live[i]->physicsId_, live[j]->physicsId_));
        }
    }
    std::vector<std::pair<Kind, Pair>> events;
    for (const Pair& p : now) events.emplace_back(contacts_.contains(p) ? kStay : kEnter, p);
    for (const Pair& p : contacts_) {
        if (now.contains(p)) continue;
        Collider* a = byId(p.first);
        Collider* b = byId(p.second);
        if (a && b && a->isLive() && b->isLive()) events.emplace_back(kExit, p);
    }
    // Replaced before delivery, so a hook that asks touching() sees this step's state. Events sit
    // in their own list, which leaves remove() free to edit contacts_ meanwhile.
    contacts_ = std::move(now);
    for (const auto& [kind, pair] : events) deliver(kind, pair);
}

namespace {
void callHook(int kind, Component& target, Collider& other) {
    if (kind == kEnter)
        target.OnTriggerEnter(other);
    else if (kind == kStay)
        target.OnTriggerStay(other);
    else
        target.OnTriggerExit(other);
}
}  // namespace

// Every component of each side's object hears of the other collider, and so do
// the components of a rigid body's object above a child collider. Hooks may
// destroy things at once, so each call re-checks that both colliders still exist.
void PhysicsWorld::deliver(int kind, const Pair& pair) {
    auto sendTo = [&](int selfId, int otherId, bool toBody) {
        Collider* self = byId(selfId);
        Collider* other = byId(otherId);
        if (!self || !other) return;
        GameObject* target = &self->gameObject();
        if (toBody) {
            Rigidbody* body = self->attachedRigidbody();
            // A body on the collider's own object was already served by the call without toBody.
            if (!body || &body->gameObject() == target) return;
            target = &body->gameObject();
        }
        // A snapshot, since hooks may add or remove components; those added now do not hear this
        // event.
        std::vector<Component*> receivers;
        for (const auto& c : target->components()) receivers.push_back(c.get());
        for (Component* receiver : receivers) {
            if (!byId(selfId) || !byId(otherId) || target->isDestroyed()) return;
            const auto& owned = target->components();
            // Compares addresses without following the receiver, which may have been destroyed by
            // an earlier hook.
            bool stillThere = std::any_of(owned.begin(), owned.end(), [receiver](const auto& c) {
                return c.get() == receiver;
            });
            if (stillThere) callHook(kind, *receiver, *other);
        }
    };
    sendTo(pair.first, pair.second, false);
    sendTo(pair.first, pair.second, true);
    sendTo(pair.second, pair.first, false);
    sendTo(pair.second, pair.first, true);
}

}  // namespace engine
