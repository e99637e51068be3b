#pragma once
// A value between minValue and maxValue set by dragging across its rectangle.
// The fill and handle rectangles follow the value.
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public PointerDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    // The value clamped to the current range (rounded with wholeNumbers).
    [[nodiscard]] float value() const;
    // Sets the value and fires onValueChanged when it changed.
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

  private:
    [[nodiscard]] float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(glm::vec2 screenPoint);

    float value_ = 0.0f;
};

}  // namespace engine
