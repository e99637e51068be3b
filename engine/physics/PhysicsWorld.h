#pragma once
// The physics state of one World: its colliders and bodies and the trigger
// contacts in progress. The World owns it through the fixed-step system that
// runs it (bodies move, then contacts are found and reported), so a new World
// starts with a fresh one.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCapsule.h"

namespace engine {

class Collider;
class Component;
class MeshCollider;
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

    // Registered colliders in registration order, which is id order (live or not).
    [[nodiscard]] const std::vector<Collider*>& colliders() const { return colliders_; }
    [[nodiscard]] bool touching(const Collider& a, const Collider& b) const;

    // One fixed step: integrate bodies, then report contacts.
    void step(float dt);

    // Whether two colliders' shapes overlap now.
    [[nodiscard]] static bool overlaps(const Collider& a, const Collider& b);

  private:
    using Pair = std::pair<int, int>;  // physics ids, smaller first
    // A collider's contact shape in the world, made once per step.
    struct Shape {
        const MeshCollider* mesh = nullptr;
        std::optional<WorldBox> box;
        std::optional<WorldCapsule> capsule;
    };
    // A pair whose shapes were tested, with the serials of the shapes tested.
    struct Tested {
        Pair ids;
        int firstId;  // the side tested as the trigger
        std::uint64_t firstSerial, secondSerial;
        bool overlap;
    };
    [[nodiscard]] static Shape shapeOf(const Collider& c);
    [[nodiscard]] static bool shapesOverlap(const Shape& a, const Shape& b);
    [[nodiscard]] const Shape& liveShape(std::size_t i);
    [[nodiscard]] bool liveOverlap(std::size_t first, std::size_t second);
    [[nodiscard]] bool sameBody(std::size_t i, std::size_t j);
    [[nodiscard]] Rigidbody* liveBody(std::size_t i);
    [[nodiscard]] const Tested* lastTest(const Pair& ids) const;
    void updateContacts();
    void collectLive();
    void findTouchingPairs();
    void considerPair(std::size_t i, std::size_t j);
    void listEvents();
    void deliver(int kind, const Pair& pair);
    [[nodiscard]] static bool hears(int kind, const Component& c);
    [[nodiscard]] Collider* byId(int id) const;
    [[nodiscard]] bool inContact(const Pair& p) const;

    std::vector<Collider*> colliders_;  // ids are never reused
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> contacts_;  // sorted
    int nextId_ = 1;

    // Working lists of a step, kept so a step allocates nothing once warm.
    std::vector<Rigidbody*> stepBodies_;
    std::vector<Collider*> live_;
    std::vector<Bounds> boxes_;
    std::vector<std::optional<Shape>> shapes_;           // made when a pair first needs them
    std::vector<std::optional<Rigidbody*>> liveBodies_;  // likewise
    std::vector<unsigned char> triggers_;                // by live_ index
    std::vector<float> lows_;                            // the boxes' low x, by live_ index
    std::vector<std::size_t> sweep_;                     // into live_, by the boxes' low x
    std::vector<std::size_t> triggerSweep_;              // positions in sweep_ of the triggers
    std::vector<std::size_t> wild_;  // boxes not finite along x: tested against all
    std::vector<Pair> touching_;
    // This step's and the last step's shape tests, by ids: a pair neither of
    // whose shapes was made again since keeps its answer.
    std::vector<Tested> tested_;
    std::vector<Tested> lastTested_;
    std::vector<std::pair<int, Pair>> events_;
    std::vector<Component*> receivers_;
    bool delivering_ = false;
};

}  // namespace engine
