#include "engine/ui/draw/FrameRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/RasterThreads.h"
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
    drawCameras(out);
    BlitterPainter painter(out.surface(), threads_);
    paintScreenLayer(painter);
}

void FrameRenderer::drawCameras(FrameBuffer& out) {
    const auto start = std::chrono::steady_clock::now();
    drawCamerasSampled(out);
    if (budget_ <= 0.0) return;
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Four times the samples cost about three times the time: come back only with room.
    if (supersampling_ > 1 && took > budget_)
        supersampling_ = 1;
    else if (supersampling_ == 1 && took < budget_ * 0.25)
        supersampling_ = 2;
}

void FrameRenderer::drawCamerasSampled(FrameBuffer& out) {
    out.resize(Screen::width, Screen::height);
    FrameBuffer& target = supersampling_ > 1 ? large_ : out;
    target.resize(Screen::width * supersampling_, Screen::height * supersampling_);
    target.clear({0, 0, 0, 255});
    const RenderSurface surface = target.surface();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture) scene_.render(*camera, surface);
    if (supersampling_ > 1) downsample(out);
}

namespace {

// The rounded mean of a 2 x 2 block (a[0], a[1] above b[0], b[1]), two channels at a time.
Color32 mean(const Color32* a, const Color32* b) {
    std::uint32_t p[4];
    std::memcpy(&p[0], a, 8);
    std::memcpy(&p[2], b, 8);
    constexpr std::uint32_t kLow = 0x00FF00FFu;
    const std::uint32_t rb =
        (p[0] & kLow) + (p[1] & kLow) + (p[2] & kLow) + (p[3] & kLow) + 0x00020002u;
    const std::uint32_t g = ((p[0] >> 8) & 0xFFu) + ((p[1] >> 8) & 0xFFu) + ((p[2] >> 8) & 0xFFu) +
                            ((p[3] >> 8) & 0xFFu) + 2u;
    const std::uint32_t out = ((rb >> 2) & kLow) | ((g >> 2) << 8);
    return {static_cast<std::uint8_t>(out), static_cast<std::uint8_t>(out >> 8),
            static_cast<std::uint8_t>(out >> 16), 255};
}

}  // namespace

// The mean of each 2 x 2 block, rows in bands across the drawing threads.
void FrameRenderer::downsample(FrameBuffer& out) {
    const RenderSurface from = large_.surface();
    const RenderSurface to = out.surface();
    constexpr int kRows = 32;
    RasterThreads& pool = threads_ ? *threads_ : RasterThreads::shared();
    pool.run((to.height + kRows - 1) / kRows, [&](int band) {
        const int y1 = std::min(to.height, (band + 1) * kRows);
        for (int y = band * kRows; y < y1; ++y) {
            const Color32* a = from.color + static_cast<long>(2 * y) * from.width;
            const Color32* b = a + from.width;
            Color32* o = to.color + static_cast<long>(y) * to.width;
            for (int x = 0; x < to.width; ++x, a += 2, b += 2) o[x] = mean(a, b);
        }
    });
}

bool FrameRenderer::drawOnGpu() {
    GlRenderer* gl = gpu();
    if (!gl) return false;
    gl->drawCameras(scene_, Screen::width, Screen::height);
    GlUiDrawer& layer = gl->screenLayer();
    paintScreenLayer(layer);
    layer.flush();
    return true;
}

void FrameRenderer::paintScreenLayer(Painter2D& painter) {
    ui_.render(painter);
    ModalOverlay::draw(painter);
}

}  // namespace engine
