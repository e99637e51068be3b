#include "scenes/RewardItemInBoxScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/RewardItemInBoxCode.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/dayloop/ItemBoxPrefab.h"

namespace scenes {
namespace {

using engine::GameObject;
using namespace dayloop;

constexpr glm::vec3 kBoxOrigin{0.0f, 0.0f, 0.0f};
constexpr float kCameraDistance = 16.0f;  // the whole cabinet across a phone's width
// The close view: the new item about a third of the screen across, its neighbours in part.
constexpr float kCloseDistance = 7.0f;
constexpr float kCameraMoveTime = 1.5f;
constexpr int kShelves = 6;
// The cabinet's middle, where the view starts: at this distance the whole cabinet is in it.
constexpr float kMiddleY = kBoxOrigin.y - kShelfSpacing * (kShelves - 1) * 0.5f;

// Across the shelf, the slot the new item goes to (the lowest one holding it); the
// shelf's middle when the box does not hold it.
float newItemX(const game::RewardItemInBoxCode& code) {
    const int slot = code.boxCode ? code.boxCode->slotOf(code.item) : -1;
    if (slot < 0) return kBoxOrigin.x;
    const int place = slot % game::BoxCode::SLOTS_PER_SHELF;
    return kBoxOrigin.x + kSlotSpacing * static_cast<float>(place - 2);
}

// Each clip glides the camera from the whole cabinet to a close view of its shelf,
// in front of the new item's slot, and stays there.
void addShelfClips(engine::Animation& clips, const game::RewardItemInBoxCode& code) {
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const float shelfY = kBoxOrigin.y - kShelfSpacing * static_cast<float>(shelf);
        clips.AddClip(
            "anim_reawrd_item_in_box_camera" + std::to_string(shelf), kCameraMoveTime,
            [shelfY, &code](GameObject& go, float t) {
                const float k = std::clamp(t / kCameraMoveTime, 0.0f, 1.0f);
                const float eased = k * k * (3.0f - 2.0f * k);
                const glm::vec3 from{kBoxOrigin.x, kMiddleY, kBoxOrigin.z - kCameraDistance};
                const glm::vec3 to{newItemX(code), shelfY, kBoxOrigin.z - kCloseDistance};
                go.transform().localPosition = from + (to - from) * eased;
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
    addShelfClips(*clips, *code);
    code->objectCamera = &camera->gameObject();
    code->boxCode = buildItemBox(kBoxOrigin);
}

}  // namespace

void registerRewardItemInBoxScene() {
    engine::SceneManager::registerScene("reward_item_in_box", buildRewardItemInBox);
}

}  // namespace scenes
