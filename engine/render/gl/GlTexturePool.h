#pragma once
// GL textures of RGBA8 with every mipmap level GlMipChain keeps, by size, so
// a picture made anew takes storage one of the same size held before. A CPU
// driver zeroes and faults in every new texture's memory (a 1024 x 1024 one
// costs milliseconds), which at a scene change came all at once. A size keeps
// as many spares as the most taken in one burst (a customer's pictures), so
// the next customer finds the last one's storage; spares are made ahead only
// when asked (reserve): made in a frame of play they would cost it as much.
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
    // One frame ended (ends bursts).
    void endFrame();

    [[nodiscard]] int spares(int width, int height) const;
    // Textures made since the pool was (for tests and the bench).
    [[nodiscard]] std::uint64_t made() const { return made_; }

    static constexpr int kMaxSpares = 8;
    // Takes of a size closer together than this count as one burst.
    static constexpr int kBurstFrames = 120;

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
