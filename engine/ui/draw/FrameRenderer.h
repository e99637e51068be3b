#pragma once
// Draws the World's current frame: every active camera that draws to the
// screen (not into a target texture), by depth, then every root canvas, then
// the modal panel when one shows. Only drawn when asked (the window each
// frame, a screenshot); nothing here runs during a headless frame. The
// cameras are drawn by the GL renderer when one was started (GlRenderer),
// else by the software rasterizer; the screen layer is painted over either,
// by the same renderer.
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/SceneRenderer.h"
#include "engine/ui/draw/UiRenderer.h"

namespace engine {

class GlRenderer;
class RasterThreads;

class FrameRenderer {
  public:
    // Gpu: the GL renderer when one was started; Software: always the rasterizer.
    enum class Backend { Gpu, Software };
    explicit FrameRenderer(Backend backend = Backend::Gpu) : backend_(backend) {}

    // Sizes `out` to the screen (Screen::width x Screen::height) and draws into it.
    void render(FrameBuffer& out);
    // With the GL renderer: the frame drawn and left in its resolved frame (the window
    // shows it from there, no read back); false, nothing drawn, without one.
    bool drawOnGpu();
    void setThreads(RasterThreads* threads);

  private:
    [[nodiscard]] GlRenderer* gpu() const;
    void paintScreenLayer(Painter2D& painter);

    SceneRenderer scene_;
    UiRenderer ui_;
    RasterThreads* threads_ = nullptr;
    Backend backend_;
};

}  // namespace engine
