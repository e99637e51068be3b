/*
 * Builds the two consent controls of a settings window in code: a button for the privacy settings
 * and a toggle for tracking. Both are made from the same small helpers, which create the object,
 * its picture, its button and its caption. The behaviour lives in the components added to each
 * control's root, which receive pointers to the parts they work on.
 */
#include "launcher/Sample/ConsentSettingsControls.h"

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "launcher/Basic/ApproveTrackingButton/ApproveTrackingButton.h"
#include "launcher/Basic/CmpButton/CmpButton.h"

namespace KVL::Sample {
namespace {

using engine::GameObject;

constexpr glm::vec2 kControlSize{420.0f, 90.0f};

// Asked while the controls are being built, so a later change of language does not alter existing
// captions.
bool japanese() {
    return engine::Device::systemLanguage() == engine::SystemLanguage::Japanese;
}

GameObject* uiObject(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->setAnchoredPosition(position);
    return object;
}

void label(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size,
           const char* caption) {
    auto* text = uiObject(name, parent, position, size)->AddComponent<engine::Text>();
    text->text = caption;
    text->fontSize = 30.0f;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::black();
    // Keeps the caption from catching the pointer, so a click on the text reaches the button
    // beneath.
    text->raycastTarget = false;
}

engine::Button* buttonObject(GameObject* object, engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

GameObject* addCmpButton(GameObject* window, glm::vec2 position) {
    GameObject* root = uiObject("CmpButton", window, position, kControlSize);
    GameObject* contents = uiObject("Contents", root, {0.0f, 0.0f}, kControlSize);
    // The component sits on the root and the visible parts on a child, so the contents can be
    // hidden without deactivating the component's own object.
    auto* cmp = root->AddComponent<KV::CMP::CmpButton>();
    cmp->_contentsObject = contents;
    cmp->_btn = buttonObject(contents, engine::Color::white());
    label(contents, "Text", {0.0f, 0.0f}, kControlSize,
          japanese() ? "プライバシー設定" : "Privacy settings");
    return root;
}

GameObject* addToggle(GameObject* window, glm::vec2 position) {
    GameObject* root = uiObject("ApproveTrackingButton", window, position, kControlSize);
    GameObject* toggle = uiObject("Toggle", root, {0.0f, 0.0f}, kControlSize);
    engine::Button* button = buttonObject(toggle, engine::Color::white());
    // With centred anchors and pivots the caption spans -210 to 50 and the ON and OFF pictures 80
    // to 200, inside the control's -210 to 210.
    label(toggle, "Label", {-80.0f, 0.0f}, {260.0f, 90.0f},
          japanese() ? "トラッキング" : "Tracking");
    GameObject* on = uiObject("On", toggle, {140.0f, 0.0f}, {120.0f, 70.0f});
    on->AddComponent<engine::Image>()->color = engine::Color{0.3f, 0.8f, 0.4f, 1.0f};
    label(on, "Text", {0.0f, 0.0f}, {120.0f, 70.0f}, "ON");
    // Takes the same place as the ON picture, so only one of the two should be visible at a time.
    GameObject* off = uiObject("Off", toggle, {140.0f, 0.0f}, {120.0f, 70.0f});
    off->AddComponent<engine::Image>()->color = engine::Color{0.7f, 0.7f, 0.7f, 1.0f};
    label(off, "Text", {0.0f, 0.0f}, {120.0f, 70.0f}, "OFF");
    // Clicks on either picture go through to the toggle's own image, which carries the button.
    for (GameObject* part : {on, off}) part->GetComponent<engine::Image>()->raycastTarget = false;

    auto* approve = root->AddComponent<KV::PTT::ApproveTrackingButton>();
    // The parts are handed over after AddComponent has returned, so they are not yet available to
    // code that runs during that call.
    approve->_toggleObject = toggle;
    approve->_btnOnObject = on;
    approve->_btnOffObject = off;
    // Connected here, unlike the privacy button, which is handed to its component. The plain
    // pointer relies on the button and the component belonging to the same root.
    button->onClick.AddListener([approve] { approve->OnClick(); });
    return root;
}

}  // namespace

// Returns the two root objects, the privacy button first, as children of the settings window.
ConsentSettingsControls::Controls ConsentSettingsControls::AddTo(GameObject* settingsWindow,
                                                                 glm::vec2 cmpButtonPosition,
                                                                 glm::vec2 togglePosition) {
    return {addCmpButton(settingsWindow, cmpButtonPosition),
            addToggle(settingsWindow, togglePosition)};
}

}  // namespace KVL::Sample
