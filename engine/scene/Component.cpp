/*
 * Passes a component's requests on to its GameObject and to the current World's coroutines, naming
 * the component itself as the owner when it starts, stops or asks about a sequence.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::StartCoroutine(Coroutine coroutine) {
    StartCoroutine("", std::move(coroutine));
}

void Component::StartCoroutine(std::string name, Coroutine coroutine) {
    // An inactive object cannot run sequences, as the engine this stands in for.
    if (!gameObject_->activeInHierarchy()) return;
    // Attached before the coroutine is moved into start(). The lambda keeps its own copy of name,
    // because the original is moved away in that call.
    coroutine.setFailureHandler(
        [this, name](std::string_view what) { OnCoroutineFailed(name, what); });
    World::current().coroutines().start(std::move(coroutine), this, gameObject_, std::move(name));
}

void Component::StopCoroutine(std::string_view name) {
    World::current().coroutines().stop(this, name);
}

void Component::StopAllCoroutines() {
    World::current().coroutines().stopOwner(this);
}

bool Component::isCoroutineRunning(std::string_view name) const {
    return World::current().coroutines().isRunning(this, name);
}

}  // namespace engine
