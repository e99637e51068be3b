#pragma once
// Composites a material's main texture with its overlay layers into the
// material's own OverlayPicture, so a face with five erasable layers costs one
// texture read per pixel. When a layer's Apply count moves, only the rectangles its Apply calls
// changed are blended again; a different texture in a layer's place makes the
// whole picture again. Pictures are made only for layers that line up
// texel for texel: same size, no scale or offset, no changes waiting for
// Apply. Other materials draw their layers pixel by pixel, which shows the
// pixels as they are. A picture goes with its material.
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/OverlayPicture.h"
#include "engine/render/raster/RasterMaterial.h"

namespace engine {

class RasterThreads;

class OverlayCache {
  public:
    // Replaces main texture and overlays of `m` by one composited picture when
    // they line up; leaves `m` as it is otherwise.
    void apply(const Material& material, RasterMaterial& m);
    void setThreads(RasterThreads* threads) { threads_ = threads; }

    // Pixels blended so far, for tests and benchmarks of what a change costs.
    [[nodiscard]] std::uint64_t blendedPixels() const { return blended_; }

  private:
    using Layer = OverlayPicture::Layer;
    // Fills layers_; false when the layers do not line up.
    [[nodiscard]] bool readLayers(const Material& material);
    [[nodiscard]] static bool sameTextures(const std::vector<Layer>& a,
                                           const std::vector<Layer>& b);
    [[nodiscard]] static PixelRect changedSince(const std::vector<Layer>& was,
                                                const std::vector<Layer>& now);
    void compose(const std::vector<Layer>& layers, Texture2D& out, PixelRect area);

    std::vector<Layer> layers_;  // kept between calls, so a steady frame allocates nothing
    RasterThreads* threads_ = nullptr;
    std::uint64_t blended_ = 0;
};

}  // namespace engine
