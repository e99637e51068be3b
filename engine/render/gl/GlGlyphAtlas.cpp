/*
 * Packs byte-per-texel coverage pictures into a GL texture and tells callers which rectangle each
 * one lies in. build comes first, with a GL context current; place then looks its key up in
 * places_ and, on a miss, has allocate reserve a spot, uploads into it and records it. The map and
 * the shelf cursor describe the same texels, so reset clears them together.
 */
#include "engine/render/gl/GlGlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kGap = 1;  // texels between glyphs

}  // namespace

GlGlyphAtlas::~GlGlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlGlyphAtlas::build() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSide) * kSide, 0);
    // Texel (1023, 1023), the one solid() points at; allocate keeps glyphs off it.
    empty.back() = 255;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The default minifying filter reads mip levels; this texture has none and would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// A coverage with an identity is known by it; one without is known by its
// content too, since the memory it lies in may be freed and reused.
std::uint64_t GlGlyphAtlas::keyOf(const std::uint8_t* coverage, int width, int height,
                                  std::uint64_t identity) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
    // The address stays out of this key, so the same identity at another address finds the same
    // entry, while another size gets its own.
    if (identity != 0) {
        mix(identity);
        return h;
    }
    mix(reinterpret_cast<std::uintptr_t>(coverage));
    for (int i = 0; i < width * height; ++i) mix(coverage[i]);
    return h;
}

std::optional<PixelRect> GlGlyphAtlas::place(const std::uint8_t* coverage, int width, int height,
                                             std::uint64_t identity) {
    const std::uint64_t key = keyOf(coverage, width, height, identity);
    if (const auto it = places_.find(key); it != places_.end()) return it->second;
    const std::optional<PixelRect> at = allocate(width, height);
    // Nothing is recorded on failure, so the same glyph can be placed again after a reset.
    if (!at) return at;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows come tightly packed: at the default alignment of 4, a glyph 5 wide would be read as 8
    // bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, width, height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    places_.emplace(key, *at);
    return at;
}

std::optional<PixelRect> GlGlyphAtlas::allocate(int width, int height) {
    // The last row and column stay free: the solid texel is there.
    constexpr int kUsable = kSide - 1;
    if (width + kGap > kUsable || height + kGap > kUsable) return std::nullopt;
    // The shelf is full to the right: at shelfX_ 1000 a glyph 30 wide needs 1031 of 1023, so a new
    // shelf starts below the tallest glyph of this one.
    if (shelfX_ + width + kGap > kUsable) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > kUsable) return std::nullopt;
    const PixelRect at{shelfX_, shelfY_, width, height};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return at;
}

// The texels stay, the solid one included, but later glyphs overwrite them: whatever uses
// rectangles handed out before must be drawn first.
void GlGlyphAtlas::reset() {
    places_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
