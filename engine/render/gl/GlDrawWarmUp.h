#pragma once
// Draws once, into a few pixels, every kind of draw the renderer makes:
// a CPU driver compiles a shader variant the first time a program meets a
// kind of target (multisampled or not, with depth or not), blend and depth
// state, sampler and kind of texture (power-of-two sides or not, one level or
// mipmapped), which at a scene change stalled a frame by tens of
// milliseconds. Scene materials (opaque, cut out, blended, the sky) into the
// frame and into a render target, layer pictures of every layer count, the
// mip chain, and the screen layer's pictures, glyphs and rectangles. Also
// makes spare storage for the big layer pictures a customer brings.
#include <memory>
#include <vector>

#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlTargetFramebuffers.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiDrawer.h"

namespace engine {

class GlDrawWarmUp {
  public:
    GlDrawWarmUp(GlTextureCache& textures, GlSceneDrawer& scene, GlUiDrawer& ui,
                 GlTargetFramebuffers& targets)
        : textures_(textures), scene_(scene), ui_(ui), targets_(targets) {}

    // `samples`: the frame's. Leaves nothing of its own in the caches and framebuffer 0 bound.
    void run(int samples);

    // Layer pictures (skin canvases) come this big; spares of them are made at start.
    static constexpr int kLayerSide = 1024;
    static constexpr int kLayerSpares = 6;

  private:
    const Texture2D& picture(int width, int height);
    void drawScene(unsigned framebuffer);
    void drawLayers(unsigned framebuffer);
    void drawScreenLayer(unsigned framebuffer);
    void pass(unsigned framebuffer, const std::vector<RasterMaterial>& materials,
              CameraClearFlags clear);
    [[nodiscard]] std::vector<RasterMaterial> sceneMaterials();
    [[nodiscard]] std::vector<RasterMaterial> layerMaterials();
    void forgetPictures();

    GlTextureCache& textures_;
    GlSceneDrawer& scene_;
    GlUiDrawer& ui_;
    GlTargetFramebuffers& targets_;
    std::vector<std::unique_ptr<Texture2D>> pictures_;
};

}  // namespace engine
