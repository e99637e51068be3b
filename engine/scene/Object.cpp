/*
 * Forwards to the current World, doing nothing for a null pointer or when no World exists, except
 * Instantiate, which needs a World.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

namespace engine {

void Object::Destroy(GameObject* object, float delay) {
    if (object && World::exists()) World::current().destroy(object, delay);
}
void Object::Destroy(Component* component) {
    if (component && World::exists()) World::current().destroy(component);
}
void Object::DestroyImmediate(GameObject* object) {
    if (object && World::exists()) World::current().destroyImmediate(object);
}
void Object::DontDestroyOnLoad(GameObject* object) {
    if (object && World::exists()) World::current().dontDestroyOnLoad(object);
}

GameObject* Object::Instantiate(const std::function<GameObject*()>& prefab) {
    World& world = World::current();
    // Batches nest, so a prefab that instantiates another wakes nothing until the outermost batch
    // ends.
    world.beginBatch();
    GameObject* made = prefab();
    world.endBatch();
    return made;
}

}  // namespace engine
