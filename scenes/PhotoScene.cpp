/*
 * Builds the "photo" scene, in which one camera draws the customer into an off-screen portrait
 * texture, and hands the controller that texture together with the customer's parts.
 */
#include "scenes/PhotoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/dayloop/PhotoCode.h"
#include "scenes/dayloop/DayLoopCustomer.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes {
namespace {

using engine::GameObject;
using namespace dayloop;

// Portrait, as the home and result screens frame it.
constexpr int kPhotoWidth = 360;
constexpr int kPhotoHeight = 480;

void buildPhoto() {
    auto* code = GameObject::Create("PhotoCode")->AddComponent<game::PhotoCode>();
    code->renderTexturePhoto = engine::RenderTexture::Create(kPhotoWidth, kPhotoHeight);
    code->renderTexturePhoto->name = "renderTexturePhoto";
    engine::Camera* camera = sceneCamera("PhotoCamera", kPhotoCameraPosition, kPhotoLookAt);
    // Camera and controller must hold the same texture. With a second one here, the controller's
    // texture would never receive this camera's picture, so the target is created before the
    // camera is set up.
    camera->targetTexture = code->renderTexturePhoto;
    camera->prepareAhead = true;  // the shot is the first frame that shows the customer
    const CustomerParts customer = addCustomer("PHOTO");
    code->womanCode = customer.womanCode;
    code->objectWoman = customer.animated;
}

}  // namespace

void registerPhotoScene() {
    engine::SceneManager::registerScene("photo", buildPhoto);
}

}  // namespace scenes
