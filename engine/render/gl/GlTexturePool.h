#pragma once
// GL textures of RGBA8 with every mipmap level GlMipChain keeps, by size, so
// a picture made anew takes storage one of the same size held before. A CPU
// driver zeroes and faults in every new texture's memory (a 1024 x 1024 one
// costs milliseconds), which at a scene change came all at once. A size keeps
// as many spares as the most taken in one burst (a customer's pictures), so
// the next customer finds the last one's storage. Spares are made ahead when
// asked (reserve), and one of a big size after a quiet spell: a scene's first
// frames and a play's first stroke, which take them, already cost the most,
// while a frame of steady play has room for making one.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class GlTexturePool {
  public:
    GlTexturePool() = default;
    GlTexturePool(const GlTexturePool&) = delete;
    GlTexturePool& operator=(const GlTexturePool&) = delete;
    ~GlTexturePool();

    // A texture of `width` x `height`, a spare when there is one; bound to GL_TEXTURE_2D.
    [[nodiscard]] unsigned take(int width, int height);
    // `texture` (of take(width, height)) is free for the next take of its size.
    void give(unsigned texture, int width, int height);
    // Keeps `count` spares of the size ready (at most kMaxSpares), made now.
    void reserve(int width, int height, int count);
    // One frame ended: ends bursts, and after a quiet spell makes one spare.
    void endFrame();

    [[nodiscard]] int spares(int width, int height) const;
    // Textures made since the pool was (for tests and the bench).
    [[nodiscard]] std::uint64_t made() const { return made_; }

    static constexpr int kMaxSpares = 8;
    // Takes of a size closer together than this count as one burst.
    static constexpr int kBurstFrames = 120;
    // After this many frames without a take of a size, spares of it are made ahead
    // (a third of a second: a scene's opening, before a play's first stroke)...
    static constexpr int kQuietFrames = 20;
    // ...up to this many (and no more than its largest burst took), for sizes this
    // big: a smaller texture is made in well under a millisecond.
    static constexpr int kReadySpares = 1;
    static constexpr long kReadyMinTexels = 512L * 512L;

  private:
    using Size = std::pair<int, int>;
    struct Shelf {
        std::vector<unsigned> spares;
        int wanted = 0;  // spares kept
        int burst = 0;   // taken in the current burst
        int quiet = 0;   // frames since the last take
    };
    unsigned make(int width, int height);

    std::map<Size, Shelf> shelves_;
    std::uint64_t made_ = 0;
};

}  // namespace engine
