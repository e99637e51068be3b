#pragma once
// The GPU side of the overlay cache: a material whose overlay layers line up
// with its main texture texel for texel (same size, no scale or offset) is
// drawn from one composited picture, so a pixel reads one texture instead of
// one per layer. The picture and its mipmaps are made again only where a
// layer changed since the picture was made; a new set of layers starts from
// an old picture of the same surface and is made only where the two differ.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl/GlMaterialProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/raster/RasterMaterial.h"

namespace engine {

class GlOverlayComposer {
  public:
    GlOverlayComposer(GlTextureCache& textures, const GlMaterialPrograms& programs)
        : textures_(textures), programs_(programs) {}
    GlOverlayComposer(const GlOverlayComposer&) = delete;
    GlOverlayComposer& operator=(const GlOverlayComposer&) = delete;
    ~GlOverlayComposer();

    void build();
    [[nodiscard]] static bool composable(const RasterMaterial& m);
    // Brings the picture of `m`'s layers up to date; draws into its own framebuffer,
    // so the caller binds its target again afterwards.
    // True when it composited something.
    bool update(const RasterMaterial& m, unsigned nearestSampler);
    // The GL texture of `m`'s picture (after update), 0 when there is none.
    [[nodiscard]] unsigned picture(const RasterMaterial& m) const;
    void endFrame();

    // Texels composited since the composer was made (for tests and the bench).
    [[nodiscard]] std::uint64_t texelsComposited() const { return texelsComposited_; }

  private:
    struct LayerState {
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const Texture2D> texture;  // empty unless held by a shared pointer
    };
    struct Entry {
        unsigned texture = 0;
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        std::vector<LayerState> layers;
        int idle = 0;
        PixelRect staleFar;  // far mip levels still to remake (GlMipChain::updateNear)
        bool patchedThisFrame = false;
    };
    using Key = std::vector<const Texture2D*>;
    [[nodiscard]] static Key keyOf(const RasterMaterial& m);
    [[nodiscard]] static PixelRect changedSince(const std::vector<LayerState>& was, const Key& now);
    [[nodiscard]] static bool addTakenAway(const LayerState& gone, PixelRect& rect);
    PixelRect takePicture(Entry& e, const Key& key, int width, int height);
    void create(Entry& e, int width, int height, const Texture2D* main);
    void reclaimIdle(int width, int height, const Texture2D* main);
    template <typename Gone>
    void releaseIf(Gone gone);
    void compose(const RasterMaterial& m, Entry& e, PixelRect rect, unsigned nearestSampler);
    void release(Entry& e) const;

    static constexpr int kMaxIdleFrames = 240;
    GlTextureCache& textures_;
    const GlMaterialPrograms& programs_;
    unsigned quadArray_ = 0;
    unsigned quadBuffer_ = 0;
    std::map<Key, Entry> entries_;
    std::uint64_t texelsComposited_ = 0;
};

}  // namespace engine
