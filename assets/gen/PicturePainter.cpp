/*
 * Turns ellipses and thick lines into per-pixel coverage and lays them over the target picture.
 * Both shapes take the same path: convert to pixels, walk a box slightly larger than the shape,
 * measure each pixel centre as a distance where 1 is the edge, and let rim turn that into coverage
 * for blend. blend drops pixels off the picture, and blendOver does the colour arithmetic. Later
 * shapes cover earlier ones, so call order decides what ends up on top.
 */
#include "assets/gen/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace assets {

namespace {

std::uint8_t mixByte(std::uint8_t under, std::uint8_t over, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(under) + (static_cast<float>(over) - under) * t));
}

// Coverage of a point at normalised distance d (1 = the edge) with a soft rim.
float rim(float d, float soft) {
    if (d >= 1.0f) return 0.0f;
    // A soft of zero leaves here, which also keeps the division below from dividing by zero. With
    // soft 0.3, d = 0.85 gives 0.15 / 0.3 = 0.5.
    if (soft <= 0.0f || d <= 1.0f - soft) return 1.0f;
    return (1.0f - d) / soft;
}

}  // namespace

glm::vec2 PicturePainter::toPixels(glm::vec2 uv) const {
    return {uv.x * static_cast<float>(target_.width()),
            uv.y * static_cast<float>(target_.height())};
}

glm::vec2 PicturePainter::toUV(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(target_.width()),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(target_.height())};
}

void PicturePainter::blend(int x, int y, engine::Color32 color, float coverage) {
    if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return;
    if (std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a) <= 0.0f) return;
    blendOver(
        target_.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) +
                         static_cast<std::size_t>(x)],
        color, coverage);
}

void PicturePainter::blendOver(engine::Color32& px, engine::Color32 color, float coverage) {
    const float a = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a) / 255.0f;
    if (a <= 0.0f) return;
    const float under = static_cast<float>(px.a) / 255.0f;
    const float out = a + under * (1.0f - a);
    // t is the paint's share of the resulting colour, not its alpha. Half-opaque paint on a clear
    // pixel gives out = 0.5 and t = 1, so the clear pixel's colour doesn't tint the edge; on an
    // opaque pixel t is simply a.
    const float t = out > 0.0f ? a / out : 0.0f;
    px = {mixByte(px.r, color.r, t), mixByte(px.g, color.g, t), mixByte(px.b, color.b, t),
          static_cast<std::uint8_t>(std::lround(out * 255.0f))};
}

void PicturePainter::ellipse(glm::vec2 centre, glm::vec2 radii, float angle, engine::Color32 color,
                             float soft) {
    const glm::vec2 c = toPixels(centre);
    const glm::vec2 r = toPixels(radii);
    if (r.x <= 0.0f || r.y <= 0.0f) return;
    // The larger radius bounds the ellipse at every angle.
    const float reach = std::max(r.x, r.y) + 1.0f;
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    for (int y = static_cast<int>(std::floor(c.y - reach)); y <= static_cast<int>(c.y + reach); ++y)
        for (int x = static_cast<int>(std::floor(c.x - reach)); x <= static_cast<int>(c.x + reach);
             ++x) {
            const glm::vec2 d{static_cast<float>(x) + 0.5f - c.x,
                              static_cast<float>(y) + 0.5f - c.y};
            // Turns the offset back by angle, so the ellipse can be measured along its own axes.
            const glm::vec2 local{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            const float n =
                std::sqrt((local.x * local.x) / (r.x * r.x) + (local.y * local.y) / (r.y * r.y));
            blend(x, y, color, rim(n, soft));
        }
}

void PicturePainter::stroke(glm::vec2 from, glm::vec2 to, float width, engine::Color32 color,
                            float soft) {
    const glm::vec2 a = toPixels(from);
    const glm::vec2 b = toPixels(to);
    const float half = width * static_cast<float>(target_.width()) * 0.5f;
    if (half <= 0.0f) return;
    const glm::vec2 lo = glm::min(a, b) - glm::vec2(half + 1.0f);
    const glm::vec2 hi = glm::max(a, b) + glm::vec2(half + 1.0f);
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    for (int y = static_cast<int>(std::floor(lo.y)); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(std::floor(lo.x)); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // A line of no length keeps t at 0 and comes out as a round dot at a.
            const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const float dist = glm::length(p - (a + ab * t));
            blend(x, y, color, rim(dist / half, soft));
        }
}

}  // namespace assets
