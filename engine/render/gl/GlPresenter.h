#pragma once
// Shows a finished frame in the window's default framebuffer, stretched to
// the drawable size: the GL renderer's own (copied on the GPU), or a picture
// drawn in software (uploaded first).
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/raster/FrameBuffer.h"

namespace engine {

class GlPresenter {
  public:
    GlPresenter() = default;
    GlPresenter(const GlPresenter&) = delete;
    GlPresenter& operator=(const GlPresenter&) = delete;
    ~GlPresenter();

    // Into the framebuffer `into` (0: the window's).
    void show(const GlFrameTarget& frame, int drawableWidth, int drawableHeight,
              unsigned into = 0) const;
    void show(const FrameBuffer& frame, int drawableWidth, int drawableHeight);

  private:
    static void blit(unsigned framebuffer, int width, int height, int drawableWidth,
                     int drawableHeight, unsigned into);

    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
