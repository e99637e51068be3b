/*
 * Registers the opening scene: a white full-screen backdrop, then one object that carries the
 * consent launcher. The launcher is given its developer details and the function that builds its
 * dialog as soon as it is added. The same object also carries the preloader, so pictures can be
 * prepared while the consent steps are under way.
 */
#include "scenes/LauncherScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "launcher/Basic/DefaultDialog/DefaultDialogTemplate.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingDeveloperInfo.h"
#include "launcher/Sample/AppLauncher.h"
#include "scenes/AssetPreloader.h"

namespace scenes {
namespace {

// A plain backdrop while the consent steps run (the dialog draws above it).
void buildBackdrop() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* background = engine::GameObject::Create("Background", canvas);
    background->AddComponent<engine::RectTransform>()->stretchToParent();
    auto* image = background->AddComponent<engine::Image>();
    image->color = engine::Color::white();
    // The backdrop is only for looks, so it must not catch touches.
    image->raycastTarget = false;
}

void buildLauncher() {
    engine::GameObject* object = engine::GameObject::Create("AppLauncher");
    auto* launcher = object->AddComponent<KVL::Sample::AppLauncher>();
    launcher->_developerInfo = KV::PTT::PrivacyTrackingDeveloperInfo::FromSettings();
    // This passes the address of the builder and does not call it, so no dialog exists until the
    // launcher asks for one.
    launcher->_consentDialogPrefab = &KV::KVL::DefaultDialogTemplate::Build;
    // The consent steps take a few frames: enough to draw what the main scene shows.
    object->AddComponent<AssetPreloader>();
}

}  // namespace

void registerLauncherScene() {
    engine::SceneManager::registerScene(kLauncherSceneName, [] {
        buildBackdrop();
        buildLauncher();
    });
}

}  // namespace scenes
