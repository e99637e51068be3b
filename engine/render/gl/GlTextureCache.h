#pragma once
// GPU copies of Texture2Ds, made on first use and kept current by their
// Apply count: only the rectangle changed since the copy's version is
// uploaded (glTexSubImage2D), so an erase stroke sends a brush-sized patch,
// not the canvas. Mipmaps are rebuilt after
// each upload. Copies of textures gone for a while are dropped.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

class GlTextureCache {
  public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL texture name of `texture`, uploaded as far as it is published.
    unsigned bind(const Texture2D& texture);
    // The GPU copy already shows what `texture` holds now (it was drawn on the GPU and
    // read back), so its latest Apply uploads nothing.
    void markCurrent(const Texture2D& texture);
    // One frame ended: drops copies not used for long.
    void endFrame();

    // Texels sent since the cache was made (for tests and the bench).
    [[nodiscard]] std::uint64_t texelsUploaded() const { return texelsUploaded_; }
    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        unsigned name = 0;
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        int idle = 0;
    };
    void create(const Texture2D& texture, Entry& entry);
    void upload(const Texture2D& texture, PixelRect rect);

    static constexpr int kMaxIdleFrames = 240;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::uint64_t texelsUploaded_ = 0;
};

}  // namespace engine
