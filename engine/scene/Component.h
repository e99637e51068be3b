#pragma once
// A behaviour attached to a GameObject. The hooks run in the frame order of
// World: Awake when created, Start before the first Update, then Update and
// LateUpdate every frame; FixedUpdate and the trigger hooks on fixed steps.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/scene/LifeId.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The default per-frame and trigger hooks do nothing but tell the World (or
    // the physics) so, which then stops calling them; an override must not call them.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() { idleHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { idleHooks_ |= kNoLateUpdate; }
    virtual void FixedUpdate() { idleHooks_ |= kNoFixedUpdate; }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) { idleHooks_ |= kNoTriggerEnter; }
    virtual void OnTriggerStay(Collider& /*other*/) { idleHooks_ |= kNoTriggerStay; }
    virtual void OnTriggerExit(Collider& /*other*/) { idleHooks_ |= kNoTriggerExit; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A sequence this component started ended by an exception (already logged).
    virtual void OnCoroutineFailed(std::string_view /*name*/, std::string_view /*what*/) {}

    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;

    // Delayed sequences, owned by this component's object.
    void StartCoroutine(Coroutine coroutine);
    void StartCoroutine(std::string name, Coroutine coroutine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    [[nodiscard]] bool isCoroutineRunning(std::string_view name) const;

    // What a Handle keeps to tell, in O(1), whether this component still lives.
    [[nodiscard]] const LifeId& lifeId() const noexcept { return life_; }

    bool enabled = true;

  private:
    friend class GameObject;
    friend class World;
    friend class HookList;
    friend class PhysicsWorld;
    enum : unsigned char {
        kNoUpdate = 1,
        kNoLateUpdate = 2,
        kNoFixedUpdate = 4,
        kNoTriggerEnter = 8,
        kNoTriggerStay = 16,
        kNoTriggerExit = 32
    };
    GameObject* gameObject_ = nullptr;
    std::uint64_t serial_ = 0;     // creation order
    unsigned char idleHooks_ = 0;  // the default hooks that have run
    unsigned char parked_ = 0;     // the World's hook lists that set it aside
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    LifeId life_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"
