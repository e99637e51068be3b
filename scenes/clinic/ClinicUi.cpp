/*
 * Builds the clinic's canvas from the day-loop building blocks and hands the parts that change
 * later to the controller. Button handlers call straight back into that controller, which they
 * hold by reference, so it must outlive the canvas. The order of building is the order of drawing:
 * sign labels lie lowest, then the home button and switches, then the upgrade window, and the
 * cover on top. The building must have its texts before this runs, because they are gathered once.
 */
#include "scenes/clinic/ClinicUi.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/SignTextCode.h"
#include "scenes/clinic/ClinicProps.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes::clinic {

using engine::GameObject;
using game::IdleCode;
using namespace dayloop;

namespace {

constexpr glm::vec2 kSignLabelSize{220.0f, 56.0f};
constexpr float kSignFontSize = 30.0f;

const engine::Color kDark{0.15f, 0.15f, 0.2f, 1.0f};
const engine::Color32 kBlue{52, 152, 219, 255};
const engine::Color32 kGreen{46, 204, 113, 255};
const engine::Color32 kPink{231, 76, 140, 255};
const engine::Color32 kGrey{150, 150, 150, 255};

// A grey veil over a button that shows it cannot be pressed.
void gray(GameObject* button) {
    // The veil is no raycast target, so it changes the look alone and taps still reach the
    // button's face below.
    addImage(stretched("Gray", button), solidSprite("idle_gray", {80, 80, 80, 160}));
}

// The balloon and the mark are children of the holder, not of the button, so hiding the holder
// hides all three, while a change to the button's scale leaves them as they are.
void buildHome(GameObject* canvas, IdleCode& idle) {
    GameObject* holder =
        rect("ButtonIntroPos", canvas, {0.0f, 1.0f}, {100.0f, -150.0f}, {150.0f, 80.0f});
    button("ButtonIntro", holder, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 80.0f}, {231, 76, 60, 255},
           "Home", [&idle] { idle.pushedIntroButton(); });
    // The button spans x -75 to 75 around the holder's centre and the balloon 90 to 410, which
    // leaves a gap of 15.
    GameObject* balloon = rect("Fukidasi", holder, {0.5f, 0.5f}, {250.0f, -10.0f}, {320.0f, 90.0f});
    addImage(balloon, solidSprite("idle_balloon", {255, 255, 255, 240}));
    label("Mes", balloon, "", 24.0f, kDark);
    GameObject* mark = rect("Mark", holder, {0.5f, 0.5f}, {70.0f, 40.0f}, {40.0f, 40.0f});
    addImage(mark, discSprite("idle_mark", {231, 76, 60, 255}));
    label("Text", mark, "!", 30.0f);
    idle.objectUIButtonIntroPos = holder;
    idle.objectUIFukidasi = balloon;
    idle.objectUIMark = mark;
}

// The On and Off buttons of a pair share one place and size, so one of them has to be hidden for
// the other to be seen and pressed. The controller gets references to both.
void buildSwitches(GameObject* canvas, IdleCode& idle) {
    const glm::vec2 sound{-90.0f, -150.0f};
    const glm::vec2 vib{-90.0f, -250.0f};
    const glm::vec2 size{140.0f, 80.0f};
    idle.objectUIButtonSoundOn = button("ButtonSoundOn", canvas, {1.0f, 1.0f}, sound, size, kBlue,
                                        "Sound", [&idle] { idle.pushedSoundButton(true); });
    idle.objectUIButtonSoundOff = button("ButtonSoundOff", canvas, {1.0f, 1.0f}, sound, size, kGrey,
                                         "Mute", [&idle] { idle.pushedSoundButton(false); });
    idle.objectUIButtonVibOn = button("ButtonVibOn", canvas, {1.0f, 1.0f}, vib, size, kBlue, "Vib",
                                      [&idle] { idle.pushedVibButton(true); });
    idle.objectUIButtonVibOff = button("ButtonVibOff", canvas, {1.0f, 1.0f}, vib, size, kGrey,
                                       "No Vib", [&idle] { idle.pushedVibButton(false); });
}

// Rows count from 0 and stand 130 apart at a height of 120, leaving gaps of 10. Row 0 has its
// centre at -150 and row 2 at -410 from the window's top.
void buildMenuRow(GameObject* window, int row, IdleCode& idle) {
    GameObject* menu = rect("Menu" + std::to_string(row), window, {0.5f, 1.0f},
                            {0.0f, -150.0f - 130.0f * static_cast<float>(row)}, {580.0f, 120.0f});
    addImage(menu, solidSprite("idle_menu", {255, 245, 248, 255}));
    addText(rect("Mes", menu, {0.0f, 0.5f}, {150.0f, 15.0f}, {280.0f, 50.0f}), "", 24.0f, kDark);
    addText(rect("Lv", menu, {0.0f, 0.5f}, {150.0f, -30.0f}, {280.0f, 40.0f}), "", 22.0f, kDark);
    // The empty caption keeps button() from making its own "Text", so the smaller one below is the
    // only child of that name. The handler copies `row`, which is gone by the time of a press.
    GameObject* buy = button("ButtonUpgrade", menu, {1.0f, 0.5f}, {-200.0f, 0.0f}, {150.0f, 80.0f},
                             kGreen, "", [&idle, row] { idle.pushedUpgradeButton(row); });
    label("Text", buy, "", 26.0f);
    // Added after the label so that the veil covers the price text as well as the face.
    gray(buy);
    GameObject* advert =
        button("ButtonUpgradeReward", menu, {1.0f, 0.5f}, {-60.0f, 0.0f}, {110.0f, 80.0f}, kPink,
               "AD", [&idle, row] { idle.pushedUpgradeRewardButton(row); });
    gray(advert);
}

void buildUpgradeWindow(GameObject* canvas, IdleCode& idle) {
    GameObject* root = stretched("UpgradeWindow", canvas);
    // Being a raycast target, the veil catches taps beside the window before they reach the
    // buttons underneath.
    addImage(stretched("Back", root), solidSprite("idle_veil", {0, 0, 0, 120}), true);
    GameObject* window = rect("Window", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 820.0f});
    addImage(window, solidSprite("idle_window", {255, 214, 228, 255}));
    addText(rect("Title", window, {0.5f, 1.0f}, {0.0f, -50.0f}, {400.0f, 60.0f}), "UPGRADE", 36.0f,
            kDark);
    for (int row = 0; row < IdleCode::UPGRADE_ROWS; ++row) buildMenuRow(window, row, idle);
    button("ButtonClose", window, {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f},
           {231, 76, 60, 255}, "X", [&idle] { idle.pushedCloseButton(); });
    // The clips scale the root, so the veil shrinks and grows together with the window.
    auto& a = clips(root);
    addPopClip(a, "anim_upgrade_window_in", 0.3f);
    a.AddClip("anim_upgrade_window_out", 0.5f, [](GameObject& g, float t) {
        // Shrinks evenly: 0.25 s gives scale 0.5 and 0.5 s gives 0. The lower bound keeps a late
        // sample from turning the scale negative. The clip does not deactivate the root.
        g.transform().localScale = glm::vec3(std::max(0.0f, 1.0f - t / 0.5f));
    });
    // Activating the root later does not start a clip by itself, since clips() makes a player with
    // automatic playing off.
    root->SetActive(false);
    idle.objectUIUpgradeWindow = root;
}

// Texts in the world are drawn through labels on the canvas, under the buttons.
void buildSignLabels(GameObject* canvas, GameObject* building) {
    // Without a building there are no sign labels, but the rest of the screen is still built.
    if (!building) return;
    GameObject* signs = stretched("Signs", canvas);
    int n = 0;
    for (engine::Text* source : building->GetComponentsInChildren<engine::Text>(true)) {
        GameObject* holder = stretched("Sign" + std::to_string(n++), signs);
        GameObject* text = rect("Text", holder, {0.5f, 0.5f}, {0.0f, 0.0f}, kSignLabelSize);
        addText(text, "", kSignFontSize)->alignment = engine::TextAnchor::MiddleCenter;
        text->SetActive(false);
        // The component sits on the holder, which stays active, so it is not switched off together
        // with the text it is given.
        auto* code = holder->AddComponent<game::SignTextCode>();
        code->source = source;
        code->label = text;
    }
}

}  // namespace

void buildClinicUi(IdleCode& idle, GameObject* building) {
    GameObject* canvas = sceneCanvas("Canvas");
    buildSignLabels(canvas, building);
    buildHome(canvas, idle);
    buildSwitches(canvas, idle);
    buildUpgradeWindow(canvas, idle);
    GameObject* cover = stretched("Cover", canvas);
    // Opaque and a raycast target: while the cover is active it hides the whole screen and takes
    // its taps. It is left active here.
    addImage(cover, solidSprite("idle_cover", {0, 0, 0, 255}), true);
    idle.objectUICover = cover;
}

}  // namespace scenes::clinic
