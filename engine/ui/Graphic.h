#pragma once
// Base of everything a canvas draws (images, texts): a colour and whether the
// pointer can hit it. Its rectangle is the RectTransform on the same object.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* rectTransform() const;
    // Drawn this frame: enabled, object active.
    [[nodiscard]] bool isDrawn() const { return isActiveAndEnabled(); }
};

}  // namespace engine
