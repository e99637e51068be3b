/*
 * Holds the process-wide tables of scene builders and missing-scene listeners, and passes load
 * requests and questions about loaded scenes to the current World. LoadScene checks the name here
 * first, so a builder must be registered before a load names it. Without a World the queries
 * answer with an empty list, an empty name or 0.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// Built on first use, so registering from another file's static initialiser works in whatever
// order they run. std::less<> allows lookup by string_view without building a string.
std::map<std::string, SceneManager::Builder, std::less<>>& registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> r;
    return r;
}

std::map<int, SceneManager::MissingSceneListener>& missingListeners() {
    static std::map<int, SceneManager::MissingSceneListener> l;
    return l;
}
}  // namespace

void SceneManager::registerScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) {
    return registry().find(name) != registry().end();
}

// Points into the table: later registrations of other names leave it valid, clearRegistry() does
// not.
const SceneManager::Builder* SceneManager::builder(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneManager::registeredNames() {
    std::vector<std::string> out;
    for (auto& [name, b] : registry()) out.push_back(name);
    return out;
}

void SceneManager::clearRegistry() {
    registry().clear();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!hasScene(name)) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it has not been added to the build settings");
        // A copy: a listener may remove itself.
        const auto listeners = missingListeners();
        for (const auto& [id, listener] : listeners) listener(name);
        return;
    }
    World::current().requestLoad(std::string(name));
}

int SceneManager::addMissingSceneListener(MissingSceneListener listener) {
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove a later
    // listener.
    static int next = 0;
    missingListeners()[++next] = std::move(listener);
    return next;
}

void SceneManager::removeMissingSceneListener(int id) {
    missingListeners().erase(id);
}

Signal<const std::string&>& SceneManager::sceneLoading() {
    static Signal<const std::string&> signal;
    return signal;
}

std::vector<std::string> SceneManager::loadedSceneNames() {
    return World::exists() ? World::current().loadedSceneNames() : std::vector<std::string>{};
}

int SceneManager::activeSceneHandle() {
    return World::exists() ? World::current().buildingScene() : 0;
}

std::string SceneManager::activeSceneName() {
    return World::exists() ? World::current().activeSceneName() : std::string{};
}

bool SceneManager::isLoaded(std::string_view name) {
    auto names = loadedSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace engine
