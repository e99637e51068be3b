#pragma once
// The physics state of one World: its colliders and bodies and the trigger
// contacts in progress. The World owns it through the fixed-step system that
// runs it (bodies move, then contacts are found and reported), so a new World
// starts with a fresh one.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld {
  public:
    // The running World's physics, made and hooked into its fixed steps on first use.
    [[nodiscard]] static PhysicsWorld& current();
    // The running World's physics if it has any yet, else null.
    [[nodiscard]] static PhysicsWorld* existing();

    void add(Collider& c);
    void remove(Collider& c);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    // Registered colliders in registration order (live or not).
    [[nodiscard]] const std::vector<Collider*>& colliders() const { return colliders_; }
    [[nodiscard]] bool touching(const Collider& a, const Collider& b) const;

    // One fixed step: integrate bodies, then report contacts.
    void step(float dt);

    // Whether two colliders' shapes overlap now.
    [[nodiscard]] static bool overlaps(const Collider& a, const Collider& b);

  private:
    using Pair = std::pair<int, int>;  // physics ids, smaller first
    void updateContacts();
    void deliver(int kind, const Pair& pair);
    [[nodiscard]] Collider* byId(int id) const;

    std::vector<Collider*> colliders_;
    std::unordered_map<int, Collider*> byId_;
    std::vector<Rigidbody*> bodies_;
    std::set<Pair> contacts_;
    int nextId_ = 1;
};

}  // namespace engine
