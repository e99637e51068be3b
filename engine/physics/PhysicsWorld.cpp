#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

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
    if (c.physicsId_ != 0) return;
    c.physicsId_ = nextId_++;
    colliders_.push_back(&c);
}

void PhysicsWorld::remove(Collider& c) {
    const int id = c.physicsId_;
    if (id == 0) return;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    std::erase_if(contacts_, [id](const Pair& p) { return p.first == id || p.second == id; });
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

// Registration order is id order (ids only grow and a collider joins at the
// end), so the registered colliders are searched, not a table by every id issued.
Collider* PhysicsWorld::byId(int id) const {
    auto it =
        std::lower_bound(colliders_.begin(), colliders_.end(), id,
                         [](const Collider* c, int wanted) { return c->physicsId_ < wanted; });
    return it != colliders_.end() && (*it)->physicsId_ == id ? *it : nullptr;
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
    return inContact(std::minmax(a.physicsId_, b.physicsId_));
}

bool PhysicsWorld::inContact(const Pair& p) const {
    return std::binary_search(contacts_.begin(), contacts_.end(), p);
}

// ---- stepping ------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    stepBodies_.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody* body : stepBodies_)
        if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end() &&
            body->isActiveAndEnabled())
            body->integrate(dt);
    updateContacts();
}

bool PhysicsWorld::overlaps(const Collider& a, const Collider& b) {
    if (!a.bounds().Intersects(b.bounds())) return false;
    return shapesOverlap(shapeOf(a), shapeOf(b));
}

PhysicsWorld::Shape PhysicsWorld::shapeOf(const Collider& c) {
    const Collider::Posed& posed = c.posedShape();
    return {dynamic_cast<const MeshCollider*>(&c), posed.box, posed.capsule};
}

bool PhysicsWorld::shapesOverlap(const Shape& a, const Shape& b) {
    if (a.mesh && b.mesh) return true;  // two meshes: their bounds decide
    if (b.mesh) return shapesOverlap(b, a);
    if (a.mesh) {
        if (b.box) return a.mesh->touches(*b.box);
        if (b.capsule) return a.mesh->touches(*b.capsule);
        return false;
    }
    if (a.box && b.box) return ShapeTests::boxBox(*a.box, *b.box);
    if (a.capsule && b.capsule) return ShapeTests::capsuleCapsule(*a.capsule, *b.capsule);
    if (a.capsule && b.box) return ShapeTests::capsuleBox(*a.capsule, *b.box);
    if (a.box && b.capsule) return ShapeTests::capsuleBox(*b.capsule, *a.box);
    return false;
}

const PhysicsWorld::Shape& PhysicsWorld::liveShape(std::size_t i) {
    if (!shapes_[i]) shapes_[i] = shapeOf(*live_[i]);
    return *shapes_[i];
}

// Trigger pairs now touching against those of the last step: new pairs enter,
// kept pairs stay, then pairs that came apart exit. A pair with a collider that
// is no longer live is dropped without an exit.
void PhysicsWorld::updateContacts() {
    collectLive();
    findTouchingPairs();
    listEvents();
    contacts_.swap(touching_);
    for (const auto& [kind, pair] : events_) deliver(kind, pair);
}

void PhysicsWorld::collectLive() {
    live_.clear();
    boxes_.clear();
    triggers_.clear();
    for (Collider* c : colliders_)
        if (c->isLive()) {
            live_.push_back(c);
            boxes_.push_back(c->posedBounds());
            triggers_.push_back(c->isTrigger ? 1 : 0);
        }
    shapes_.assign(live_.size(), std::nullopt);
    liveBodies_.assign(live_.size(), std::nullopt);
}

// Sweep and prune along x: only boxes whose x ranges meet are tested. The
// ranges are widened a little so rounding never drops a pair the exact box
// test would keep.
void PhysicsWorld::findTouchingPairs() {
    touching_.clear();
    sweep_.clear();
    wild_.clear();
    float reach = 0.0f;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        const Bounds& b = boxes_[i];
        if (std::isfinite(b.center.x) && std::isfinite(b.extents.x)) {
            sweep_.push_back(i);
            reach = std::max(reach, std::abs(b.center.x) + std::abs(b.extents.x));
        } else {
            wild_.push_back(i);
        }
    }
    const float slack = 1e-5f * (1.0f + reach);
    lows_.resize(boxes_.size());
    for (std::size_t i : sweep_) lows_[i] = boxes_[i].center.x - boxes_[i].extents.x;
    std::sort(sweep_.begin(), sweep_.end(), [&](std::size_t a, std::size_t b) {
        return lows_[a] != lows_[b] ? lows_[a] < lows_[b] : a < b;
    });
    // Two solid colliders never make a contact: a solid one looks only at the
    // triggers after it, a trigger at everything after it.
    triggerSweep_.clear();
    for (std::size_t a = 0; a < sweep_.size(); ++a)
        if (triggers_[sweep_[a]]) triggerSweep_.push_back(a);
    std::size_t nextTrigger = 0;
    for (std::size_t a = 0; a < sweep_.size(); ++a) {
        const std::size_t i = sweep_[a];
        const float high = boxes_[i].center.x + boxes_[i].extents.x + slack;
        if (nextTrigger < triggerSweep_.size() && triggerSweep_[nextTrigger] == a) ++nextTrigger;
        if (triggers_[i]) {
            for (std::size_t b = a + 1; b < sweep_.size() && lows_[sweep_[b]] <= high; ++b)
                considerPair(i, sweep_[b]);
        } else {
            for (std::size_t t = nextTrigger;
                 t < triggerSweep_.size() && lows_[sweep_[triggerSweep_[t]]] <= high; ++t)
                considerPair(i, sweep_[triggerSweep_[t]]);
        }
    }
    for (std::size_t a = 0; a < wild_.size(); ++a) {
        for (std::size_t i : sweep_) considerPair(wild_[a], i);
        for (std::size_t b = a + 1; b < wild_.size(); ++b) considerPair(wild_[a], wild_[b]);
    }
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    std::sort(tested_.begin(), tested_.end(),
              [](const Tested& x, const Tested& y) { return x.ids < y.ids; });
    lastTested_.swap(tested_);
    tested_.clear();
}

// One unordered pair of live colliders, tested as the trigger against the
// other (the earlier one first when both are triggers).
void PhysicsWorld::considerPair(std::size_t i, std::size_t j) {
    if (i > j) std::swap(i, j);
    Collider* a = live_[i];
    Collider* b = live_[j];
    if (!a->isTrigger) {
        if (!b->isTrigger) return;
        std::swap(a, b);
        std::swap(i, j);
    }
    if (!boxes_[i].Intersects(boxes_[j]) || sameBody(i, j)) return;
    // Nothing moves while the pairs are found, so the step's boxes and shapes stand.
    if (liveOverlap(i, j)) touching_.push_back(std::minmax(a->physicsId_, b->physicsId_));
}

// Two colliders of one object or one rigid body never touch each other. The
// bodies are looked up once a step, when a pair first needs them.
bool PhysicsWorld::sameBody(std::size_t i, std::size_t j) {
    const Collider& a = *live_[i];
    const Collider& b = *live_[j];
    if (&a.gameObject() == &b.gameObject()) return true;
    Rigidbody* ra = liveBody(i);
    return ra && ra == liveBody(j);
}

Rigidbody* PhysicsWorld::liveBody(std::size_t i) {
    if (!liveBodies_[i]) liveBodies_[i] = live_[i]->attachedRigidbody();
    return *liveBodies_[i];
}

// The shapes' overlap, taken from the last step when neither shape was made
// again since (most triggers and what they touch stand still), else tested.
bool PhysicsWorld::liveOverlap(std::size_t first, std::size_t second) {
    const Collider& a = *live_[first];
    const Collider& b = *live_[second];
    const Pair ids = std::minmax(a.physicsId_, b.physicsId_);
    const std::uint64_t serialA = a.posed_.serial, serialB = b.posed_.serial;
    const Tested* last = lastTest(ids);
    const bool overlap = last && last->firstId == a.physicsId_ && last->firstSerial == serialA &&
                                 last->secondSerial == serialB
                             ? last->overlap
                             : shapesOverlap(liveShape(first), liveShape(second));
    tested_.push_back({ids, a.physicsId_, serialA, serialB, overlap});
    return overlap;
}

const PhysicsWorld::Tested* PhysicsWorld::lastTest(const Pair& ids) const {
    auto it = std::lower_bound(lastTested_.begin(), lastTested_.end(), ids,
                               [](const Tested& t, const Pair& p) { return t.ids < p; });
    return it != lastTested_.end() && it->ids == ids ? &*it : nullptr;
}

void PhysicsWorld::listEvents() {
    events_.clear();
    for (const Pair& p : touching_) events_.emplace_back(inContact(p) ? kStay : kEnter, p);
    for (const Pair& p : contacts_) {
        if (std::binary_search(touching_.begin(), touching_.end(), p)) continue;
        Collider* a = byId(p.first);
        Collider* b = byId(p.second);
        if (a && b && a->isLive() && b->isLive()) events_.emplace_back(kExit, p);
    }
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

// A component that has shown it leaves this hook at the default is not called again.
bool PhysicsWorld::hears(int kind, const Component& c) {
    const unsigned char idle = kind == kEnter  ? Component::kNoTriggerEnter
                               : kind == kStay ? Component::kNoTriggerStay
                                               : Component::kNoTriggerExit;
    return (c.idleHooks_ & idle) == 0;
}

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
            // A body above a child collider: none without a parent.
            if (!target->parent()) return;
            Rigidbody* body = self->attachedRigidbody();
            if (!body || &body->gameObject() == target) return;
            target = &body->gameObject();
        }
        // A hook that starts another delivery gets a list of its own.
        struct Restore {
            bool& flag;
            bool was;
            ~Restore() { flag = was; }
        } restore{delivering_, delivering_};
        std::vector<Component*> nested;
        std::vector<Component*>& receivers = restore.was ? nested : receivers_;
        delivering_ = true;
        receivers.clear();
        for (const auto& c : target->components())
            if (hears(kind, *c)) receivers.push_back(c.get());
        for (Component* receiver : receivers) {
            if (!byId(selfId) || !byId(otherId) || target->isDestroyed()) return;
            const auto& owned = target->components();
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
