#pragma once
// Base of every collider. A collider takes part in ray casts and contacts while
// its object is active and it is enabled. Its layer is its object's layer; its
// rigid body is the first Rigidbody on its object or an ancestor.
//
// Contacts: pairs of which at least one is a trigger report OnTriggerEnter on
// the first fixed step they overlap, OnTriggerStay on every later step and
// OnTriggerExit on the first step they no longer do. As in the engine the game
// was written for, disabling, deactivating or destroying a collider ends its
// contacts without an exit (a later overlap is a fresh enter). The hooks go to
// every component of both objects, disabled ones included, as in that engine.
// A subclass that overrides Awake must call Collider::Awake to join the physics.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCapsule.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;

    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    [[nodiscard]] int layer() const;
    // Active in the hierarchy, enabled and not destroyed.
    [[nodiscard]] bool isLive() const { return isActiveAndEnabled(); }
    // World-space box around the collider.
    [[nodiscard]] virtual Bounds bounds() const = 0;

    // This collider alone, whatever its layer or state; the first entry point
    // within maxDistance. A ray that starts inside a solid shape does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape for contact tests: exactly one of these is set, or neither for a mesh.
    [[nodiscard]] virtual std::optional<WorldBox> worldBox() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<WorldCapsule> worldCapsule() const { return std::nullopt; }

    // The world box and contact shape as bounds(), worldBox() and worldCapsule()
    // give them, made again only when the pose or a shape setting changed, so a
    // collider that stands still costs a compare. The serial changes with them.
    struct Posed {
        Bounds bounds;
        std::optional<WorldBox> box;
        std::optional<WorldCapsule> capsule;
        std::uint64_t serial = 0;
    };
    [[nodiscard]] const Bounds& posedBounds() const { return refreshPose().bounds; }
    [[nodiscard]] const Posed& posedShape() const;
    [[nodiscard]] std::uint64_t poseSerial() const { return refreshPose().serial; }

    void Awake() override;
    void OnDestroy() override;

  protected:
    // What the shape is made from besides the transform, compared bit for bit.
    // The default never compares equal, so a collider that does not say is
    // always made again.
    struct ShapeInputs {
        std::array<float, 6> values{};
        std::uint64_t version = 0;
    };
    [[nodiscard]] virtual ShapeInputs shapeInputs() const;

    // Fills point, normal, distance (and mesh extras); the caller sets collider.
    virtual bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  private:
    friend class PhysicsWorld;
    void leaveWorld();
    const Posed& refreshPose() const;
    int physicsId_ = 0;  // 0 = not registered

    mutable Posed posed_;
    mutable ShapeInputs posedFrom_;
    mutable std::uint64_t posedStamp_ = 0;
    mutable bool shapeMade_ = false;
};

}  // namespace engine
