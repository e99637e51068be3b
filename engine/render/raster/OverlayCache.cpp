#include "engine/render/raster/OverlayCache.h"

#include <string>

#include "engine/render/raster/RasterThreads.h"
#include "engine/render/raster/TextureSampler.h"

namespace engine {
namespace {

constexpr int kRowsPerPiece = 64;

}  // namespace

bool OverlayCache::Layer::operator==(const Layer& o) const {
    const auto a = texture.lock(), b = o.texture.lock();
    return a && a == b && version == o.version;
}

// Main texture first, then the overlays; empty when they do not line up.
std::vector<OverlayCache::Layer> OverlayCache::layersOf(const Material& material) {
    std::vector<Layer> layers;
    const Texture2DPtr& main = material.mainTexture;
    if (!main || main->width() <= 0 || main->height() <= 0) return {};
    if (material.mainTextureScale != glm::vec2(1.0f) ||
        material.mainTextureOffset != glm::vec2(0.0f))
        return {};
    // A picture with changes not yet applied (a render target) changes under us.
    if (!main->pendingDirty().empty()) return {};
    layers.push_back({main, main->version()});
    for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i) {
        Texture2DPtr t = material.GetTexture(RasterMaterial::overlayProperty(i));
        if (!t) continue;
        if (t->width() != main->width() || t->height() != main->height()) return {};
        if (material.HasProperty(RasterMaterial::overlayProperty(i) + "_ST")) return {};
        if (!t->pendingDirty().empty()) return {};
        layers.push_back({t, t->version()});
    }
    return layers.size() > 1 ? layers : std::vector<Layer>{};
}

void OverlayCache::apply(const Material& material, RasterMaterial& m) {
    if (m.overlayCount == 0) return;
    std::vector<Layer> layers = layersOf(material);
    if (layers.empty()) return;
    Entry& e = entries_[&material];
    e.idle = 0;
    if (entries_.size() > kMaxPictures) dropLeastRecent(&material);
    const bool same = e.picture && e.layers.size() == layers.size() &&
                      std::equal(e.layers.begin(), e.layers.end(), layers.begin());
    if (!same) {
        const Texture2DPtr main = layers.front().texture.lock();
        if (!e.picture || e.picture->width() != main->width() ||
            e.picture->height() != main->height())
            e.picture = std::make_unique<Texture2D>(main->width(), main->height());
        compose(layers, *e.picture);
        e.layers = std::move(layers);
    }
    m.main.texture = e.picture.get();
    m.overlayCount = 0;
}

void OverlayCache::compose(const std::vector<Layer>& layers, Texture2D& out) const {
    std::vector<const Color32*> sources;
    std::vector<Texture2DPtr> keep;  // alive while composing
    for (const Layer& l : layers) {
        keep.push_back(l.texture.lock());
        sources.push_back(keep.back()->GetPixels32().data());
    }
    const int w = out.width(), h = out.height();
    Color32* dst = out.pixels().data();
    RasterThreads& pool = threads_ ? *threads_ : RasterThreads::shared();
    pool.run((h + kRowsPerPiece - 1) / kRowsPerPiece, [&](int piece) {
        const long from = static_cast<long>(piece) * kRowsPerPiece * w;
        const long to =
            std::min<long>(from + static_cast<long>(kRowsPerPiece) * w, static_cast<long>(h) * w);
        for (long i = from; i < to; ++i) {
            TextureSampler::Packed t = TextureSampler::load(sources[0][i]);
            for (std::size_t k = 1; k < sources.size(); ++k)
                t = TextureSampler::over(TextureSampler::load(sources[k][i]), t);
            dst[i] = TextureSampler::store(t);
        }
    });
}

void OverlayCache::dropLeastRecent(const Material* keep) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->first != keep &&
            (oldest == entries_.end() || it->second.idle > oldest->second.idle))
            oldest = it;
    if (oldest != entries_.end()) entries_.erase(oldest);
}

void OverlayCache::endPass() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = ++it->second.idle > kMaxIdlePasses ? entries_.erase(it) : std::next(it);
}

}  // namespace engine
