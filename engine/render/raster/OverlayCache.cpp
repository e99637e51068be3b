/*
 * Flattens a material's main texture and overlays into one picture, so the drawer samples one
 * texture instead of blending layers at every pixel. apply has readLayers list the layers,
 * compares them with those the material's kept picture was made from, and recomposes all of it or
 * only the changed rectangle. It then points the raster material at that picture. If the layers
 * cannot be flattened, the raster material is left untouched and its overlays are drawn as they
 * were.
 */
#include "engine/render/raster/OverlayCache.h"

#include <string>

#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/RasterThreads.h"
#include "engine/render/raster/TextureSampler.h"

namespace engine {
namespace {

constexpr int kRowsPerPiece = 64;

}  // namespace

// Main texture first, then the overlays.
bool OverlayCache::readLayers(const Material& material) {
    layers_.clear();
    const Texture2DPtr& main = material.mainTexture;
    if (!main || main->width() <= 0 || main->height() <= 0) return false;
    // compose pairs texels by index, so each layer must lie on the main texture unscaled,
    // unshifted and at the same size.
    if (material.mainTextureScale != glm::vec2(1.0f) ||
        material.mainTextureOffset != glm::vec2(0.0f))
        return false;
    // A picture with changes not yet applied (a render target) changes under us.
    if (!main->pendingDirty().empty()) return false;
    layers_.push_back({main, main->version()});
    for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i) {
        // This may be a smoothed copy. When it first replaces the layer itself, the texture
        // differs and the whole picture is composed again.
        Texture2DPtr t = CutEdgeSmoother::shownOverlay(material, i);
        if (!t) continue;
        if (t->width() != main->width() || t->height() != main->height()) return false;
        if (material.HasProperty(RasterMaterial::overlayTransformProperty(i))) return false;
        if (!t->pendingDirty().empty()) return false;
        layers_.push_back({t, t->version()});
    }
    // A main texture alone gains nothing from being copied.
    return layers_.size() > 1;
}

void OverlayCache::apply(const Material& material, RasterMaterial& m) {
    if (m.overlayCount == 0) return;
    if (!readLayers(material)) return;
    std::shared_ptr<OverlayPicture>& slot = material.drawCache.overlays;
    if (!slot) slot = std::make_shared<OverlayPicture>();
    OverlayPicture& e = *slot;
    const std::vector<Layer>& layers = layers_;
    const Texture2DPtr main = layers.front().texture.lock();
    const bool fits =
        e.picture && e.picture->width() == main->width() && e.picture->height() == main->height();
    // Other textures of the same size reuse the picture's storage but need every texel composed
    // again.
    if (!fits || !sameTextures(e.layers, layers)) {
        if (!fits) e.picture = std::make_unique<Texture2D>(main->width(), main->height());
        compose(layers, *e.picture, {0, 0, main->width(), main->height()});
    } else {
        // With no version changed the rectangle is empty and compose returns at once.
        compose(layers, *e.picture, changedSince(e.layers, layers));
    }
    // Stored after composing, so the next comparison starts from what the picture now shows.
    e.layers.assign(layers.begin(), layers.end());
    // A bare pointer: the material's cache owns the picture, and an apply with another size
    // replaces it.
    m.main.texture = e.picture.get();
    // The overlays are already in the picture; leaving the count would blend them twice.
    m.overlayCount = 0;
}

// Order counts, versions do not. A texture that has died never matches, even if a new one sits at
// its address.
bool OverlayCache::sameTextures(const std::vector<Layer>& a, const std::vector<Layer>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ta = a[i].texture.lock();
        if (!ta || ta != b[i].texture.lock()) return false;
    }
    return true;
}

// What the layers' Apply calls changed between the two readings of the same textures.
PixelRect OverlayCache::changedSince(const std::vector<Layer>& was, const std::vector<Layer>& now) {
    PixelRect changed;
    // Pairs layers by index, so sameTextures must have held first.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (was[i].version != now[i].version)
            changed = changed.united(now[i].texture.lock()->changedSince(was[i].version));
    return changed;
}

void OverlayCache::compose(const std::vector<Layer>& layers, Texture2D& out, PixelRect area) {
    if (area.empty()) return;
    std::vector<const Color32*> sources;
    std::vector<Texture2DPtr> keep;  // alive while composing
    for (const Layer& l : layers) {
        keep.push_back(l.texture.lock());
        sources.push_back(keep.back()->GetPixels32().data());
    }
    const long w = out.width();
    // Source and target pixels are fetched here, before the threads share them.
    Color32* dst = out.pixels().data();
    const auto blendRow = [&](int y) {
        const long from = y * w + area.x, to = from + area.width;
        for (long i = from; i < to; ++i) {
            // Starts from the main texture and lays each overlay over the result so far, in layer
            // order.
            TextureSampler::Packed t = TextureSampler::load(sources[0][i]);
            for (std::size_t k = 1; k < sources.size(); ++k)
                t = TextureSampler::over(TextureSampler::load(sources[k][i]), t);
            dst[i] = TextureSampler::store(t);
        }
    };
    // Rounded up: 130 rows make pieces of 64, 64 and 2.
    const int pieces = (area.height + kRowsPerPiece - 1) / kRowsPerPiece;
    if (pieces == 1) {
        // A brush's rectangle: not worth waking the drawing threads.
        for (int y = area.y; y < area.y + area.height; ++y) blendRow(y);
    } else {
        RasterThreads& pool = threads_ ? *threads_ : RasterThreads::shared();
        pool.run(pieces, [&](int piece) {
            const int y0 = area.y + piece * kRowsPerPiece;
            const int y1 = std::min(y0 + kRowsPerPiece, area.y + area.height);
            for (int y = y0; y < y1; ++y) blendRow(y);
        });
    }
    // Counts texels written, once each however many layers went into them.
    blended_ += static_cast<std::uint64_t>(area.width) * static_cast<std::uint64_t>(area.height);
}

}  // namespace engine
