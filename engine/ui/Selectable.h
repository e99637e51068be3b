#pragma once
// Base of the controls the player operates (buttons, sliders).
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

class Selectable : public Component {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // tinted by a drawing layer; not needed for hits

    // Interactable, enabled and active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
