/*
 * Keeps the object tree consistent: parent and child links, the stored activeInTree_ flag, and the
 * notice the World gets when an object's effective activity flips. SetActive and SetParent share
 * one order: note the old state, change the flag or links, refresh the stored flags down the tree,
 * then report. The lookups by path or name walk the same child lists.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::current().createObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return World::exists() ? World::current().find(nameOrPath) : nullptr;
}

GameObject::~GameObject() = default;

void GameObject::refreshActiveInTree() {
    const bool now = active_ && (!parent_ || parent_->activeInTree_);
    if (now == activeInTree_) return;  // the children already agree
    activeInTree_ = now;
    for (GameObject* c : children_) c->refreshActiveInTree();
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    // Read before the refresh overwrites the stored flag. Under a hidden parent both the old and
    // the new state are false, so the World is told nothing.
    bool was = activeInHierarchy();
    active_ = active;
    refreshActiveInTree();
    onActivationChanged(was);
}

void GameObject::onActivationChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (wasActive == now || !World::exists()) return;
    if (now)
        World::current().onActivated(*this);
    else
        World::current().onDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool was = activeInHierarchy();
    // Taken while the old parent is still linked, because the local pose below is worked out from
    // where the object stood before the move.
    glm::mat4 world = transform_.localToWorldMatrix();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
    }
    refreshActiveInTree();
    if (worldPositionStays) {
        glm::mat4 local = parent_ ? parent_->transform_.worldToLocalMatrix() * world : world;
        transform_.localPosition = glm::vec3(local[3]);
        // Columns 0 to 2 are the scaled axes: a column (0, 2, 0) gives scale 2 and, divided by it,
        // the unit axis (0, 1, 0) for the rotation.
        glm::vec3 sx(local[0]), sy(local[1]), sz(local[2]);
        transform_.localScale = {glm::length(sx), glm::length(sy), glm::length(sz)};
        glm::mat3 rot(sx / transform_.localScale.x, sy / transform_.localScale.y,
                      sz / transform_.localScale.z);
        transform_.localRotation = glm::quat_cast(rot);
    }
    onActivationChanged(was);
}

// Each turn takes one part of the path and steps to the first live child of that name, without
// backtracking: if two children are called "Set", "Set/Check" looks only under the first.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : node->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // node is still this only when the path was empty, which counts as not found.
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

// Depth first in child order, so a match deep under the first child wins over the second child
// itself.
GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (GameObject* c : children_) {
        if (!c->destroyed_ && c->name == childName) return c;
        if (GameObject* d = c->FindDeep(childName)) return d;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // A null remembered by GetComponent for this type would hide the new component, so the answers
    // go before the World is told.
    componentsChanged();
    World::current().registerComponent(raw);
}

}  // namespace engine
