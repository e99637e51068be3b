#pragma once
// GPU copies of Texture2Ds, made on first use and kept current by their
// Apply count: only the rectangle changed since the copy's version is
// uploaded (glTexSubImage2D), so an erase stroke sends a brush-sized patch,
// not the canvas. Mipmaps are made (by GlMipChain: the driver's own would
// compile a shader per kind of texture) under that patch only, and only when
// a filtered draw reads the texture (a layer composited texel for texel never
// needs them). Copies of textures gone for a while go back to the pool.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlMipChain.h"
#include "engine/render/gl/GlTexturePool.h"

namespace engine {

class GlTextureCache {
  public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // Makes what remaking mipmaps needs; false with the reason in `why`.
    bool build(std::string& why) { return mips_.build(why); }
    // The GL texture name of `texture`, uploaded as far as it is published, bound.
    unsigned bind(const Texture2D& texture);
    // As bind, and its mipmaps made current when `mipmapped`; changes the framebuffer,
    // program and viewport then (see GlMipChain), so call it before a pass draws.
    unsigned prepare(const Texture2D& texture, bool mipmapped);
    // The GPU copy already shows what `texture` holds now (it was drawn on the GPU and
    // read back), so its latest Apply uploads nothing.
    void markCurrent(const Texture2D& texture);
    // As bind, without binding for a draw: true when something had to be sent.
    bool sendAhead(const Texture2D& texture);
    // Counts `texture`'s copy as drawn this frame without binding or uploading it: a
    // layer drawn through a composite is read again only where it changes, and the
    // copy must still be there then.
    void touch(const Texture2D& texture);
    // `texture`'s copy goes back to the pool now (a picture known to be gone).
    void forget(const Texture2D& texture);
    // A texture of the size for a picture of the caller's own, from the pool; when it
    // has none, copies not drawn lately give theirs back first.
    [[nodiscard]] unsigned take(int width, int height);
    // One frame ended: drops copies not used for long.
    void endFrame();

    // Texels sent since the cache was made (for tests and the bench).
    [[nodiscard]] std::uint64_t texelsUploaded() const { return texelsUploaded_; }
    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] GlMipChain& mips() { return mips_; }
    [[nodiscard]] GlTexturePool& pool() { return pool_; }

  private:
    struct Entry {
        unsigned name = 0;
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        int idle = 0;
        PixelRect staleMips;  // uploaded since the mipmaps were made
    };
    void create(const Texture2D& texture, Entry& entry);
    void release(Entry& entry);
    void reclaimIdle(int width, int height);
    template <typename Gone>
    void releaseIf(Gone gone);
    void upload(const Texture2D& texture, PixelRect rect);
    void uploadPacked(const Texture2D& texture, PixelRect rect);
    Entry& current(const Texture2D& texture);

    static constexpr int kMaxIdleFrames = 240;
    static constexpr int kReclaimIdleFrames = 2;
    static constexpr int kBandTexels = 64 * 1024;  // a parked picture's upload, a band at a time
    GlTexturePool pool_;  // before the entries, which give their textures back to it
    std::unordered_map<const Texture2D*, Entry> entries_;
    GlMipChain mips_;
    std::uint64_t texelsUploaded_ = 0;
    std::vector<Color32> band_;
};

}  // namespace engine
