#pragma once
// Glyph coverage for GL text: one single-channel texture the glyphs are
// packed into in shelves as they are first drawn, each uploaded once. When
// it is full the caller draws what it queued and starts the atlas afresh.
// Its last texel is always full coverage: plain rectangles read it, so they
// batch with the glyphs.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine {

class GlGlyphAtlas {
  public:
    static constexpr int kSide = 1024;

    GlGlyphAtlas() = default;
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;
    ~GlGlyphAtlas();

    void build();
    // Where the coverage (rows top to bottom) sits, its row 0 at the rectangle's y;
    // nothing when the atlas has no room left. `identity` as Painter2D::drawCoverage.
    [[nodiscard]] std::optional<PixelRect> place(const std::uint8_t* coverage, int width,
                                                 int height, std::uint64_t identity);
    void reset();
    // The texel of full coverage.
    [[nodiscard]] static PixelRect solid() { return {kSide - 1, kSide - 1, 1, 1}; }
    [[nodiscard]] unsigned texture() const { return texture_; }
    [[nodiscard]] int glyphs() const { return static_cast<int>(places_.size()); }

  private:
    [[nodiscard]] static std::uint64_t keyOf(const std::uint8_t* coverage, int width, int height,
                                             std::uint64_t identity);
    [[nodiscard]] std::optional<PixelRect> allocate(int width, int height);

    unsigned texture_ = 0;
    std::unordered_map<std::uint64_t, PixelRect> places_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
