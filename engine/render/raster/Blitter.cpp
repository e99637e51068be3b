/*
 * Turns float rectangles and glyph coverage into blended pixels of the target surface. fillRect
 * and drawTexture first reduce their rectangle to a clipped span of whole pixels, then hand a
 * per-row function to forRows, which runs it on the calling thread or in bands on the drawing
 * threads. Bands share no rows, so such a function may write only its own row. drawCoverage clips
 * pixel by pixel and stays on the calling thread.
 */
#include "engine/render/raster/Blitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster/RasterThreads.h"
#include "engine/render/raster/TextureSampler.h"

namespace engine {
namespace {

constexpr int kParallelFrom = 1 << 15;  // pixels
constexpr int kBandRows = 32;
constexpr float kPi = 3.14159265358979f;

// Measures how far the point lies from the start angle in the sweep's direction. Clockwise from 90
// with a sweep of 90, a point at angle 0 gives 90 and is kept; one at 180 gives -90, wrapped to
// 270, and is dropped.
bool insideSweep(const Blitter::Radial& r, float nx, float ny) {
    const float dx = nx - r.center.x, dy = ny - r.center.y;
    // The centre itself has no angle, so any sweep above zero includes it.
    if (dx == 0.0f && dy == 0.0f) return r.sweepDegrees > 0.0f;
    float angle = std::atan2(dy, dx) * (180.0f / kPi);
    float from = r.clockwise ? r.startDegrees - angle : angle - r.startDegrees;
    // fmod keeps the sign of its input, so one added turn is enough to reach 0..360.
    from = std::fmod(from, 360.0f);
    if (from < 0.0f) from += 360.0f;
    return from <= r.sweepDegrees;
}

}  // namespace

Blitter::Blitter(RenderSurface target, RasterThreads* threads)
    : target_(target), threads_(threads) {}

Blitter::Span Blitter::pixelsInside(glm::vec2 min, glm::vec2 max) const {
    // Pixel x is inside when min <= x + 0.5 < max.
    Span s{static_cast<int>(std::ceil(min.x - 0.5f)), static_cast<int>(std::ceil(min.y - 0.5f)),
           static_cast<int>(std::ceil(max.x - 0.5f)), static_cast<int>(std::ceil(max.y - 0.5f))};
    // A rectangle off the target ends up with x1 <= x0 or y1 <= y0; callers must test empty()
    // before forRows.
    s.x0 = std::max(s.x0, 0), s.y0 = std::max(s.y0, 0);
    s.x1 = std::min(s.x1, target_.width), s.y1 = std::min(s.y1, target_.height);
    return s;
}

template <typename RowFn>
void Blitter::forRows(const Span& span, RowFn row) {
    const long pixels = static_cast<long>(span.x1 - span.x0) * (span.y1 - span.y0);
    if (pixels < kParallelFrom) {
        for (int y = span.y0; y < span.y1; ++y) row(y);
        return;
    }
    RasterThreads& pool = threads_ ? *threads_ : RasterThreads::shared();
    // Rounded up so the last band may be short: 70 rows make bands of 32, 32 and 6.
    const int bands = (span.y1 - span.y0 + kBandRows - 1) / kBandRows;
    pool.run(bands, [&](int band) {
        const int y0 = span.y0 + band * kBandRows;
        const int y1 = std::min(span.y1, y0 + kBandRows);
        for (int y = y0; y < y1; ++y) row(y);
    });
}

void Blitter::blend(Color32& dst, TextureSampler::Packed src) {
    dst = TextureSampler::store(TextureSampler::over(src, TextureSampler::load(dst)));
}

void Blitter::fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    const Span s = pixelsInside(min, max);
    if (s.empty() || target_.empty() || color.a <= 0.0f) return;
    // Converted once here, so the rows only blend.
    const TextureSampler::Packed src = TextureSampler::load(TextureSampler::pack(color));
    forRows(s, [&](int y) {
        Color32* row = &target_.at(0, y);
        for (int x = s.x0; x < s.x1; ++x) blend(row[x], src);
    });
}

void Blitter::drawTexture(glm::vec2 min, glm::vec2 max, const Source& source, glm::vec4 tint,
                          const Radial* radial) {
    const Span s = pixelsInside(min, max);
    const Texture2D* tex = source.texture;
    if (s.empty() || target_.empty() || !tex || tint.a <= 0.0f) return;
    const PixelRect& hold = source.holdInside;
    // Clamped to the texture, so sampling bounds are valid texels; a hold rectangle with nothing
    // left inside draws nothing.
    const int hx0 = std::clamp(hold.x, 0, tex->width()), hy0 = std::clamp(hold.y, 0, tex->height());
    const int hx1 = std::clamp(hold.x + hold.width, 0, tex->width());
    const int hy1 = std::clamp(hold.y + hold.height, 0, tex->height());
    if (hx1 <= hx0 || hy1 <= hy0) return;
    const glm::vec2 size = max - min;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    tex->prepareRead();  // before the rows' threads read it
    const glm::vec4 r = source.region;
    // Texels per pixel. With min.x at 0, a region from 10 to 42 over 64 pixels steps 0.5 and
    // starts at 10.25; mirrored, it steps -0.5 from 41.75.
    const float du = (r.z - r.x) / size.x, dv = (r.w - r.y) / size.y;
    // A white opaque tint changes nothing, so the unpack, multiply and pack per texel are skipped.
    const bool plain = tint == glm::vec4(1.0f);
    forRows(s, [&](int y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float ty = r.y + (py - min.y) * dv;
        const float ny = (py - min.y) / size.y;
        Color32* row = &target_.at(0, y);
        for (int x = s.x0; x < s.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            if (radial && !insideSweep(*radial, (px - min.x) / size.x, ny)) continue;
            const float tx = r.x + (px - min.x) * du;
            const TextureSampler::Packed texel =
                TextureSampler::sampleInRect(*tex, tx, ty, hx0, hy0, hx1, hy1);
            blend(row[x], plain ? texel
                                : TextureSampler::load(
                                      TextureSampler::pack(TextureSampler::unpack(texel) * tint)));
        }
    });
}

void Blitter::drawCoverage(const std::uint8_t* coverage, int width, int height, int left, int top,
                           glm::vec4 color, float slant, int baseRow) {
    if (!coverage || target_.empty() || color.a <= 0.0f) return;
    const TextureSampler::Packed ink = TextureSampler::load(TextureSampler::pack(color));
    const TextureSampler::Packed rgb = ink & 0x00FFFFFFu, alpha = ink >> 24;
    for (int row = 0; row < height; ++row) {
        // Coverage runs downwards while target rows count upwards.
        const int y = top - row;
        if (y < 0 || y >= target_.height) continue;
        Color32* line = &target_.at(0, y);
        // Rows below baseRow get a negative shift and lean left. With a slant of 0.2, ten rows
        // above it move 2 pixels right.
        const int shift = static_cast<int>(std::lround(static_cast<float>(y - baseRow) * slant));
        for (int col = 0; col < width; ++col) {
            const int x = left + col + shift;
            if (x < 0 || x >= target_.width) continue;
            const TextureSampler::Packed c = coverage[row * width + col];
            if (!c) continue;
            // Only the alpha byte is scaled by coverage: 128 with an ink alpha of 128 gives 64.
            // The colour bytes stay as they are.
            blend(line[x], rgb | TextureSampler::div255(c * alpha) << 24);
        }
    }
}

}  // namespace engine
