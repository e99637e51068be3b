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
constexpr float kCameraDistance = 6.0f;
constexpr float kCameraMoveTime = 1.5f;
constexpr int kShelves = 6;

// Each clip glides the camera from shelf 0 down to its shelf and stays there.
void addShelfClips(engine::Animation& clips) {
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float targetY = kBoxOrigin.y - kShelfSpacing * static_cast<float>(shelf);
        clips.AddClip("anim_reawrd_item_in_box_camera" + std::to_string(shelf), kCameraMoveTime,
                      [targetY](GameObject& go, float t) {
                          const float k = t / kCameraMoveTime;
                          const float eased = k * k * (3.0f - 2.0f * k);
                          glm::vec3 p = go.transform().localPosition;
                          p.y = kBoxOrigin.y + (targetY - kBoxOrigin.y) * eased;
                          go.transform().localPosition = p;
                      });
    }
}

void buildRewardItemInBox() {
    auto* code =
        GameObject::Create("RewardItemInBoxCode")->AddComponent<game::RewardItemInBoxCode>();
    engine::Camera* camera = sceneCamera(
        "Main Camera", kBoxOrigin + glm::vec3{0.0f, 0.0f, -kCameraDistance}, kBoxOrigin);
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
