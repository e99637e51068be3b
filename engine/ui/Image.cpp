/*
 * Limits the fill fraction and fits the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) {
    // NaN needs its own test, because clamping compares false both ways and would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    const PixelRect r = sprite->rect();
    // With both anchors equal the parent adds nothing, so sizeDelta is the whole size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {static_cast<float>(r.width), static_cast<float>(r.height)};
}

}  // namespace engine
