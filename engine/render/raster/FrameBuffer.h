#pragma once
// An RGBA8 picture with a depth buffer that a frame is drawn into (the
// window's back buffer, a screenshot). Row 0 is the bottom row.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/raster/RenderSurface.h"

namespace engine {

class FrameBuffer {
  public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { resize(width, height); }

    // Keeps the storage when the size is unchanged; contents are undefined after a change.
    void resize(int width, int height);
    void clear(Color32 color, float depth = 1.0f);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::vector<Color32>& pixels() const { return color_; }
    [[nodiscard]] Color32 pixel(int x, int y) const;  // transparent black outside
    [[nodiscard]] RenderSurface surface();

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> color_;
    std::vector<float> depth_;
};

}  // namespace engine
