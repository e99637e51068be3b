#pragma once
// Shows a text that stands in the clinic's world (a price sign, a floating
// gain) on the screen canvas, where texts are drawn: each late frame it takes
// the world text's words and puts its label over the point where the clinic
// camera sees that text, hidden while the text is hidden, shrunk away or
// behind the camera.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SignTextCode : public engine::Component {
  public:
    void Start() override;
    void LateUpdate() override;

    engine::Text* source = nullptr;    // editor-set: the world text
    engine::ObjectHandle label;        // editor-set: the canvas text shown for it
    engine::Camera* camera = nullptr;  // the clinic camera ("Main Camera") when not set

  private:
    [[nodiscard]] bool seen() const;
};

}  // namespace game
