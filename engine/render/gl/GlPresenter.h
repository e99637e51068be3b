#pragma once
// Shows a finished frame (cameras from the GPU, the screen layer painted over
// them) in the window's default framebuffer, stretched to the drawable size.
#include "engine/render/raster/FrameBuffer.h"

namespace engine {

class GlPresenter {
  public:
    GlPresenter() = default;
    GlPresenter(const GlPresenter&) = delete;
    GlPresenter& operator=(const GlPresenter&) = delete;
    ~GlPresenter();

    void show(const FrameBuffer& frame, int drawableWidth, int drawableHeight);

  private:
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
