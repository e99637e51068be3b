/*
 * Builds the idle_go scene, which invites the player to the clinic with two ribbons, a simple
 * picture and two buttons. The ribbon pictures are painted pixel by pixel here, while the flat
 * shapes use solid sprites. The language is read once during the build and picks the captions. The
 * controller receives the ribbons, the buttons and the Japanese ribbon sprites, and the buttons
 * call back into it.
 */
#include "scenes/IdleGoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/clinic/IdleGoCode.h"
#include "game/main/MainCode.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes {
namespace {

using engine::Color32;
using engine::GameObject;
using namespace dayloop;

constexpr int kRibbonW = 256;
constexpr int kRibbonH = 64;

// A ribbon banner with notched ends; `stripes` marks the second ribbon, the
// Japanese pictures have a dotted band.
engine::SpritePtr ribbonSprite(const std::string& name, Color32 color, bool stripes, bool dots) {
    // Starts fully transparent, so pixels the loop skips stay see-through.
    auto texture = std::make_shared<engine::Texture2D>(kRibbonW, kRibbonH, Color32{0, 0, 0, 0});
    texture->name = name;
    auto& px = texture->pixels();
    for (int y = 0; y < kRibbonH; ++y)
        for (int x = 0; x < kRibbonW; ++x) {
            // Distance to the nearer end, which makes both ends alike: x = 5 and x = 250 both give
            // 5.
            const int fromEnd = std::min(x, kRibbonW - 1 - x);
            // Rises from 0 in the middle row to 24 at the top row. The middle row therefore loses
            // 24 pixels at each end, row 16 loses 12 and row 0 none. Multiplying before dividing
            // keeps the integer steps from collapsing to 0.
            const int notch = std::abs(y - kRibbonH / 2) * 24 / (kRibbonH / 2);
            if (fromEnd < 24 - notch) continue;  // the swallow-tail cut
            Color32 c = color;
            const bool edge = y < 4 || y >= kRibbonH - 4;
            // White blocks 16 pixels wide with equal gaps, in the outer 10 rows. The outermost 4
            // are white already, so the blocks show in the 6 rows inside them.
            const bool stripe = stripes && (x / 16) % 2 == 0 && (y < 10 || y >= kRibbonH - 10);
            const bool dot = dots && (x % 16 < 4) && (y % 16 < 4);
            if (edge || stripe || dot) c = Color32{255, 255, 255, 255};
            px[static_cast<std::size_t>(y * kRibbonW + x)] = c;
        }
    // The pixels were written straight through the reference, so the whole picture is marked as
    // changed before Apply.
    texture->markDirty({0, 0, kRibbonW, kRibbonH});
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = name;
    return sprite;
}

// Falls back to false when there is no MainCode, so the scene still builds, with English captions.
bool japanese() {
    auto* main = GameObject::FindComponent<game::MainCode>("MainCode");
    return main && main->lang == 1;
}

GameObject* ribbon(GameObject* canvas, const std::string& name, engine::SpritePtr sprite,
                   const std::string& caption) {
    // Both ribbons get this same place and size, so they lie on top of each other if both are
    // visible. 560 by 140 has the 4 to 1 shape of the 256 by 64 picture, which keeps the notches
    // and dots undistorted.
    GameObject* go = rect(name, canvas, {0.5f, 0.5f}, {0.0f, 330.0f}, {560.0f, 140.0f});
    addImage(go, std::move(sprite));
    label("Text", go, caption, 40.0f);
    return go;
}

void buildIdleGo() {
    auto* code = GameObject::Create("IdleGoCode")->AddComponent<game::IdleGoCode>();
    const bool jp = japanese();
    // These two are only handed to the controller. The ribbon objects below start with the
    // undotted pictures in either language; just their captions depend on jp.
    code->spriteRibbonJP = ribbonSprite("ribbon_jp", {231, 76, 140, 255}, false, true);
    code->spriteRibbon2JP = ribbonSprite("ribbon2_jp", {52, 152, 219, 255}, true, true);
    GameObject* canvas = sceneCanvas("Canvas");
    addImage(stretched("Back", canvas), solidSprite("idle_go_back", {255, 236, 244, 255}));
    code->objectRibbon =
        ribbon(canvas, "Ribbon", ribbonSprite("ribbon", {231, 76, 140, 255}, false, false),
               jp ? "\xe3\x81\xaf\xe3\x81\x98\xe3\x82\x81\xe3\x81\xa6\xe3\x81\xae\xe3\x82\xaf\xe3"
                    "\x83\xaa\xe3\x83\x8b\xe3\x83\x83\xe3\x82\xaf"
                  : "Your first clinic!");
    code->objectRibbon2 =
        ribbon(canvas, "Ribbon2", ribbonSprite("ribbon2", {52, 152, 219, 255}, true, false),
               jp ? "\xe3\x82\xaf\xe3\x83\xaa\xe3\x83\x8b\xe3\x83\x83\xe3\x82\xaf\xe3\x81\xb8"
                  : "Visit your clinic");
    GameObject* picture = rect("Clinic", canvas, {0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 300.0f});
    addImage(picture, solidSprite("idle_go_clinic", {210, 235, 250, 255}));
    // Two bars with swapped sides and one centre form a plus sign 180 units across.
    addImage(rect("Cross", picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 180.0f}),
             solidSprite("idle_go_cross", {231, 76, 60, 255}));
    addImage(rect("Cross2", picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 60.0f}),
             solidSprite("idle_go_cross", {231, 76, 60, 255}));
    // The callback holds the raw controller pointer, so the button must not be pressed after that
    // component is gone.
    code->objectUIButtonStart =
        button("ButtonStart", canvas, {0.5f, 0.5f}, {0.0f, -220.0f}, {360.0f, 110.0f},
               {46, 204, 113, 255}, "PLAY", [code] { code->pushedPlayButton(); });
    code->objectUIButtonNoThanks =
        button("ButtonNoThanks", canvas, {0.5f, 0.5f}, {0.0f, -360.0f}, {260.0f, 70.0f},
               {150, 150, 150, 255}, "No thanks", [code] { code->pushedNoThanksButton(); });
}

}  // namespace

void registerIdleGoScene() {
    engine::SceneManager::registerScene("idle_go", buildIdleGo);
}

}  // namespace scenes
