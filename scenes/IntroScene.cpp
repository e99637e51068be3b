/*
 * Builds the home screen and ties it to its controller. The controller is created first, because
 * the customer, the box and the widgets are stored in its fields and the button handlers capture
 * its pointer. The sound and vibration toggles are different: they belong to the settings window
 * on the main canvas, which stays when this scene goes, so they are bound again on each visit and
 * look the controller up by name when pressed.
 */
#include "scenes/IntroScene.h"

#include "scenes/ButtonFaces.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/dayloop/BoxCode.h"
#include "game/dayloop/IntroCode.h"
#include "launcher/Sample/ConsentSettingsControls.h"
#include "scenes/LocalizedText.h"
#include "scenes/MainScene.h"
#include "scenes/dayloop/DayLoopCustomer.h"
#include "scenes/dayloop/DayLoopUi.h"
#include "scenes/dayloop/ItemBoxPrefab.h"

namespace scenes {
namespace {

using engine::GameObject;
using game::IntroCode;
using namespace dayloop;

constexpr engine::Color32 kGreen{46, 204, 113, 255};
constexpr engine::Color32 kGold{243, 156, 18, 255};
constexpr engine::Color32 kGrey{160, 160, 160, 255};
constexpr engine::Color32 kBlue{52, 152, 219, 255};

// The settings window outlives this scene, so its toggles find the home
// screen by name when pressed instead of holding on to it.
void bindToggle(GameObject* toggle, std::function<void(IntroCode&)> press) {
    // A missing toggle, or one without a Button, is skipped, so callers can pass the result of
    // FindChild unchecked.
    auto* b = toggle ? toggle->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    // Each visit binds the same buttons again. Without this clearing, a second visit would leave
    // two listeners and one press would call the controller twice.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([press = std::move(press)] {
        // Looked up at press time: if the home screen is not loaded then, the press does nothing.
        GameObject* go = GameObject::Find("IntroCode");
        if (auto* intro = go ? go->GetComponent<IntroCode>() : nullptr) press(*intro);
    });
}

void wireSettingsWindow(IntroCode* code) {
    GameObject* canvas = GameObject::Find(kMainCanvasName);
    GameObject* panel = canvas ? canvas->FindChild("SettingsWindow/Window") : nullptr;
    if (!panel) return;  // no "main": the controller sends the player there
    // The controller is new on each visit, so its toggle fields are filled again even though the
    // buttons themselves are the old ones.
    code->objectUIButtonSoundOn = panel->FindChild("ButtonSoundOn");
    code->objectUIButtonSoundOff = panel->FindChild("ButtonSoundOff");
    code->objectUIButtonVibOn = panel->FindChild("ButtonVibOn");
    code->objectUIButtonVibOff = panel->FindChild("ButtonVibOff");
    bindToggle(code->objectUIButtonSoundOn, [](IntroCode& c) { c.pushedSoundButton(true); });
    bindToggle(code->objectUIButtonSoundOff, [](IntroCode& c) { c.pushedSoundButton(false); });
    bindToggle(code->objectUIButtonVibOn, [](IntroCode& c) { c.pushedVibButton(true); });
    bindToggle(code->objectUIButtonVibOff, [](IntroCode& c) { c.pushedVibButton(false); });
    // This check has to stay below the binding above: the toggles need wiring on every visit,
    // while the consent controls are added to the lasting window once.
    if (panel->FindChild("CmpButton")) return;  // added on an earlier visit
    // Between the vibration toggle and the privacy button, a little smaller to fit.
    const auto controls =
        KVL::Sample::ConsentSettingsControls::AddTo(panel, {0.0f, -82.0f}, {0.0f, -150.0f});
    // Either control may be null, so each is tested before it is scaled.
    for (GameObject* control : {controls.cmpButton, controls.approveTrackingButton})
        if (control) control->transform().localScale = glm::vec3(0.7f);
}

// Offers the day in two forms. The plain and the VIP start button have the same place and size and
// both are left active here, so the choice between them rests with the controller, which gets
// both. All the children hang under the window and are hidden or shown with it.
void buildFaceWindow(GameObject* canvas, IntroCode* code) {
    GameObject* window = rect("FaceWindow", canvas, {0.5f, 0.0f}, {0.0f, 200.0f}, {600.0f, 360.0f});
    code->objectUIFaceWindow = window;
    // The caption is passed empty and the label is added separately, so that it carries the name
    // "TMP".
    GameObject* start = button("ButtonStart", window, {0.5f, 0.5f}, {0.0f, 40.0f}, {420.0f, 120.0f},
                               kGreen, "", [code] { code->pushedStartButton(); });
    label("TMP", start, "Day 1", 44.0f);
    code->objectUIButtonStart = start;

    GameObject* vip = button("ButtonVipStart", window, {0.5f, 0.5f}, {0.0f, 40.0f},
                             {420.0f, 120.0f}, kGold, "", [code] { code->pushedStartVipButton(); });
    // The title is raised by 22 and the coin and price are lowered by 30, which makes two rows
    // inside the 120-high button.
    addText(rect("TMP", vip, {0.5f, 0.5f}, {0.0f, 22.0f}, {400.0f, 56.0f}), "Day 1", 40.0f);
    addImage(rect("Coin", vip, {0.5f, 0.5f}, {-70.0f, -30.0f}, {34.0f, 34.0f}),
             ButtonFaces::coin());
    // This day starts with an advert: the sign says so before the press.
    addImage(rect("AdSign", vip, {1.0f, 1.0f}, {-18.0f, -14.0f}, {64.0f, 64.0f}),
             ButtonFaces::advertSign());
    // The "0" only holds the place until a price is written.
    addText(rect("TMP_MONEY", vip, {0.5f, 0.5f}, {20.0f, -30.0f}, {200.0f, 40.0f}), "0", 30.0f);
    code->objectUIButtonVipStart = vip;
    code->effectSparkleAreaYellow =
        addEffect("EffectSparkleAreaYellow", vip, {0.0f, 0.0f, 0.0f}, {1.0f, 0.9f, 0.2f, 1.0f}, 40);

    code->objectUIButtonNoThanks =
        button("ButtonNoThanks", window, {0.5f, 0.5f}, {0.0f, -100.0f}, {260.0f, 70.0f}, kGrey,
               "No thanks", [code] { code->pushedNoThanksButton(); });
    localizeCaption(code->objectUIButtonNoThanks, "LANG_UI_NO_THANKS");
    window->SetActive(false);  // shown when the day is on offer
}

void buildScreen(IntroCode* code) {
    GameObject* canvas = sceneCanvas("Canvas");
    GameObject* frame =
        rect("PhotoFrame", canvas, {0.0f, 1.0f}, {115.0f, -220.0f}, {190.0f, 250.0f});
    addImage(frame, solidSprite("intro_photo_frame", {255, 255, 255, 255}));
    // The photo is 176 by 236 in a frame of 190 by 250, which leaves a white border of 7 on each
    // side. It has no sprite yet; the controller holds the object so that one can be set.
    GameObject* photo = rect("Photo", frame, {0.5f, 0.5f}, {0.0f, 0.0f}, {176.0f, 236.0f});
    addImage(photo, nullptr);
    code->objectUIPhoto = photo;

    GameObject* settings =
        button("ButtonSettings", canvas, {0.0f, 1.0f}, {60.0f, -50.0f}, {80.0f, 80.0f}, kGrey, "",
               [code] { code->pushedSettingsButton(); });
    addImage(rect("Gear", settings, {0.5f, 0.5f}, {0.0f, 3.0f}, {58.0f, 58.0f}),
             ButtonFaces::gear());
    buildFaceWindow(canvas, code);
    code->objectUIButtonIdle =
        button("ButtonIdle", canvas, {0.0f, 0.0f}, {90.0f, 90.0f}, {150.0f, 110.0f}, kBlue,
               "Clinic", [code] { code->pushedIdleButton(); });
    localizeCaption(code->objectUIButtonIdle, "LANG_UI_CLINIC");
    localizeCaption(button("ButtonShop", canvas, {1.0f, 0.0f}, {-90.0f, 90.0f}, {150.0f, 110.0f},
                           kBlue, "Shop", [code] { code->pushedShopButton(); }),
                    "LANG_UI_SHOP");

    // Takes every touch while a VIP day is starting.
    GameObject* cover = stretched("Cover", canvas);
    // The image is fully clear, so the screen beneath stays visible. It is built last to lie over
    // the buttons made before it.
    addImage(cover, solidSprite("intro_cover", {0, 0, 0, 255}), true, engine::Color::clear());
    code->objectUICover = cover;
}

void buildIntro() {
    // Must come before everything else here: the calls below write into this component, and the
    // button handlers keep its pointer.
    auto* code = GameObject::Create("IntroCode")->AddComponent<IntroCode>();
    sceneCamera("Main Camera", kCustomerCameraPosition, kCustomerLookAt);
    code->womanCode = addCustomer("INTRO").womanCode;
    // Small, on the left under the goal picture, where the customer leaves room.
    game::BoxCode* box = buildItemBox({-0.345f, 1.6f, 1.5f});
    box->transform().localScale = glm::vec3(0.11f);
    code->boxCode = box;
    buildScreen(code);
    // Reaches into the main canvas rather than this scene's own. If that canvas is absent it
    // returns early and the toggle fields stay unset.
    wireSettingsWindow(code);
}

}  // namespace

void registerIntroScene() {
    engine::SceneManager::registerScene("intro", buildIntro);
}

}  // namespace scenes
