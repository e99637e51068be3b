#include "scenes/RewardItemInBoxScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/dayloop/RewardItemInBoxCode.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/dayloop/ItemBoxPrefab.h"

namespace scenes {
namespace {

using engine::GameObject;
using namespace dayloop;

constexpr glm::vec3 kBoxOrigin{0.0f, 0.0f, 0.0f};
constexpr float kCameraDistance = 16.0f;  // a whole shelf of five across a phone's width
constexpr float kCameraMoveTime = 1.5f;
constexpr int kShelves = 6;
// The cabinet's middle, where the view rests: at this distance the whole cabinet is in it.
constexpr float kMiddleY = kBoxOrigin.y - kShelfSpacing * (kShelves - 1) * 0.5f;
constexpr float kLean = 0.08f;  // of the way from the middle to the item's shelf

// Each clip glides the camera from the cabinet's middle a little towards its shelf and
// stays there: the whole cabinet stays in view.
void addShelfClips(engine::Animation& clips) {
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float shelfY = kBoxOrigin.y - kShelfSpacing * static_cast<float>(shelf);
        const float targetY = kMiddleY + (shelfY - kMiddleY) * kLean;
        clips.AddClip("anim_reawrd_item_in_box_camera" + std::to_string(shelf), kCameraMoveTime,
                      [targetY](GameObject& go, float t) {
                          const float k = t / kCameraMoveTime;
                          const float eased = k * k * (3.0f - 2.0f * k);
                          glm::vec3 p = go.transform().localPosition;
                          p.y = kMiddleY + (targetY - kMiddleY) * eased;
                          go.transform().localPosition = p;
                      });
    }
}

void buildRewardItemInBox() {
    auto* code =
        GameObject::Create("RewardItemInBoxCode")->AddComponent<game::RewardItemInBoxCode>();
    engine::Camera* camera = sceneCamera(
        "Main Camera", kBoxOrigin + glm::vec3{0.0f, 0.0f, -kCameraDistance}, kBoxOrigin);
    // The first frames already show the whole cabinet, before a clip moves the view.
    camera->transform().localPosition.y = kMiddleY;
    auto* clips = camera->gameObject().AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    addShelfClips(*clips);
    code->objectCamera = &camera->gameObject();
    code->boxCode = buildItemBox(kBoxOrigin);
}

}  // namespace

void registerRewardItemInBoxScene() {
    engine::SceneManager::registerScene("reward_item_in_box", buildRewardItemInBox);
}

}  // namespace scenes
