/*
 * Produces a frame by one of two routes. If the backend allows it and a shared GL renderer exists,
 * that renderer draws the cameras and the result is read back; otherwise scene_ rasterizes them
 * into the caller's buffer. Both routes finish in paintScreenLayer, which keeps the screen layer's
 * order the same.
 */
#include "engine/ui/draw/FrameRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/draw/BlitterPainter.h"
#include "engine/ui/draw/ModalOverlay.h"

namespace engine {

void FrameRenderer::setThreads(RasterThreads* threads) {
    threads_ = threads;
    scene_.setThreads(threads);
}

GlRenderer* FrameRenderer::gpu() const {
    return backend_ == Backend::Gpu ? GlRenderer::shared() : nullptr;
}

void FrameRenderer::render(FrameBuffer& out) {
    if (drawOnGpu()) {
        GlRenderer::shared()->readInto(out);
        return;
    }
    out.resize(Screen::width, Screen::height);
    // Opaque black is what remains wherever no camera draws.
    out.clear({0, 0, 0, 255});
    const RenderSurface surface = out.surface();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture) scene_.render(*camera, surface);
    BlitterPainter painter(surface, threads_);
    paintScreenLayer(painter);
}

bool FrameRenderer::drawOnGpu() {
    GlRenderer* gl = gpu();
    if (!gl) return false;
    gl->drawCameras(scene_, Screen::width, Screen::height);
    GlUiDrawer& layer = gl->screenLayer();
    paintScreenLayer(layer);
    // Flushed before returning, because render() reads the frame back straight afterwards.
    layer.flush();
    return true;
}

void FrameRenderer::paintScreenLayer(Painter2D& painter) {
    ui_.render(painter);
    ModalOverlay::draw(painter);
}

}  // namespace engine
