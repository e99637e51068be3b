#pragma once
// Draws the World's current frame: every active camera that draws to the
// screen (not into a target texture), by depth, then every root canvas, then
// the advert panel when one shows. Only drawn when asked (the window each
// frame, a screenshot); nothing here runs during a headless frame.
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/SceneRenderer.h"
#include "engine/ui/draw/UiRenderer.h"

namespace engine {

class RasterThreads;

class FrameRenderer {
  public:
    // Sizes `out` to the screen (Screen::width x Screen::height) and draws into it.
    void render(FrameBuffer& out);
    void setThreads(RasterThreads* threads);

  private:
    SceneRenderer scene_;
    UiRenderer ui_;
    RasterThreads* threads_ = nullptr;
};

}  // namespace engine
