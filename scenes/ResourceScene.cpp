/*
 * Registers the scene "resource", whose builder makes a single object carrying both the
 * ResourceCode controller and the AssetPreloader, with no camera or canvas of its own.
 */
#include "scenes/ResourceScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/data/ResourceCode.h"
#include "scenes/AssetPreloader.h"

namespace scenes {

void registerResourceScene() {
    engine::SceneManager::registerScene("resource", [] {
        engine::GameObject* loader = engine::GameObject::Create("ResourceCode");
        loader->AddComponent<game::ResourceCode>();
        loader->AddComponent<AssetPreloader>();
    });
}

}  // namespace scenes
