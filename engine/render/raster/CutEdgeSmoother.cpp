#include "engine/render/raster/CutEdgeSmoother.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/raster/RasterMaterial.h"
#include "engine/render/raster/RasterThreads.h"

namespace engine {
namespace {

// Window sums of one texel's neighbourhood; colours weighted by alpha.
struct Sums {
    std::uint32_t cut = 0, a = 0, r = 0, g = 0, b = 0;
    void add(Color32 c, int sign) {
        const auto s = static_cast<std::uint32_t>(sign);
        cut += s * (CutEdgeSmoother::isCut(c) ? 1u : 0u);
        a += s * c.a;
        r += s * (static_cast<std::uint32_t>(c.r) * c.a);
        g += s * (static_cast<std::uint32_t>(c.g) * c.a);
        b += s * (static_cast<std::uint32_t>(c.b) * c.a);
    }
    void add(const Sums& o, int sign) {
        const auto s = static_cast<std::uint32_t>(sign);
        cut += s * o.cut, a += s * o.a, r += s * o.r, g += s * o.g, b += s * o.b;
    }
};

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

constexpr float kSharpness = 6.0f;

// The texel `c` with `n` texels around it summing to `s`.
Color32 smoothed(Color32 c, const Sums& s, int n) {
    if (s.cut == 0) return c;
    const float count = static_cast<float>(n);
    // Share of picture around: 0.5 on a straight edge. The ramp spans a sixth of the
    // window, about a pixel and a half on screen: anti-aliased, not blurred.
    const float share = static_cast<float>(s.a) / (255.0f * count);
    const float cover = std::clamp(kSharpness * (share - 0.5f) + 0.5f, 0.0f, 1.0f);
    // Texels that only just see a cut keep most of their own value.
    const float near = std::min(1.0f, 4.0f * static_cast<float>(s.cut) / count);
    if (!CutEdgeSmoother::isCut(c)) {
        c.a = toByte(static_cast<float>(c.a) * (1.0f - near + near * cover));
        return c;
    }
    const std::uint8_t alpha = toByte(255.0f * near * cover);
    if (alpha == 0 || s.a == 0) return {0, 0, 0, 0};
    const float w = 1.0f / static_cast<float>(s.a);
    return {toByte(static_cast<float>(s.r) * w), toByte(static_cast<float>(s.g) * w),
            toByte(static_cast<float>(s.b) * w), alpha};
}

}  // namespace

Texture2DPtr CutEdgeSmoother::shownOverlay(const Material& material, int index) {
    Texture2DPtr t = material.GetTexture(RasterMaterial::overlayProperty(index));
    if (!t || index < 0 || index >= RasterMaterial::kMaxOverlays) return t;
    if (material.GetFloat(kProperty) == 0.0f) return t;
    std::shared_ptr<SmoothedOverlay>& slot = t->drawCache.cutEdges;
    if (!slot) slot = std::make_shared<SmoothedOverlay>();
    return shown(t, *slot);
}

Texture2DPtr CutEdgeSmoother::shown(const Texture2DPtr& source, SmoothedOverlay& layer) {
    if (!source || source->width() <= 0 || source->height() <= 0) return source;
    const int w = source->width(), h = source->height();
    const PixelRect all{0, 0, w, h};
    PixelRect changed;
    if (layer.serial != source->serial() ||
        (layer.copy && (layer.copy->width() != w || layer.copy->height() != h))) {
        layer = {source->serial(), source->version(), nullptr};
        changed = all;
    } else if (layer.version != source->version()) {
        changed = source->changedSince(layer.version);
        layer.version = source->version();
    }
    if (changed.empty()) return layer.copy ? layer.copy : source;
    PixelRect area = grown(changed, kRadius, w, h);
    if (!layer.copy) {
        // Until now the source held no cut outside `changed`, so away from these
        // cuts the copy is the source as it is: only their reach needs smoothing.
        const PixelRect cuts = source->boundsOf(kCut, changed);  // read from the runs when parked
        if (cuts.empty()) return source;
        // A copy keeps the source's serial and version, so a drawer that showed the
        // source can tell the copy differs from it only where the smoothing writes.
        layer.copy = std::make_shared<Texture2D>(*source);
        area = grown(cuts, kRadius, w, h);
    }
    smooth(*source, *layer.copy, area);
    layer.copy->markDirty(area);
    layer.copy->Apply();
    return layer.copy;
}

void CutEdgeSmoother::smooth(const Texture2D& source, Texture2D& out, PixelRect area) {
    const int w = source.width(), h = source.height();
    if (out.width() != w || out.height() != h) return;
    area = grown(area, 0, w, h);
    if (area.empty()) return;
    source.prepareRead();
    (void)out.pixels();  // made writable here, before the bands share it
    // A brush's rectangle is one band: not worth waking the threads.
    RasterThreads::shared().runBands(area.y, area.y + area.height, kRowsPerPiece,
                                     [&](int y0, int y1) {
                                         smoothBand(source, out, {area.x, y0, area.width, y1 - y0});
                                     });
}

// Box sums by rows then by columns over the band and the rows its windows reach.
void CutEdgeSmoother::smoothBand(const Texture2D& source, Texture2D& out, PixelRect area) {
    const int w = source.width(), h = source.height();
    const PixelRect rows = grown(area, kRadius, w, h);
    const std::vector<Color32>& src = source.GetPixels32();
    std::vector<Color32>& dst = out.pixels();
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    // Row sums over the window's width, for every row the windows reach.
    std::vector<Sums> across(static_cast<std::size_t>(rows.height) * area.width);
    for (int y = rows.y; y < rows.y + rows.height; ++y) {
        Sums s;
        for (int x = std::max(0, area.x - kRadius); x <= std::min(w - 1, area.x + kRadius); ++x)
            s.add(src[at(x, y)], 1);
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (x > area.x) {
                if (x + kRadius < w) s.add(src[at(x + kRadius, y)], 1);
                if (x - kRadius - 1 >= 0) s.add(src[at(x - kRadius - 1, y)], -1);
            }
            across[static_cast<std::size_t>(y - rows.y) * area.width + (x - area.x)] = s;
        }
    }
    const auto row = [&](int y, int x) -> const Sums& {
        return across[static_cast<std::size_t>(y - rows.y) * area.width + (x - area.x)];
    };
    for (int x = area.x; x < area.x + area.width; ++x) {
        const int columns = std::min(w - 1, x + kRadius) - std::max(0, x - kRadius) + 1;
        Sums s;
        for (int y = std::max(0, area.y - kRadius); y <= std::min(h - 1, area.y + kRadius); ++y)
            s.add(row(y, x), 1);
        for (int y = area.y; y < area.y + area.height; ++y) {
            if (y > area.y) {
                if (y + kRadius < h) s.add(row(y + kRadius, x), 1);
                if (y - kRadius - 1 >= 0) s.add(row(y - kRadius - 1, x), -1);
            }
            const int lines = std::min(h - 1, y + kRadius) - std::max(0, y - kRadius) + 1;
            dst[at(x, y)] = smoothed(src[at(x, y)], s, columns * lines);
        }
    }
}

PixelRect CutEdgeSmoother::grown(PixelRect r, int by, int width, int height) {
    return PixelRect{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}.clippedTo(width,
                                                                                        height);
}

}  // namespace engine
