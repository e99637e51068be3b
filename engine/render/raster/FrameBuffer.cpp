/*
 * Holds colour and depth in two equally sized arrays and lends them to drawing code as raw
 * pointers.
 */
#include "engine/render/raster/FrameBuffer.h"

#include <algorithm>

namespace engine {

void FrameBuffer::resize(int width, int height) {
    // Negative sizes become 0, leaving both arrays empty.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    color_.resize(count);
    depth_.resize(count);
}

void FrameBuffer::clear(Color32 color, float depth) {
    std::fill(color_.begin(), color_.end(), color);
    std::fill(depth_.begin(), depth_.end(), depth);
}

Color32 FrameBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return color_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
}

// The pointers go stale when resize reallocates, so take a new surface after it.
RenderSurface FrameBuffer::surface() {
    return {color_.data(), depth_.data(), width_, height_};
}

}  // namespace engine
