#pragma once
// A component that reacts to a press and release over the same object.
// The EventSystem sends the click to the nearest object, from the topmost hit
// graphic upwards, that carries an active handler.
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

}  // namespace engine
