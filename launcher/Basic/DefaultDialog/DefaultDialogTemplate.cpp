/*
 * Builds the consent dialog in code as a tree of objects with the DefaultDialog component on its
 * root. File-local helpers create sized objects, texts and buttons; Build stores the created texts
 * in the dialog's fields, connects the clicks to its answer methods and returns the root.
 */
#include "launcher/Basic/DefaultDialog/DefaultDialogTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "launcher/Basic/DefaultDialog/DefaultDialog.h"
#include "launcher/Basic/DefaultDialog/DialogLink.h"

namespace KV::KVL {
namespace {

using engine::GameObject;

GameObject* uiObject(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->setAnchoredPosition(position);
    return object;
}

engine::Text* addText(GameObject* object, float fontSize, engine::TextAnchor alignment) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = engine::Color::black();
    return text;
}

// A rich text whose links open when tapped.
engine::Text* linkedText(const char* name, GameObject* window, glm::vec2 position, glm::vec2 size,
                         float fontSize) {
    // DialogLink looks for the Text on its own object, so both components must sit on the same
    // one.
    GameObject* object = uiObject(name, window, position, size);
    engine::Text* text = addText(object, fontSize, engine::TextAnchor::UpperLeft);
    object->AddComponent<DialogLink>();
    return text;
}

// Returns the button and hands its label out through captionText, so that SetText can replace the
// caption later. captionText is written without a check and must not be null.
engine::Button* button(const char* name, GameObject* window, glm::vec2 position,
                       engine::Color color, const char* caption, engine::Text** captionText) {
    GameObject* object = uiObject(name, window, position, {240.0f, 90.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    auto* btn = object->AddComponent<engine::Button>();
    btn->targetGraphic = image;
    // The label is as large as the button itself; it is no raycast target, so a tap on the caption
    // is left to the button's image.
    GameObject* label = uiObject("Text", object, {0.0f, 0.0f}, {240.0f, 90.0f});
    *captionText = addText(label, 30.0f, engine::TextAnchor::MiddleCenter);
    (*captionText)->text = caption;
    (*captionText)->raycastTarget = false;
    return btn;
}

}  // namespace

GameObject* DefaultDialogTemplate::Build() {
    GameObject* root = GameObject::Create("ConsentDialog");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SortingOrder;
    root->AddComponent<engine::CanvasScaler>();
    // Its text pointers are null until the lines below fill them; SetText skips those that are
    // null.
    auto* dialog = root->AddComponent<DefaultDialog>();

    // The zero size is only a starting value; stretchToParent sets the real extent.
    GameObject* background = uiObject("Background", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    background->GetComponent<engine::RectTransform>()->stretchToParent();
    background->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};

    // Taking positions as centre offsets with y upward, the window spans 410 to -410 in height.
    // The message covers 380 to -120 (130 plus or minus 250), the developer text -140 to -280 and
    // the buttons -295 to -385, so a change to one height or position can make neighbours overlap.
    GameObject* window = uiObject("Window", root, {0.0f, 0.0f}, {580.0f, 820.0f});
    window->AddComponent<engine::Image>()->color = engine::Color::white();

    dialog->_messageText =
        linkedText("MessageText", window, {0.0f, 130.0f}, {520.0f, 500.0f}, 26.0f);
    dialog->_developerText =
        linkedText("DeveloperText", window, {0.0f, -210.0f}, {520.0f, 140.0f}, 26.0f);

    // Two buttons 240 wide, centred at -140 and 140, cover -260 to -20 and 20 to 260: a gap of 40,
    // with outer edges in line with the 520 wide texts.
    engine::Button* disagree =
        button("DisagreeButton", window, {-140.0f, -340.0f},
               engine::Color{0.75f, 0.75f, 0.75f, 1.0f}, DisagreeCaption, &dialog->_disagreeText);
    engine::Button* agree =
        button("AgreeButton", window, {140.0f, -340.0f}, engine::Color{0.2f, 0.5f, 1.0f, 1.0f},
               AgreeCaption, &dialog->_agreeText);
    // Each listener captures the dialog of this very tree, so every Build call yields buttons that
    // answer their own dialog.
    disagree->onClick.AddListener([dialog] { dialog->OnDisagree(); });
    agree->onClick.AddListener([dialog] { dialog->OnAgree(); });
    return root;
}

}  // namespace KV::KVL
