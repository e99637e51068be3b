#pragma once
// Texel reads for the rasterizer and the 2D painter: nearest or bilinear, with
// the coordinate wrapped (repeat), held at the edge (clamp) or, for overlays,
// transparent outside 0..1 (border). Reads work on packed RGBA8 in integer
// fixed point (8-bit weights), so they are cheap and exact across threads;
// helpers blend packed colours and convert to and from floats.
#include <cstdint>
#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureSampler {
  public:
    enum class Wrap { Repeat, Clamp, Border };
    using Packed = std::uint32_t;  // Color32 as it lies in memory

    [[nodiscard]] static Packed sample(const Texture2D& t, float u, float v, Wrap wrap,
                                       bool bilinear) {
        const int w = t.width(), h = t.height();
        if (w <= 0 || h <= 0) return 0;
        if (wrap == Wrap::Border && !(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f)) return 0;
        if (wrap == Wrap::Repeat) {
            u = fraction(u);
            v = fraction(v);
        }
        const Color32* px = t.GetPixels32().data();
        if (!bilinear) {
            const int x = clampIndex(toInt(u * static_cast<float>(w)), w);
            const int y = clampIndex(toInt(v * static_cast<float>(h)), h);
            return load(px[static_cast<long>(y) * w + x]);
        }
        const int fx = toFixed(u * static_cast<float>(w) - 0.5f);
        const int fy = toFixed(v * static_cast<float>(h) - 0.5f);
        int x0 = fx >> 8, y0 = fy >> 8;
        int x1 = x0 + 1, y1 = y0 + 1;
        if (wrap == Wrap::Repeat) {
            if (x0 < 0) x0 += w;
            if (y0 < 0) y0 += h;
            if (x1 >= w) x1 -= w;
            if (y1 >= h) y1 -= h;
            x0 = clampIndex(x0, w), x1 = clampIndex(x1, w);  // textures of one texel
            y0 = clampIndex(y0, h), y1 = clampIndex(y1, h);
        } else {
            x0 = clampIndex(x0, w), x1 = clampIndex(x1, w);
            y0 = clampIndex(y0, h), y1 = clampIndex(y1, h);
        }
        return bilinearOf(px, w, x0, y0, x1, y1, static_cast<Packed>(fx & 255),
                          static_cast<Packed>(fy & 255));
    }

    // Bilinear at texel coordinates (tx, ty) (texel i has its centre at i + 0.5),
    // reads held inside the rectangle [rx0, rx1) x [ry0, ry1).
    [[nodiscard]] static Packed sampleInRect(const Texture2D& t, float tx, float ty, int rx0,
                                             int ry0, int rx1, int ry1) {
        const int fx = toFixed(tx - 0.5f), fy = toFixed(ty - 0.5f);
        const int x0 = clampRange(fx >> 8, rx0, rx1 - 1),
                  x1 = clampRange((fx >> 8) + 1, rx0, rx1 - 1);
        const int y0 = clampRange(fy >> 8, ry0, ry1 - 1),
                  y1 = clampRange((fy >> 8) + 1, ry0, ry1 - 1);
        return bilinearOf(t.GetPixels32().data(), t.width(), x0, y0, x1, y1,
                          static_cast<Packed>(fx & 255), static_cast<Packed>(fy & 255));
    }

    // `top` over `below` (straight alpha): colour channels two at a time.
    [[nodiscard]] static Packed over(Packed top, Packed below) {
        const Packed a = top >> 24;
        if (a == 255) return top;
        if (a == 0) return below;
        const Packed keep = 255 - a;
        const Packed rb = div255Lanes((top & 0x00FF00FFu) * a + (below & 0x00FF00FFu) * keep);
        const Packed g =
            div255Lanes(((top >> 8) & 0x000000FFu) * a + ((below >> 8) & 0x000000FFu) * keep);
        const Packed alpha = a + div255((below >> 24) * keep);
        return rb | g << 8 | alpha << 24;
    }

    [[nodiscard]] static Packed load(Color32 c) {
        return static_cast<Packed>(c.r) | static_cast<Packed>(c.g) << 8 |
               static_cast<Packed>(c.b) << 16 | static_cast<Packed>(c.a) << 24;
    }
    [[nodiscard]] static Color32 store(Packed p) {
        return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 24)};
    }
    [[nodiscard]] static glm::vec4 unpack(Packed p) {
        constexpr float k = 1.0f / 255.0f;
        return {static_cast<float>(p & 255) * k, static_cast<float>((p >> 8) & 255) * k,
                static_cast<float>((p >> 16) & 255) * k, static_cast<float>(p >> 24) * k};
    }
    [[nodiscard]] static glm::vec4 unpack(Color32 c) { return unpack(load(c)); }
    [[nodiscard]] static Color32 pack(const glm::vec4& c) {
        return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    }
    [[nodiscard]] static std::uint8_t toByte(float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
    // x / 255 rounded, for x up to 255 * 255.
    [[nodiscard]] static Packed div255(Packed x) {
        x += 128;
        return (x + (x >> 8)) >> 8;
    }

  private:
    // x / 255 rounded in both 16-bit lanes (each at most 255 * 255).
    static Packed div255Lanes(Packed x) {
        x += 0x00800080u;
        return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    }
    // Two channels at a time: a + (b - a) * w / 256 for every byte.
    static Packed lerp(Packed a, Packed b, Packed w) {
        const Packed iw = 256 - w;
        const Packed rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
        const Packed ga =
            (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
        return rb | ga;
    }
    static Packed bilinearOf(const Color32* px, int w, int x0, int y0, int x1, int y1, Packed ax,
                             Packed ay) {
        const long r0 = static_cast<long>(y0) * w, r1 = static_cast<long>(y1) * w;
        const Packed bottom = lerp(load(px[r0 + x0]), load(px[r0 + x1]), ax);
        const Packed top = lerp(load(px[r1 + x0]), load(px[r1 + x1]), ax);
        return lerp(bottom, top, ay);
    }
    // Floor without a library call.
    static int toInt(float f) {
        const int i = static_cast<int>(f);
        return f < static_cast<float>(i) ? i - 1 : i;
    }
    // Floor to 1/256 steps.
    static int toFixed(float f) { return toInt(f * 256.0f); }
    static float fraction(float f) {
        const float t = static_cast<float>(static_cast<int>(f));
        const float r = f - t;
        return r < 0.0f ? r + 1.0f : r;
    }
    static int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
    static int clampRange(int i, int lo, int hi) { return i < lo ? lo : (i > hi ? hi : i); }
};

}  // namespace engine
