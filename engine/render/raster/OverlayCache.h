#pragma once
// Pictures of a material's main texture with its overlay layers already
// composited, so a face with five erasable layers costs one texture read per
// pixel. A picture is made again when a layer changes (its Apply count moves,
// or a different texture takes its place), and only for layers that line up
// texel for texel: same size, no scale or offset, no changes waiting for
// Apply. Other materials draw their layers pixel by pixel, which shows the
// pixels as they are. Pictures not used for a while are dropped, and a few
// pictures at most are kept: passes can be rare (a photo a day), and every
// day's customer brings new materials whose pictures would pile up meanwhile.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/RasterMaterial.h"

namespace engine {

class RasterThreads;

class OverlayCache {
  public:
    // Replaces main texture and overlays of `m` by one composited picture when
    // they line up; leaves `m` as it is otherwise.
    void apply(const Material& material, RasterMaterial& m);
    // One pass ended: ages the pictures and drops those unused for long.
    void endPass();
    void setThreads(RasterThreads* threads) { threads_ = threads; }

    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] static constexpr int capacity() { return static_cast<int>(kMaxPictures); }

  private:
    struct Layer {
        std::weak_ptr<Texture2D> texture;
        std::uint64_t version = 0;
        bool operator==(const Layer& o) const;
    };
    struct Entry {
        std::vector<Layer> layers;
        std::unique_ptr<Texture2D> picture;
        int idle = 0;
    };
    [[nodiscard]] static std::vector<Layer> layersOf(const Material& material);
    void compose(const std::vector<Layer>& layers, Texture2D& out) const;

    // Beyond kMaxPictures, the picture unused for longest goes.
    void dropLeastRecent(const Material* keep);

    static constexpr int kMaxIdlePasses = 240;
    static constexpr std::size_t kMaxPictures = 8;
    std::unordered_map<const Material*, Entry> entries_;
    RasterThreads* threads_ = nullptr;
};

}  // namespace engine
