#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      serial_(nextSerial()) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
    markDirty({x, y, 1, 1});
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = pixels;
    markDirty({0, 0, width_, height_});
    return true;
}

void Texture2D::markDirty(PixelRect r) {
    int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    int x1 = std::min(width_, r.x + r.width), y1 = std::min(height_, r.y + r.height);
    if (x1 <= x0 || y1 <= y0) return;
    if (dirty_.empty()) {
        dirty_ = {x0, y0, x1 - x0, y1 - y0};
        return;
    }
    int dx0 = std::min(dirty_.x, x0), dy0 = std::min(dirty_.y, y0);
    int dx1 = std::max(dirty_.x + dirty_.width, x1), dy1 = std::max(dirty_.y + dirty_.height, y1);
    dirty_ = {dx0, dy0, dx1 - dx0, dy1 - dy0};
}

void Texture2D::ReadPixels(PixelRect source, int destX, int destY) {
    std::shared_ptr<RenderTexture> from = RenderTexture::active();
    if (from) ReadPixels(*from, source, destX, destY);
}

void Texture2D::ReadPixels(const RenderTexture& from, PixelRect source, int destX, int destY) {
    const Texture2D& src = *from.texture();
    // Clip the source to its picture, then the destination to this one.
    int sx0 = std::max(0, source.x), sy0 = std::max(0, source.y);
    int sx1 = std::min(src.width(), source.x + source.width);
    int sy1 = std::min(src.height(), source.y + source.height);
    destX += sx0 - source.x;
    destY += sy0 - source.y;
    for (int sy = sy0; sy < sy1; ++sy) {
        int dy = destY + (sy - sy0);
        if (dy < 0 || dy >= height_) continue;
        for (int sx = sx0; sx < sx1; ++sx) {
            int dx = destX + (sx - sx0);
            if (dx < 0 || dx >= width_) continue;
            pixels_[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(dx)] =
                src.pixels_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(src.width_) +
                            static_cast<std::size_t>(sx)];
        }
    }
    markDirty({destX, destY, sx1 - sx0, sy1 - sy0});
}

PixelRect Texture2D::Apply() {
    PixelRect published = dirty_;
    if (!published.empty()) {
        ++version_;
        lastPublished_ = published;
    }
    dirty_ = {};
    return published;
}

}  // namespace engine
