#pragma once
// Makes a scene's label take its text from the texts table (LangCode) in the
// player's language; the text the builder wrote stays until the first frame.
#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

// `textObject` holds the Text; `field` names the LangCode table. Returns textObject.
engine::GameObject* localize(engine::GameObject* textObject, const std::string& field);
// The same for the "Text" label of a button built with a caption.
engine::GameObject* localizeCaption(engine::GameObject* button, const std::string& field);

}  // namespace scenes
