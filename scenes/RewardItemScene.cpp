/*
 * Builds the reward item screen and registers it under "reward_item". The canvas is filled from
 * back to front: background, title, halo, the item's picture, then the sparkles around it.
 * RewardItemCode is created first because it receives pointers to the item and the three buttons,
 * and the button callbacks call back into it through a raw pointer, so it must live as long as
 * they do.
 */
#include "scenes/RewardItemScene.h"

#include <cmath>
#include <string>

#include "game/juice/Twinkle.h"
#include "scenes/ButtonFaces.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/dayloop/RewardItemCode.h"
#include "scenes/LocalizedText.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes {
namespace {

using engine::GameObject;
using namespace dayloop;

// Twinkles round the new item, one after another.
constexpr int kSparkles = 6;

void addSparkles(GameObject* canvas) {
    const engine::SpritePtr twinkle = ButtonFaces::twinkle();
    for (int i = 0; i < kSparkles; ++i) {
        // Steps of 60 degrees, turned by 0.4 radians so that no sparkle sits exactly level with
        // the centre. The centre is 120 units up, the same as the halo and the item, so moving
        // those means moving this too. Sparkle 0 lands at about (161, 188); even ones are larger
        // and further out than odd ones.
        const float a = 6.2831853f * static_cast<float>(i) / kSparkles + 0.4f;
        const float r = i % 2 == 0 ? 175.0f : 140.0f;
        GameObject* go = rect("Sparkle" + std::to_string(i), canvas, {0.5f, 0.5f},
                              {std::cos(a) * r, 120.0f + std::sin(a) * r},
                              glm::vec2(i % 2 == 0 ? 70.0f : 46.0f));
        addImage(go, twinkle, false, {1.0f, 0.72f, 0.12f, 1.0f});
        // Spreads the starts evenly over one cycle: sparkle 3 of 6 runs half a cycle apart from
        // sparkle 0.
        go->AddComponent<game::Twinkle>()->phase =
            game::Twinkle::CYCLE * static_cast<float>(i) / kSparkles;
    }
}

void buildRewardItem() {
    auto* code = GameObject::Create("RewardItemCode")->AddComponent<game::RewardItemCode>();
    GameObject* canvas = sceneCanvas("Canvas");
    addImage(stretched("Background", canvas), solidSprite("reward_back", {255, 236, 240, 255}));
    GameObject* title = rect("Title", canvas, {0.5f, 1.0f}, {0.0f, -220.0f}, {560.0f, 80.0f});
    addText(title, "New item!", 56.0f,
            {0.72f, 0.12f, 0.33f, 1.0f});  // deep raspberry: reads on the pink
    localize(title, "LANG_UI_NEW_ITEM");
    GameObject* halo = rect("Halo", canvas, {0.5f, 0.5f}, {0.0f, 120.0f}, {420.0f, 420.0f});
    addImage(halo, discSprite("reward_halo", {255, 240, 150, 255}));
    GameObject* item = rect("Item", canvas, {0.5f, 0.5f}, {0.0f, 120.0f}, {300.0f, 300.0f});
    // Made without a sprite; RewardItemCode reaches it through objectUIItem.
    addImage(item, nullptr);
    code->objectUIItem = item;
    addSparkles(canvas);

    code->objectUIButtonRewardItem = button(
        "ButtonRewardItem", canvas, {0.5f, 0.0f}, {0.0f, 330.0f}, {420.0f, 110.0f},
        {46, 204, 113, 255}, "Get it (watch ad)", [code] { code->pushedRewardItemButton(); });
    // Has the same place, size and colour as ButtonRewardItem, so the two cover each other while
    // both are active. Each reports to its own method.
    code->objectUIButtonRewardItemSimple =
        button("ButtonRewardItemSimple", canvas, {0.5f, 0.0f}, {0.0f, 330.0f}, {420.0f, 110.0f},
               {46, 204, 113, 255}, "Get it!", [code] { code->pushedRewardItemSimpleButton(); });
    code->objectUIButtonNoThanks =
        button("ButtonNoThanks", canvas, {0.5f, 0.0f}, {0.0f, 190.0f}, {300.0f, 80.0f},
               {160, 160, 160, 255}, "No thanks", [code] { code->pushedNoThanksButton(); });
    localizeCaption(code->objectUIButtonRewardItem, "LANG_UI_GET_IT_WATCH_AD");
    localizeCaption(code->objectUIButtonRewardItemSimple, "LANG_UI_GET_IT");
    localizeCaption(code->objectUIButtonNoThanks, "LANG_UI_NO_THANKS");
}

}  // namespace

void registerRewardItemScene() {
    engine::SceneManager::registerScene("reward_item", buildRewardItem);
}

}  // namespace scenes
