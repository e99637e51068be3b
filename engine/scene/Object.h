#pragma once
// The engine's object operations that game code calls as free functions.
#include <functional>

namespace engine {

class GameObject;
class Component;

class Object {
  public:
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);
    // A prefab is code that builds an object tree; its components wake up
    // after it has set their fields.
    static GameObject* Instantiate(const std::function<GameObject*()>& prefab);
};

}  // namespace engine
