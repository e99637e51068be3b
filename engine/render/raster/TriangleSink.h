#pragma once
// Where SceneRenderer sends a camera's view when it does not rasterize it
// itself: the clear of the viewport, then materials and triangles in draw
// order, as the software rasterizer takes them. A GPU backend implements it.
#include "engine/render/Texture2D.h"
#include "engine/render/raster/RasterMaterial.h"
#include "engine/render/raster/RasterVertex.h"

namespace engine {

class Camera;

class TriangleSink {
  public:
    virtual ~TriangleSink() = default;

    // A pass into `viewport` (pixels of the target) cleared as the camera's flags say.
    virtual void begin(const Camera& camera, PixelRect viewport) = 0;
    // Materials are referred to by the returned index until the next begin().
    virtual int addMaterial(const RasterMaterial& material) = 0;
    virtual void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              int material, CullMode cull) = 0;
    // Draws what was queued; textures read by the materials must live until then.
    virtual void flush() = 0;
};

}  // namespace engine
