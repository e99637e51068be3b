/*
 * Paints a frame in layers on one surface: black, the screen cameras, the UI and last the advert
 * panel, so later layers cover earlier ones.
 */
#include "engine/ui/draw/FrameRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/draw/AdvertOverlay.h"

namespace engine {

void FrameRenderer::setThreads(RasterThreads* threads) {
    threads_ = threads;
    scene_.setThreads(threads);
}

void FrameRenderer::render(FrameBuffer& out) {
    out.resize(Screen::width, Screen::height);
    out.clear({0, 0, 0, 255});
    // Taken after the resize, so that the layers draw at the new size.
    const RenderSurface surface = out.surface();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture) scene_.render(*camera, surface);
    ui_.render(surface, threads_);
    if (AdvertOverlay::showing()) {
        Blitter blitter(surface, threads_);
        AdvertOverlay::draw(blitter);
    }
}

}  // namespace engine
