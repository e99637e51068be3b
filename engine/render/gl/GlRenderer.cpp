/*
 * Holds the shared GL renderer and takes frames through it. start() builds a renderer completely
 * before putting it in the shared slot, so shared() gives a built one or null. drawCameras() fills
 * and resolves the frame, and screenLayer() and readInto() work on that resolved picture, so they
 * come after it. Target cameras go through drawIntoTarget() with the same drawer, and are
 * remembered there so that prepareAhead() stops spending time on them.
 */
#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlDrawWarmUp.h"
#include "engine/render/gl/GlWarmUp.h"
#include "engine/render/raster/SceneRenderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::unique_ptr<GlRenderer>& instance() {
    static std::unique_ptr<GlRenderer> renderer;
    return renderer;
}

bool atLeastEs3() {
    // A context before ES 3.0 does not know this query: it raises an error and leaves major at 0,
    // and either one refuses it.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    return glGetError() == GL_NO_ERROR && major >= 3;
}

// The first camera paints every pixel of the frame and clears its depth: the frame's own
// clear would only be drawn over (on a CPU driver a clear costs a pass over every sample).
bool firstCameraCoversFrame(int width, int height) {
    // The loop answers at the first screen camera, since later ones draw over it. In an 800 x 600
    // frame a camera at 0, 0 with 800 x 600 pixels saves the clear; one 400 wide does not.
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture) continue;
        const bool paints = camera->clearFlags == CameraClearFlags::SolidColor ||
                            camera->clearFlags == CameraClearFlags::Skybox;
        return paints && camera->rect.x <= 0.0f && camera->rect.y <= 0.0f &&
               camera->pixelWidth() >= width && camera->pixelHeight() >= height;
    }
    return false;
}

}  // namespace

// Its objects belong to its own context.
GlRenderer::~GlRenderer() {
    // This runs before the members are destroyed, so their GL deletes reach the right context;
    // context_ is declared first and so goes last.
    context_->makeCurrent();
}

bool GlRenderer::startHeadless(std::string& why) {
    // Stopping makes the old context current, so it has to happen before the new one is made.
    stop();
    std::unique_ptr<GlContext> context = GlContext::headless(why);
    return context && start(std::move(context), why);
}

bool GlRenderer::startOnCurrentContext(std::string& why) {
    return start(GlContext::adopt(), why);
}

bool GlRenderer::start(std::unique_ptr<GlContext> context, std::string& why) {
    stop();
    // stop() may have left the old renderer's context current.
    context->makeCurrent();
    if (!atLeastEs3()) {
        why = "the context is older than OpenGL ES 3.0";
        return false;
    }
    // Held locally until everything is built: a failed build frees the partial renderer on return
    // and leaves the slot empty.
    std::unique_ptr<GlRenderer> gl(new GlRenderer(std::move(context)));
    if (!gl->textures_.build(why) || !gl->drawer_.build(why) || !gl->ui_.build(why)) return false;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A driver offering 8 samples gives 4, one offering 2 gives 2.
    gl->samples_ = std::clamp(static_cast<int>(maxSamples), 1, kSamples);
    GlWarmUp::run(gl->samples_);
    gl->description_ = gl->context_->description();
    instance() = std::move(gl);
    return true;
}

void GlRenderer::stop() {
    instance().reset();
}

void GlRenderer::warmUp() {
    context_->makeCurrent();
    GlDrawWarmUp(textures_, drawer_, ui_, targets_).run(samples_);
}

GlRenderer* GlRenderer::shared() {
    return instance().get();
}

void GlRenderer::drawCameras(SceneRenderer& scene, int width, int height) {
    context_->makeCurrent();
    // Comes before the frame is bound, as preparing may draw into other framebuffers.
    prepareAhead();
    frame_.bind(width, height, samples_);
    // glClear obeys the scissor and the write masks, which the last pass may have left narrowed.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    if (!firstCameraCoversFrame(width, height)) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture) continue;
        drawer_.setTarget(frame_.framebuffer());
        scene.render(*camera, {width, height}, drawer_);
    }
    frame_.resolve();
    textures_.endFrame();
    targets_.endFrame();
    drawer_.endFrame();
}

void GlRenderer::prepareAhead() {
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Pointers are only compared, never followed, so an entry of a destroyed camera can be dropped
    // here.
    std::erase_if(targetsDrawn_, [&](const Camera* c) {
        return std::find(cameras.begin(), cameras.end(), c) == cameras.end();
    });
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture || !camera->prepareAhead ||
            std::find(targetsDrawn_.begin(), targetsDrawn_.end(), camera) != targetsDrawn_.end())
            continue;
        // The camera's own picture goes first, then the materials it may see; each return ends
        // this frame's share, and the next frame searches again from the start.
        if (const Texture2DPtr& own = camera->targetTexture->texture();
            own && textures_.sendAhead(*own))
            return;
        for (const auto& object : World::current().objects()) {
            // Layer 5 tests bit 5 of the mask; the & 31 keeps the shift within the int.
            if (object->isDestroyed() || !object->activeInHierarchy() ||
                !(camera->cullingMask & (1 << (object->layer & 31))))
                continue;
            for (const auto& component : object->components())
                if (preparedAhead(dynamic_cast<const Renderer*>(component.get()))) return;
        }
    }
}

// One piece for a mesh renderer's materials; false when all are there.
bool GlRenderer::preparedAhead(const Renderer* renderer) {
    if (!renderer || !renderer->enabled || dynamic_cast<const SpriteRenderer*>(renderer))
        return false;
    for (const MaterialPtr& material : renderer->sharedMaterials())
        if (material && drawer_.prepareAhead(SceneRenderer::rasterMaterial(*material))) return true;
    return false;
}

void GlRenderer::drawIntoTarget(SceneRenderer& scene, const Camera& camera, RenderTexture& target) {
    context_->makeCurrent();
    if (std::find(targetsDrawn_.begin(), targetsDrawn_.end(), &camera) == targetsDrawn_.end())
        targetsDrawn_.push_back(&camera);
    const Texture2D& picture = *target.texture();
    const unsigned color = textures_.bind(picture);
    // The drawer is shared, so its target is put back for whoever set it before.
    const unsigned outer = drawer_.target();
    const unsigned framebuffer = targets_.framebufferFor(picture, color);
    drawer_.setTarget(framebuffer);
    scene.render(camera, {target.width(), target.height()}, drawer_);
    drawer_.setTarget(outer);
    // Preparing textures can change framebuffer bindings, so the read side is named explicitly.
    // The picture must hold width x height x 4 bytes.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 target.texture()->pixels().data());
}

void GlRenderer::finish() {
    glFinish();
}

GlUiDrawer& GlRenderer::screenLayer() {
    // Paint after drawCameras(): its resolve writes this same framebuffer.
    ui_.setTarget(frame_.resolvedFramebuffer(), frame_.width(), frame_.height());
    return ui_;
}

void GlRenderer::readInto(FrameBuffer& out) const {
    out.resize(frame_.width(), frame_.height());
    // An empty frame leaves `out` empty, with no GL read.
    if (out.width() <= 0 || out.height() <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.resolvedFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, out.width(), out.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.surface().color);
}

}  // namespace engine
