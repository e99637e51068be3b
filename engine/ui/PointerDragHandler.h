#pragma once
// A component that follows a press from down through every move to release
// (sliders). Found like a click handler, at the moment of the press.
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerDragHandler {
  public:
    virtual ~PointerDragHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnPointerUp(PointerEventData& /*event*/) {}
};

}  // namespace engine
