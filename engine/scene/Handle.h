#pragma once
// A reference to a GameObject or Component that may outlive it: it reads as
// null once its target is destroyed, even if the address is reused. Keep one
// wherever a pointer would be kept across frames.
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/scene/LifeId.h"

namespace engine {

template <typename T>
class Handle {
  public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}  // NOLINT: a null handle reads like a null pointer
    Handle(T* target) noexcept          // NOLINT: taking a pointer is the point
        : target_(target), life_(target ? target->lifeId() : LifeId{}) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
    noexcept  // NOLINT: like a pointer upcast
        : Handle(other.get()) {}

    [[nodiscard]] bool isAlive() const noexcept { return target_ && engine::isAlive(life_); }
    // The target, or nullptr once it is destroyed.
    [[nodiscard]] T* get() const noexcept { return isAlive() ? target_ : nullptr; }
    operator T*() const noexcept { return get(); }  // NOLINT: reads like the pointer it replaces
    T* operator->() const noexcept {
        T* target = get();
        assert(target && "handle to a destroyed object");
        return target;
    }
    T& operator*() const noexcept { return *operator->(); }

  private:
    T* target_ = nullptr;
    LifeId life_;
};

class GameObject;
using ObjectHandle = Handle<GameObject>;

}  // namespace engine
