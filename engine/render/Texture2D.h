#pragma once
// An RGBA8 picture with pixel read and write. Writes change the CPU copy;
// Apply() marks the changed rectangle for upload to whatever draws it.
// Pixel (0, 0) is the bottom-left corner; index = y * width + x.
//
// Copies (and SharePixels) share one block of pixels until one of them is
// written, so a picture kept untouched beside the one a player changes costs
// memory only once it has been changed.
//
// A picture can also be parked run-length packed (pack(); a new picture starts
// so, one run of its fill colour) and is unpacked by its next read or write:
// a picture kept for later days, or a blank one never drawn into, costs what
// its content needs. Pictures that shared their pixels share them again once
// unpacked. The first read of a packed picture must not race another read of
// it: drawers unpack on the main thread (prepareRead) before their threads read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class RenderTexture;
struct SmoothedOverlay;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    // The smallest rectangle holding both.
    [[nodiscard]] PixelRect united(PixelRect o) const;
    // The part inside a picture of this size (empty when none is).
    [[nodiscard]] PixelRect clippedTo(int pictureWidth, int pictureHeight) const;
};

// What a drawer made from a picture and keeps with it: it goes with the picture,
// so every material and scene that shows the picture reuses it. A copy of the
// picture starts without it, and a picture assigned another's drops its own.
class TextureDrawCache {
  public:
    TextureDrawCache() = default;
    TextureDrawCache(const TextureDrawCache&) {}
    TextureDrawCache& operator=(const TextureDrawCache&) { return *this; }
    ~TextureDrawCache() = default;

    std::shared_ptr<SmoothedOverlay> cutEdges;
};

// Shared from itself so that a drawer that keeps what it read can tell later
// whether the picture is still there.
class Texture2D : public std::enable_shared_from_this<Texture2D> {
  public:
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    ~Texture2D() = default;

    std::string name;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    [[nodiscard]] Color32 GetPixel32(int x, int y) const;  // clamped to the edge
    void SetPixel32(int x, int y, Color32 c);              // ignored outside
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const {
        if (!pixels_) unpack();
        return *pixels_;
    }
    // Replaces every pixel; a vector of another size is refused (returns false).
    bool SetPixels32(const std::vector<Color32>& pixels);
    // Takes the pixels of a picture of the same size without copying them
    // (refused, false, for another size).
    bool SharePixels(const Texture2D& from);
    [[nodiscard]] bool sharesPixelsWith(const Texture2D& other) const {
        return (pixels_ && pixels_ == other.pixels_) || (packed_ && packed_ == other.packed_);
    }
    // Direct access for code that stamps in place; call markDirty for what it changed.
    [[nodiscard]] std::vector<Color32>& pixels() {
        if (!pixels_ || packed_ || pixels_.use_count() > 1) prepareWrite();
        return *pixels_;
    }
    // Parks the pixels packed until the next read or write.
    void pack();
    [[nodiscard]] bool packed() const { return !pixels_; }
    // Pixels whose alpha is not 0; read from the runs when packed, so it unpacks nothing.
    [[nodiscard]] std::size_t countOpaque() const;
    // 1 where alpha is not 0, else 0, one byte per pixel, into `mask`; unpacks nothing.
    void opaqueMask(std::vector<std::uint8_t>& mask) const;
    // The same, one bit per pixel (pixel i is bit i % 64 of word i / 64), an
    // eighth of the bytes; unpacks nothing.
    void opaqueBits(std::vector<std::uint64_t>& bits) const;
    // The smallest rectangle of `area` holding every pixel of `colour` (empty when
    // none is there); read from the runs when packed, so it unpacks nothing.
    [[nodiscard]] PixelRect boundsOf(Color32 colour, PixelRect area) const;
    // The smallest rectangle holding every pixel whose alpha is not 0; read from
    // the runs when packed.
    [[nodiscard]] PixelRect visibleBounds() const;
    // Rows [y, y + rows) into `out` (rows * width pixels); decoded from the runs
    // when packed, so a drawer can upload a parked picture without unpacking it.
    void copyRows(int y, int rows, Color32* out) const;
    // Unpacks now, so that threads may read the pixels at once.
    void prepareRead() const { (void)GetPixels32(); }
    void markDirty(PixelRect rect);

    // Copies a rectangle of a render target (by default RenderTexture::active()) to
    // (destX, destY); parts outside either picture are skipped. Call Apply() after.
    void ReadPixels(PixelRect source, int destX, int destY);
    void ReadPixels(const RenderTexture& from, PixelRect source, int destX, int destY);

    // Publishes the pending changes; returns the rectangle that changed since the last Apply.
    PixelRect Apply();
    [[nodiscard]] PixelRect pendingDirty() const { return dirty_; }
    // Changes with each Apply that published something, so a drawer can tell it must
    // re-read. Numbers are drawn from one count for all pictures, so the serial and the
    // version name what the pixels are: a copy shares both with its picture until
    // either publishes a change.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    // The part that the Apply calls after `version` changed (empty when none
    // did); the whole picture when that is further back than the picture keeps,
    // or `version` is not one it passed through.
    [[nodiscard]] PixelRect changedSince(std::uint64_t version) const;
    // Unique among all textures ever made, so a cache keyed by address can tell a new one.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

    mutable TextureDrawCache drawCache;

  private:
    // Enough for the layers a drawer reads once a frame, each applied a few times.
    static constexpr std::size_t kKeptChanges = 16;
    struct Change {
        std::uint64_t from = 0;  // the version it was made on top of
        PixelRect rect;
    };
    struct PackedPixels;
    void prepareWrite();
    void dropPacked();
    void unpack() const;
    // Gives pictures about to share pixels one packed form to share too.
    void shareSlot() const;
    [[nodiscard]] std::size_t pixelCount() const;
    template <typename Match>
    [[nodiscard]] PixelRect boundsWhere(Match match, PixelRect area) const;

    int width_;
    int height_;
    // Null while packed; then packed_ holds them.
    mutable std::shared_ptr<std::vector<Color32>> pixels_;
    // The packed form of the pixels as they are, once made; dropped by a write.
    mutable std::shared_ptr<PackedPixels> packed_;
    PixelRect dirty_;
    std::uint64_t version_ = 0;
    std::array<Change, kKeptChanges> published_{};  // by count % kKeptChanges
    std::uint64_t publishedCount_ = 0;
    std::uint64_t serial_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
