/*
 * Turns pointer positions into a slider value and mirrors it in the anchors of the fill and handle
 * rectangles. Presses and drags run through setFromPointer and setNormalizedValue into set, which
 * stores the clamped value, moves the rectangles and then notifies listeners. Reading the value
 * clamps it again, so a range changed later counts at once, while the rectangles wait for the next
 * set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::clampValue(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // NaN fails each comparison and would pass through the clamp, so it becomes the lower bound.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return clampValue(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A backwards range still works: from 10 to 0, the value 2.5
    // gives -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    setValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::set(float v, bool notify) {
    // Read through the clamp: if 8 is stored and maxValue drops to 5, setting 5 fires no event.
    const float before = value();
    value_ = clampValue(v);
    updateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::updateVisuals() {
    const int axis = horizontal(direction) ? 0 : 1;
    const float n = normalizedValue();
    if (fillRect) {
        // Reversed, the fill grows from the far end: n = 0.25 spans 0.75 to 1.
        fillRect->anchorMin[axis] = reversed(direction) ? 1.0f - n : 0.0f;
        fillRect->anchorMax[axis] = reversed(direction) ? 1.0f : n;
    }
    if (handleRect) {
        const float at = reversed(direction) ? 1.0f - n : n;
        handleRect->anchorMin[axis] = at;
        handleRect->anchorMax[axis] = at;
    }
}

// The value under the pointer along the slider's area: the handle's or the
// fill's parent when there is one, else the slider itself.
void Slider::setFromPointer(glm::vec2 screenPoint) {
    const RectTransform* area = nullptr;
    for (const RectTransform* part : {handleRect, fillRect})
        if (!area && part && part->gameObject().parent())
            area = part->gameObject().parent()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const int axis = horizontal(direction) ? 0 : 1;
    const Rect r = area->rect();
    const float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0.0f) return;
    const glm::vec2 local = area->screenToLocal(screenPoint);
    // Measured from the rectangle's low edge: 25 in a span of -50 to 50 gives 0.75. Points outside
    // leave 0..1 and are clamped by setNormalizedValue.
    float n = (local[axis] - r.min()[axis]) / extent;
    if (reversed(direction)) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    if (IsInteractable()) setFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) setFromPointer(event.position);
}

}  // namespace engine
