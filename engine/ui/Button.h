#pragma once
// A control that fires its click handlers on a press and release over it. It
// needs a raycast-target graphic on its object or a child to be hit.
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  public:
    UiEvent<> onClick;

    // Fires the handlers when interactable and active; returns whether it fired.
    bool click();
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
