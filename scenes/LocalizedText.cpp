/*
 * Gives a label the component that sets its text by key. A null object is skipped, and the button
 * comes back so that calls can be chained.
 */
#include "scenes/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "game/main/LangTextCode.h"

namespace scenes {

engine::GameObject* localize(engine::GameObject* textObject, const std::string& field) {
    if (!textObject) return nullptr;
    textObject->AddComponent<game::LangTextCode>()->TEXT_KEY = field;
    return textObject;
}

engine::GameObject* localizeCaption(engine::GameObject* button, const std::string& field) {
    if (button) localize(button->FindChild("Text"), field);
    return button;
}

}  // namespace scenes
