#include "engine/render/raster/RenderTargets.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/SceneRenderer.h"

namespace engine {
namespace {

bool g_enabled = true;

// Cameras drawing right now, outermost first.
std::vector<const Camera*>& drawing() {
    static std::vector<const Camera*> cameras;
    return cameras;
}

// One renderer per nesting level, kept so their overlay pictures last between frames.
SceneRenderer& rendererAt(std::size_t depth) {
    static std::vector<std::unique_ptr<SceneRenderer>> renderers;
    while (renderers.size() <= depth) renderers.push_back(std::make_unique<SceneRenderer>());
    return *renderers[depth];
}

bool isDrawing(const Camera* camera) {
    const auto& d = drawing();
    return std::find(d.begin(), d.end(), camera) != d.end();
}

}  // namespace

void RenderTargets::setEnabled(bool on) {
    g_enabled = on;
}

void RenderTargets::refresh(RenderTexture& target) {
    if (!g_enabled || target.width() <= 0 || target.height() <= 0) return;
    const RenderSurface surface{target.texture()->pixels().data(), target.depthBuffer().data(),
                                target.width(), target.height()};
    bool drew = false;
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture.get() != &target || isDrawing(camera)) continue;
        // A renderer of its own: this may run in the middle of another camera's pass.
        SceneRenderer& renderer = rendererAt(drawing().size());
        drawing().push_back(camera);
        if (GlRenderer* gl = GlRenderer::shared())
            gl->drawIntoTarget(renderer, *camera, target);
        else
            renderer.render(*camera, surface);
        drawing().pop_back();
        drew = true;
    }
    if (drew) {
        // Published at once: whatever shows the picture sees a new version.
        target.texture()->markDirty({0, 0, target.width(), target.height()});
        target.texture()->Apply();
        if (GlRenderer* gl = GlRenderer::shared()) gl->published(*target.texture());
    }
}

void RenderTargets::refreshShowing(const Texture2D& texture) {
    for (const Camera* camera : Camera::allCameras())
        if (camera->targetTexture && camera->targetTexture->texture().get() == &texture) {
            refresh(*camera->targetTexture);
            return;
        }
}

}  // namespace engine
