#pragma once
// Texel reads for the rasterizer and the 2D painter: nearest or bilinear, with
// the coordinate wrapped (repeat), held at the edge (clamp) or, for overlays,
// transparent outside 0..1 (border). Results are colours in 0..1.
#include <cmath>
#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureSampler {
  public:
    enum class Wrap { Repeat, Clamp, Border };

    [[nodiscard]] static glm::vec4 sample(const Texture2D& t, float u, float v, Wrap wrap,
                                          bool bilinear) {
        const int w = t.width(), h = t.height();
        if (w <= 0 || h <= 0) return glm::vec4(0.0f);
        if (wrap == Wrap::Border && (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f))
            return glm::vec4(0.0f);
        if (wrap == Wrap::Repeat) {
            u -= std::floor(u);
            v -= std::floor(v);
        }
        const Color32* px = t.GetPixels32().data();
        if (!bilinear) {
            const int x = clampIndex(static_cast<int>(u * static_cast<float>(w)), w);
            const int y = clampIndex(static_cast<int>(v * static_cast<float>(h)), h);
            return unpack(px[static_cast<long>(y) * w + x]);
        }
        const float fx = u * static_cast<float>(w) - 0.5f;
        const float fy = v * static_cast<float>(h) - 0.5f;
        const float x0f = std::floor(fx), y0f = std::floor(fy);
        const float ax = fx - x0f, ay = fy - y0f;
        int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
        int x1 = x0 + 1, y1 = y0 + 1;
        if (wrap == Wrap::Repeat) {
            x0 = wrapIndex(x0, w), x1 = wrapIndex(x1, w);
            y0 = wrapIndex(y0, h), y1 = wrapIndex(y1, h);
        } else {
            x0 = clampIndex(x0, w), x1 = clampIndex(x1, w);
            y0 = clampIndex(y0, h), y1 = clampIndex(y1, h);
        }
        const glm::vec4 a = unpack(px[static_cast<long>(y0) * w + x0]);
        const glm::vec4 b = unpack(px[static_cast<long>(y0) * w + x1]);
        const glm::vec4 c = unpack(px[static_cast<long>(y1) * w + x0]);
        const glm::vec4 d = unpack(px[static_cast<long>(y1) * w + x1]);
        const glm::vec4 bottom = a + (b - a) * ax;
        const glm::vec4 top = c + (d - c) * ax;
        return bottom + (top - bottom) * ay;
    }

    // A texel by index, held inside the rectangle [x0, x1) x [y0, y1), bilinear.
    [[nodiscard]] static glm::vec4 sampleInRect(const Texture2D& t, float tx, float ty, int rx0,
                                                int ry0, int rx1, int ry1) {
        const Color32* px = t.GetPixels32().data();
        const int w = t.width();
        const float fx = tx - 0.5f, fy = ty - 0.5f;
        const float x0f = std::floor(fx), y0f = std::floor(fy);
        const float ax = fx - x0f, ay = fy - y0f;
        const int x0 = clampRange(static_cast<int>(x0f), rx0, rx1 - 1);
        const int x1 = clampRange(static_cast<int>(x0f) + 1, rx0, rx1 - 1);
        const int y0 = clampRange(static_cast<int>(y0f), ry0, ry1 - 1);
        const int y1 = clampRange(static_cast<int>(y0f) + 1, ry0, ry1 - 1);
        const glm::vec4 a = unpack(px[static_cast<long>(y0) * w + x0]);
        const glm::vec4 b = unpack(px[static_cast<long>(y0) * w + x1]);
        const glm::vec4 c = unpack(px[static_cast<long>(y1) * w + x0]);
        const glm::vec4 d = unpack(px[static_cast<long>(y1) * w + x1]);
        const glm::vec4 bottom = a + (b - a) * ax;
        const glm::vec4 top = c + (d - c) * ax;
        return bottom + (top - bottom) * ay;
    }

    [[nodiscard]] static glm::vec4 unpack(Color32 c) {
        constexpr float k = 1.0f / 255.0f;
        return {static_cast<float>(c.r) * k, static_cast<float>(c.g) * k,
                static_cast<float>(c.b) * k, static_cast<float>(c.a) * k};
    }
    [[nodiscard]] static Color32 pack(const glm::vec4& c) {
        return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    }
    [[nodiscard]] static std::uint8_t toByte(float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }

  private:
    static int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
    static int clampRange(int i, int lo, int hi) { return i < lo ? lo : (i > hi ? hi : i); }
    static int wrapIndex(int i, int n) {
        i %= n;
        return i < 0 ? i + n : i;
    }
};

}  // namespace engine
