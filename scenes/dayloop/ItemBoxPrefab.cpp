/*
 * Builds the item box as a tree of game objects: the box, its shelves, the slots on each shelf,
 * and in each slot the hidden item models, a sparkle effect and two clips. buildItemBox walks the
 * shelves and places, and hands each finished slot to the BoxCode component under its running
 * index. The pictures are looked up while the models are made, so the main controller has to exist
 * before the box is built for them to appear.
 */
#include "scenes/dayloop/ItemBoxPrefab.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/data/DataCode.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/RewardItems.h"
#include "game/main/MainCode.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/dayloop/ShelfArt.h"

namespace scenes::dayloop {

using engine::GameObject;
using game::RewardItems;

namespace {

// Whole-number division: if BOX_MAX were not a multiple of SLOTS_PER_SHELF, the slots left over
// would not be built.
constexpr int kShelves = game::DataCode::BOX_MAX / game::BoxCode::SLOTS_PER_SHELF;

// The item pictures live on the main controller; without it the models stay blank.
engine::SpritePtr itemPicture(int index) {
    GameObject* go = GameObject::Find("MainCode");
    auto* main = go ? go->GetComponent<game::MainCode>() : nullptr;
    // Only the upper end is checked, so callers must pass zero or more; addItemModels counts up
    // from 0.
    if (!main || index >= static_cast<int>(main->spriteRewardItem.size())) return nullptr;
    return main->spriteRewardItem[static_cast<std::size_t>(index)];
}

void addSlotClips(GameObject& slot) {
    auto* clips = slot.AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    // Puts the slot's own scale back to 1. The picture size sits on the models below the slot, so
    // it is not disturbed.
    clips->AddClip("anim_reward_item_in_box_default", 0.05f,
                   [](GameObject& go, float) { go.transform().localScale = glm::vec3(1.0f); });
    addPopClip(*clips, "anim_reward_item_in_box_new", 0.5f);
}

// The item pictures are 1.28 units across unscaled; this leaves a margin in a slot.
constexpr float kItemScale = 0.62f;

}  // namespace

void addItemModels(GameObject* parent, float size) {
    for (int i = 0; i < RewardItems::ITEM_MAX; ++i) {
        GameObject* model = GameObject::Create(std::string(RewardItems::itemName(i)), parent);
        model->transform().localScale = glm::vec3(size);
        model->AddComponent<engine::SpriteRenderer>()->sprite = itemPicture(i);
        model->SetActive(false);
    }
}

game::BoxCode* buildItemBox(glm::vec3 origin) {
    GameObject* box = GameObject::Create("Box");
    box->transform().localPosition = origin;
    auto* code = box->AddComponent<game::BoxCode>();
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        GameObject* board = GameObject::Create("Shelf" + std::to_string(shelf), box);
        board->transform().localPosition = {0.0f, -kShelfSpacing * static_cast<float>(shelf), 0.0f};
        ShelfArt::dress(*board, shelf == 0);
        for (int place = 0; place < game::BoxCode::SLOTS_PER_SHELF; ++place) {
            const int index = shelf * game::BoxCode::SLOTS_PER_SHELF + place;
            GameObject* slot = GameObject::Create("Slot" + std::to_string(index), board);
            // Subtracting 2 centres five places on the shelf: x runs -1.8, -0.9, 0, 0.9, 1.8.
            // Another number of places needs another offset.
            slot->transform().localPosition = {kSlotSpacing * static_cast<float>(place - 2), 0.0f,
                                               0.0f};
            // A picture a little narrower than the slot, so the end slots clear the posts.
            addItemModels(slot, kItemScale);
            // Gold sparkles round the new item, large enough to read in the close view.
            engine::ParticleSystem* sparkle = addEffect(
                "prefabEffectNonStar", slot, {0.0f, 0.0f, -0.1f}, {1.0f, 0.62f, 0.1f, 1.0f});
            sparkle->startSize = 0.24f;
            sparkle->startSpeed = 0.9f;
            addSlotClips(*slot);
            // The models are inactive in their own right too, so a picture shows only when both
            // the slot and one of its models are switched on.
            slot->SetActive(false);
            code->objectRewardItems[static_cast<std::size_t>(index)] = slot;
        }
    }
    return code;
}

}  // namespace scenes::dayloop
