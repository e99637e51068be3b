#pragma once
// The GPU side of a camera pass: takes SceneRenderer's materials and
// triangles (clip-space corners, as the software rasterizer gets them),
// queues them in one vertex buffer and draws them at flush() in the order
// queued, one draw call per run of triangles sharing a material and cull
// mode. Draws into whatever framebuffer is bound.
#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/gl/GlMaterialProgram.h"
#include "engine/render/gl/GlOverlayComposer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/raster/TriangleSink.h"

namespace engine {

class GlSceneDrawer : public TriangleSink {
  public:
    explicit GlSceneDrawer(GlTextureCache& textures) : textures_(textures) {}
    GlSceneDrawer(const GlSceneDrawer&) = delete;
    GlSceneDrawer& operator=(const GlSceneDrawer&) = delete;
    ~GlSceneDrawer() override;

    // Makes the program, buffers and samplers; false with the reason in `why`.
    bool build(std::string& why);

    // The framebuffer the next passes draw into.
    void setTarget(unsigned framebuffer) { target_ = framebuffer; }
    [[nodiscard]] unsigned target() const { return target_; }

    void begin(const Camera& camera, PixelRect viewport) override;
    // As a camera of those clear flags and background begins a pass.
    void begin(PixelRect viewport, CameraClearFlags clear, Color32 background);
    int addMaterial(const RasterMaterial& material) override;
    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      int material, CullMode cull) override;
    void flush() override;

    // Makes one missing piece of what drawing `m` reads (a texture sent, else its layers'
    // picture composited) and counts what is there already as drawn, so it is kept for
    // the draw; true when it made a piece.
    bool prepareAhead(const RasterMaterial& m);
    // One frame ended: pictures of layers not drawn for long are dropped.
    void endFrame() { composer_.endFrame(); }
    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    [[nodiscard]] const GlOverlayComposer& composer() const { return composer_; }

  private:
    struct Run {
        int material = 0;
        CullMode cull = CullMode::Off;
        int first = 0;  // vertex
        int count = 0;
    };
    void bindTarget() const;
    void clearView() const;
    void queueSky();
    void push(const RasterVertex& v);
    void prepareTextures();
    void applyState(const Run& run);
    void bindTextures(const RasterMaterial& m);
    void buildWhite();
    [[nodiscard]] const GlMaterialProgram& programFor(const RasterMaterial& m, int overlays) const;
    [[nodiscard]] unsigned samplerFor(bool repeat, bool bilinear) const;

    GlTextureCache& textures_;
    GlMaterialPrograms programs_;
    GlOverlayComposer composer_{textures_, programs_};
    PixelRect viewport_;
    unsigned target_ = 0;
    unsigned clearBits_ = 0;  // of the pass begun, done at flush()
    Color32 clearColor_;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned samplers_[4] = {};  // repeat x bilinear
    unsigned white_ = 0;
    std::vector<RasterMaterial> materials_;
    std::vector<float> vertices_;
    std::vector<Run> runs_;
    int drawCalls_ = 0;
};

}  // namespace engine
