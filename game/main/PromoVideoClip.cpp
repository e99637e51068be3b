/*
 * Lists the promo clips, each with a title, an address from the settings, a number and a function
 * that paints one picture for a given t. The painters differ in their shading: each hands fill a
 * lambda, which fill runs for each pixel before it applies the whole texture.
 */
#include "game/main/PromoVideoClip.h"

#include <cmath>
#include <cstdint>

#include "engine/platform/Settings.h"

namespace game {
namespace {

using engine::Color32;
using engine::Texture2D;

// Clamps before scaling, so shades above 1 do not wrap around: 1.03 gives 255 and 0.5 gives 128.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
}

// u and v start at 0 and stay below 1: with a width of 4, u is 0, 0.25, 0.5 and 0.75.
template <typename F>
void fill(Texture2D& tex, F&& shade) {
    const int w = tex.width();
    const int h = tex.height();
    auto& px = tex.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y * w + x)] =
                shade(static_cast<float>(x) / static_cast<float>(w),
                      static_cast<float>(y) / static_cast<float>(h));
    tex.markDirty({0, 0, w, h});
    tex.Apply();
}

// A laser spark sweeping over a skin-coloured gradient.
void sweep(Texture2D& tex, float t) {
    // One crossing takes 3 units of t; t = 4.5 gives 1.5, and fmod leaves 0.5, the middle.
    const float cx = std::fmod(t / 3.0f, 1.0f);
    fill(tex, [cx](float u, float v) {
        const float d = std::hypot(u - cx, (v - 0.5f) * 0.6f);
        const float spark = std::exp(-d * d * 180.0f);
        return Color32{byte(0.95f * (1 - spark) + spark), byte(0.78f + 0.2f * spark),
                       byte(0.70f * (1 - spark) + spark), 255};
    });
}

// A glow that pulses from the centre.
void pulse(Texture2D& tex, float t) {
    // The radius moves between 0.05 and 0.25, so it stays above 0.
    const float r = 0.15f + 0.1f * std::sin(t * 4.0f);
    fill(tex, [r](float u, float v) {
        const float d = std::hypot(u - 0.5f, (v - 0.5f) * 0.56f);
        const float glow = d < r ? 1.0f : std::exp(-(d - r) * 12.0f);
        return Color32{byte(0.3f + 0.7f * glow), byte(0.5f + 0.5f * glow), byte(0.9f), 255};
    });
}

// Pastel stripes scrolling sideways.
void stripes(Texture2D& tex, float t) {
    fill(tex, [t](float u, float v) {
        const float s = 0.5f + 0.5f * std::sin((u + v * 0.3f) * 18.0f - t * 5.0f);
        return Color32{byte(0.98f), byte(0.7f + 0.25f * s), byte(0.8f + 0.15f * (1 - s)), 255};
    });
}

std::string address(int i) {
    const std::string key = "promo.video" + std::to_string(i) + ".url";
    return engine::Settings::get(key, "https://example.com/glowfix/promo" + std::to_string(i));
}

}  // namespace

std::vector<PromoVideoClip> PromoVideoClip::defaults() {
    return {
        {"Glowfix Spot Laser", address(0), 3.0f, sweep},
        {"Glowfix Glow Up", address(1), 2.0f, pulse},
        {"Glowfix Clinic Days", address(2), 4.0f, stripes},
    };
}

}  // namespace game
