#include "scenes/TextStyle.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace scenes {
namespace {

const engine::Color kOutline{0.18f, 0.09f, 0.16f, 1.0f};

float channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Relative luminance, 0 black .. 1 white.
float luminance(const engine::Color& c) {
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

}  // namespace

void TextStyle::apply(engine::Text& text) {
    // Light where black would stand out more than white does.
    const float l = luminance(text.color);
    if ((l + 0.05f) / 0.05f < 1.05f / (l + 0.05f)) return;
    text.outlineColor = kOutline;
    text.outlineWidth = kOutlineWidth;
}

}  // namespace scenes
