#pragma once
// A named object in a scene tree with its components. Objects belong to the
// World, which creates and destroys them; pointers stay valid until the
// object is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LifeId.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject {
  public:
    // Creates an object in the scene being built (or the active one), under parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first active object by name, or by path ("Canvas/Window/Text"), in any loaded scene.
    [[nodiscard]] static GameObject* Find(std::string_view nameOrPath);
    // The component T on the active object of that name, or nullptr: how scene
    // controllers reach the persistent objects.
    template <typename T>
    [[nodiscard]] static T* FindComponent(std::string_view nameOrPath) {
        GameObject* go = Find(nameOrPath);
        return go ? go->GetComponent<T>() : nullptr;
    }

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    [[nodiscard]] bool activeSelf() const { return active_; }
    // Kept up to date as objects are shown, hidden and moved: asked for every
    // component on every frame, so it is a read.
    [[nodiscard]] bool activeInHierarchy() const { return activeInTree_ && !destroyed_; }
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A descendant by relative path ("Window/Text", "Set3/Check"), inactive ones included.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;
    // A descendant by name at any depth, inactive ones included.
    [[nodiscard]] GameObject* FindDeep(std::string_view childName) const;
    [[nodiscard]] std::string path() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // The first component that is a T. Answers are kept by type until the
    // object's component list changes, so a lookup repeated every frame is a
    // short scan of ids, not a dynamic_cast over every component.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        const void* key = typeKey<T>();
        for (const Lookup& l : lookups_)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

    [[nodiscard]] int sceneHandle() const { return scene_; }
    [[nodiscard]] bool isDestroyed() const { return destroyed_; }
    // What a Handle keeps to tell, in O(1), whether this object still lives.
    [[nodiscard]] const LifeId& lifeId() const noexcept { return life_; }

  private:
    friend class World;
    struct Lookup {
        const void* type;
        void* found;  // a T* for that type, or null
    };
    // One address per type, the same in every translation unit.
    template <typename T>
    [[nodiscard]] static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    void componentsChanged() { lookups_.clear(); }
    GameObject(std::string n, int scene) : name(std::move(n)), scene_(scene) {}
    void attach(std::unique_ptr<Component> component);
    void onActivationChanged(bool wasActive);
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
    }

    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    void refreshActiveInTree();
    bool active_ = true;
    // This object and every ancestor active: kept up to date by SetActive and
    // SetParent, so asking costs no walk up the parents.
    bool activeInTree_ = true;
    bool destroyed_ = false;
    int scene_ = 0;
    LifeId life_;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled && !destroyed_ && gameObject_->activeInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
