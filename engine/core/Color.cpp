/*
 * Converts colours between float and byte channels. Floats are clamped and rounded to nearest, so
 * 0.5 becomes 128 and bytes survive a round trip.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color32 Color::to32() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Color Color::from32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace engine
