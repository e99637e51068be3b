#pragma once
// The OpenGL ES 3 renderer of the process, when one was started: draws the
// screen cameras' views (SceneRenderer's gathering and order, GL's
// rasterizing) into a multisampled frame, resolves it, takes the screen layer
// over it (screenLayer()) and shows it in the window or hands the picture back.
// Started once, on the thread that draws; without it frames are drawn by the
// software rasterizer.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlTargetFramebuffers.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiDrawer.h"
#include "engine/render/raster/FrameBuffer.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
class SceneRenderer;

class GlRenderer {
  public:
    static constexpr int kSamples = 4;

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Headless (EGL surfaceless); false with the reason in `why`. A renderer already
    // started is stopped first (its context made current to free what it holds).
    static bool startHeadless(std::string& why);
    // On the context current on this thread (the window's); stop() any other renderer
    // before making that context.
    static bool startOnCurrentContext(std::string& why);
    static void stop();
    // Draws once every kind of draw frames make (GlDrawWarmUp), so that none stalls a frame
    // of a window the first time it comes.
    void warmUp();
    // The started renderer, or null.
    [[nodiscard]] static GlRenderer* shared();

    // Every screen camera, by depth, into the frame of `width` x `height`, left resolved.
    void drawCameras(SceneRenderer& scene, int width, int height);
    // A camera drawing into a picture (the photo) draws in one frame, often the first
    // that shows what it sees: for one that asks (Camera::prepareAhead), until it
    // first draws, one piece of what its materials read is made a frame.
    void prepareAhead();
    // One camera's view into `target` on the GPU (for RenderTargets): drawn into the GPU
    // copy of its picture, then read back, so code reading the pixels sees it.
    void drawIntoTarget(SceneRenderer& scene, const Camera& camera, RenderTexture& target);
    // After the target's Apply: its GPU copy is that version already.
    void published(const Texture2D& picture) { textures_.markCurrent(picture); }
    // What paints the screen layer over the resolved frame; flush() it when painted.
    [[nodiscard]] GlUiDrawer& screenLayer();
    // The resolved frame read into `out` (resized to it); row 0 at the bottom, as GL's.
    void readInto(FrameBuffer& out) const;
    // Waits until everything queued is drawn (timing a frame as the window shows it).
    static void finish();
    [[nodiscard]] const GlFrameTarget& frame() const { return frame_; }
    [[nodiscard]] GlTextureCache& textures() { return textures_; }
    [[nodiscard]] const GlOverlayComposer& composer() const { return drawer_.composer(); }
    [[nodiscard]] const std::string& description() const { return description_; }

  private:
    explicit GlRenderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}
    static bool start(std::unique_ptr<GlContext> context, std::string& why);
    bool preparedAhead(const Renderer* renderer);

    std::unique_ptr<GlContext> context_;
    GlTextureCache textures_;
    GlSceneDrawer drawer_{textures_};
    GlUiDrawer ui_{textures_};
    GlFrameTarget frame_;
    GlTargetFramebuffers targets_;
    int samples_ = 1;
    std::vector<const Camera*> targetsDrawn_;  // target cameras that drew, while they last
    std::string description_;
};

}  // namespace engine
