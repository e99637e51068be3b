/*
 * Registers the "resource" scene with a builder that creates one object carrying the ResourceCode
 * component, and nothing else.
 */
#include "scenes/ResourceScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/ResourceCode.h"

namespace scenes {

void registerResourceScene() {
    engine::SceneManager::registerScene("resource", [] {
        engine::GameObject::Create("ResourceCode")->AddComponent<game::ResourceCode>();
    });
}

}  // namespace scenes
