/*
 * Builds the shop and registers it under "shop". The pages lie side by side on one strip, and a
 * clip for each step between neighbouring pages slides that strip through the window. Each page
 * shows two tools as columns and their three skins as rows, and the tiles are stored in ShopCode
 * by item index. ShopCode is created first, since the page builder fills its arrays and the button
 * callbacks hold a raw pointer to it.
 */
#include "scenes/ShopScene.h"

#include "scenes/ButtonFaces.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/RewardItems.h"
#include "game/dayloop/ShopCode.h"
#include "game/main/MainCode.h"
#include "scenes/LocalizedText.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/dayloop/ItemBoxPrefab.h"

namespace scenes {
namespace {

using engine::GameObject;
using game::RewardItems;
using game::ShopCode;
using namespace dayloop;

constexpr float kPageWidth = 640.0f;
constexpr int kToolsPerPage = 2;

engine::SpritePtr itemPicture(int index) {
    GameObject* go = GameObject::Find("MainCode");
    auto* main = go ? go->GetComponent<game::MainCode>() : nullptr;
    // The pictures belong to MainCode, found by object name. Without that object, its component or
    // an entry for `index`, the result is null and the tile is built with no picture. `index` must
    // not be negative, as only the upper end is checked.
    if (!main || index >= static_cast<int>(main->spriteRewardItem.size())) return nullptr;
    return main->spriteRewardItem[static_cast<std::size_t>(index)];
}

// The strip slides so page `to` sits in the window.
void addPageClip(engine::Animation& clips, int from, int to) {
    // A step between the last page and the first takes PAGE_WRAP_TIME in either direction; other
    // steps take PAGE_TIME.
    const float length =
        (from == ShopCode::PAGE_MAX - 1 && to == 0) || (from == 0 && to == ShopCode::PAGE_MAX - 1)
            ? ShopCode::PAGE_WRAP_TIME
            : ShopCode::PAGE_TIME;
    // Page p lies at +640 * p on the strip, so the strip must stand at -640 * p to centre it:
    // going from page 0 to page 1 moves it from 0 to -640.
    const float x0 = -kPageWidth * static_cast<float>(from);
    const float x1 = -kPageWidth * static_cast<float>(to);
    // The lambda copies length, x0 and x1, because these locals are gone by the time the clip
    // plays.
    clips.AddClip("anim_item_window" + std::to_string(from) + "_" + std::to_string(to), length,
                  [=](GameObject& go, float t) {
                      const float k = t / length;
                      if (auto* r = go.GetComponent<engine::RectTransform>())
                          r->setAnchoredPosition({x0 + (x1 - x0) * k, 0.0f});
                  });
}

GameObject* itemButton(GameObject* page, int index, glm::vec2 position, ShopCode* code) {
    GameObject* b =
        button("ButtonItem" + std::to_string(index), page, {0.5f, 0.5f}, position, {240.0f, 180.0f},
               {255, 255, 255, 255}, "", [code, index] { code->pushedSelectButton(index); });
    addImage(stretched("Blue", b), solidSprite("shop_blue", {120, 170, 230, 255}));
    addImage(rect("ItemBig", b, {0.5f, 0.5f}, {0.0f, -12.0f}, {130.0f, 130.0f}),
             itemPicture(index));
    addImage(rect("ItemSmall", b, {0.5f, 0.5f}, {0.0f, 8.0f}, {90.0f, 90.0f}), itemPicture(index),
             false, {1.0f, 1.0f, 1.0f, 0.6f});
    addImage(rect("IconMoney", b, {0.5f, 0.0f}, {-60.0f, 30.0f}, {36.0f, 36.0f}),
             ButtonFaces::coin());
    addText(rect("TextMoney", b, {0.5f, 0.0f}, {20.0f, 30.0f}, {140.0f, 40.0f}), "", 28.0f);
    GameObject* get = rect("Get", b, {0.5f, 0.0f}, {0.0f, 30.0f}, {120.0f, 40.0f});
    addImage(get, solidSprite("shop_get", {231, 76, 140, 255}));
    localize(label("Text", get, "AD", 26.0f), "LANG_UI_AD");
    GameObject* selected = rect("Selected", b, {1.0f, 1.0f}, {-24.0f, -24.0f}, {40.0f, 40.0f});
    addImage(selected, discSprite("shop_selected", {46, 204, 113, 255}));
    // Hides the parts made so far, leaving the tile bare until its state is known. This must come
    // before Name is added, or the name would be hidden too.
    for (GameObject* part : b->children()) part->SetActive(false);
    // The tool's name stays on the tile whatever the item's state.
    GameObject* name = rect("Name", b, {0.5f, 1.0f}, {-12.0f, -20.0f}, {180.0f, 34.0f});
    addText(name, "", 24.0f, engine::Color::white());  // outlined: reads on the blue and the white
    // The key goes by tool rather than by item index.
    localize(name, "LANG_UI_TOOL" + std::to_string(RewardItems::tool(index)));
    return b;
}

void buildPages(GameObject* canvas, ShopCode* code) {
    GameObject* window =
        rect("ItemWindow", canvas, {0.5f, 0.5f}, {0.0f, 60.0f}, {kPageWidth, 640.0f});
    GameObject* strip =
        rect("ItemWindowPos", window, {0.5f, 0.5f}, {0.0f, 0.0f}, {kPageWidth, 640.0f});
    auto* clips = strip->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    for (int p = 0; p < ShopCode::PAGE_MAX; ++p) {
        // The modulo pairs the last page with page 0, so the strip can wrap round. Each pair gets
        // a clip both ways, named like "anim_item_window0_1" and "anim_item_window1_0".
        const int next = (p + 1) % ShopCode::PAGE_MAX;
        addPageClip(*clips, p, next);
        addPageClip(*clips, next, p);
    }
    code->objectUIItemWindowPos = strip;
    for (int p = 0; p < ShopCode::PAGE_MAX; ++p) {
        GameObject* page = rect("window" + std::to_string(p), strip, {0.5f, 0.5f},
                                {kPageWidth * static_cast<float>(p), 0.0f}, {600.0f, 620.0f});
        addImage(page, solidSprite("shop_page", {255, 245, 248, 255}));
        // The Japanese page pictures the shop swaps in for that language.
        code->spriteWindowJP[static_cast<std::size_t>(p)] =
            solidSprite("shop_page_jp", {255, 236, 244, 255});
        for (int column = 0; column < kToolsPerPage; ++column)
            for (int skin = 0; skin < 3; ++skin) {
                // The tool number is p * 2 + column, and each skin adds TOOL_MAX: page 1, column
                // 1, skin 2 gives 3 + 2 * TOOL_MAX. Tool numbers must stay below TOOL_MAX, or one
                // tool's plain item would share an index with another's next skin. Tiles are 240
                // by 180 on a grid of 280 by 200, which leaves gaps of 40 and 20.
                const int index = p * kToolsPerPage + column + RewardItems::TOOL_MAX * skin;
                const glm::vec2 at{-140.0f + 280.0f * static_cast<float>(column),
                                   200.0f - 200.0f * static_cast<float>(skin)};
                code->objectUIButton[static_cast<std::size_t>(index)] =
                    itemButton(page, index, at, code);
            }
    }
}

void buildShop() {
    auto* code = GameObject::Create("ShopCode")->AddComponent<ShopCode>();
    sceneCamera("Main Camera", {0.0f, -1.5f, -9.0f}, {0.0f, -1.5f, 0.0f});
    // The box in the band under the pages, the preview between the back button and the money.
    code->boxCode = buildItemBox({0.0f, -2.78f, 0.0f});
    // Scales the box as a whole to fit the band, so its layout constants stay as they are.
    code->boxCode->transform().localScale = glm::vec3(0.163f);
    GameObject* preview = GameObject::Create("RewardItem");
    preview->transform().localPosition = {0.0f, 0.3f, 0.0f};
    addItemModels(preview, 0.38f);
    code->objectRewardItem = preview;

    GameObject* canvas = sceneCanvas("Canvas");
    buildPages(canvas, code);
    button("ButtonLeft", canvas, {0.0f, 0.5f}, {30.0f, 60.0f}, {50.0f, 140.0f}, {52, 152, 219, 255},
           "<", [code] { code->pushedLeft(); });
    button("ButtonRight", canvas, {1.0f, 0.5f}, {-30.0f, 60.0f}, {50.0f, 140.0f},
           {52, 152, 219, 255}, ">", [code] { code->pushedRight(); });
    button("ButtonBack", canvas, {0.0f, 1.0f}, {90.0f, -130.0f}, {150.0f, 80.0f},
           {231, 76, 60, 255}, "Back", [code] { code->pushedIntroButton(); });
    // The button is looked up by the name given above, so the two strings must match. The arrow
    // captions are symbols and get no key.
    localizeCaption(canvas->FindChild("ButtonBack"), "LANG_UI_BACK");
}

}  // namespace

void registerShopScene() {
    engine::SceneManager::registerScene("shop", buildShop);
}

}  // namespace scenes
