#pragma once
// An RGBA8 picture with pixel read and write. Writes change the CPU copy;
// Apply() marks the changed rectangle for upload to whatever draws it.
// Pixel (0, 0) is the bottom-left corner; index = y * width + x.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class RenderTexture;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

class Texture2D {
  public:
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    std::string name;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    [[nodiscard]] Color32 GetPixel32(int x, int y) const;  // clamped to the edge
    void SetPixel32(int x, int y, Color32 c);              // ignored outside
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Replaces every pixel; a vector of another size is refused (returns false).
    bool SetPixels32(const std::vector<Color32>& pixels);
    // Direct access for code that stamps in place; call markDirty for what it changed.
    [[nodiscard]] std::vector<Color32>& pixels() { return pixels_; }
    void markDirty(PixelRect rect);

    // Copies a rectangle of a render target (by default RenderTexture::active()) to
    // (destX, destY); parts outside either picture are skipped. Call Apply() after.
    void ReadPixels(PixelRect source, int destX, int destY);
    void ReadPixels(const RenderTexture& from, PixelRect source, int destX, int destY);

    // Publishes the pending changes; returns the rectangle that changed since the last Apply.
    PixelRect Apply();
    [[nodiscard]] PixelRect pendingDirty() const { return dirty_; }
    // Counts Apply calls that published something, so a drawer can tell it must re-read.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    // What the latest publishing Apply changed (a GPU copy one version behind sends only this).
    [[nodiscard]] PixelRect lastPublished() const { return lastPublished_; }
    // Unique among all textures ever made, so a cache keyed by address can tell a new one.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

  private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    PixelRect dirty_;
    std::uint64_t version_ = 0;
    PixelRect lastPublished_;
    std::uint64_t serial_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
