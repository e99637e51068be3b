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

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Fills point, normal, distance (and mesh extras); the caller sets collider.
    virtual bool raycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  private:
    friend class PhysicsWorld;
    void leaveWorld();
    int physicsId_ = 0;  // 0 = not registered
};

}  // namespace engine
