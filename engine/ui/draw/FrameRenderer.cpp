#include "engine/ui/draw/FrameRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/draw/ModalOverlay.h"

namespace engine {

void FrameRenderer::setThreads(RasterThreads* threads) {
    threads_ = threads;
    scene_.setThreads(threads);
}

void FrameRenderer::render(FrameBuffer& out) {
    drawCameras(out);
    const RenderSurface surface = out.surface();
    ui_.render(surface, threads_);
    if (ModalOverlay::showing()) {
        Blitter blitter(surface, threads_);
        ModalOverlay::draw(blitter);
    }
}

void FrameRenderer::drawCameras(FrameBuffer& out) {
    if (GlRenderer* gl = backend_ == Backend::Gpu ? GlRenderer::shared() : nullptr) {
        gl->drawCameras(scene_, Screen::width, Screen::height);
        gl->readInto(out);
        return;
    }
    out.resize(Screen::width, Screen::height);
    out.clear({0, 0, 0, 255});
    const RenderSurface surface = out.surface();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture) scene_.render(*camera, surface);
}

}  // namespace engine
