#pragma once
// Draws triangles into a RenderSurface. Triangles are queued with their
// material, clipped against the view volume, set up in fixed point (1/16
// pixel, exact integer edge functions, top-left fill rule) and drawn at
// flush() in the order they were queued: each band of rows is drawn by one
// thread, every pixel from the same integer edge values, so the picture does
// not depend on the number of threads.
//
// Winding: a triangle whose corners run clockwise on screen (x right, y up)
// faces the viewer; CullMode::Back drops the others.
#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/raster/RasterMaterial.h"
#include "engine/render/raster/RasterVertex.h"
#include "engine/render/raster/RenderSurface.h"

namespace engine {

class RasterThreads;

class SoftwareRasterizer {
  public:
    // Starts a pass into `target` inside `viewport` (pixels, clipped to the target).
    void begin(RenderSurface target, PixelRect viewport);
    // Materials are copied and referred to by the returned index until the next begin().
    int addMaterial(const RasterMaterial& material);
    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      int material, CullMode cull);
    // Draws everything queued since begin() (or the last flush) and empties the queue.
    void flush();
    // Draws with this pool (default: the shared one).
    void setThreads(RasterThreads* threads) { threads_ = threads; }

    [[nodiscard]] int queuedTriangles() const { return static_cast<int>(triangles_.size()); }
    [[nodiscard]] const PixelRect& viewport() const { return viewport_; }

  private:
    static constexpr int kAttributes = 8;  // 1/w, u/w, v/w, rgba/w
    struct Triangle {
        int minX, minY, maxX, maxY;     // pixel bounds, inside the viewport
        std::int64_t a[3], b[3], c[3];  // edge i at pixel (x, y): a*x + b*y + c (fill bias in c)
        float invArea;
        float z0, dz1, dz2;
        float attr0[kAttributes], d1[kAttributes], d2[kAttributes];
        bool perspective;
        int material;
    };
    struct Interpolants {
        float a[kAttributes];  // the last one is padding, so steps run eight wide
        float z;
    };
    static constexpr int kRestartPixels = 16;
    struct ScreenVertex {
        std::int64_t x, y;  // 1/16 pixel
        float z;
        float attr[kAttributes];
    };

    void clipAndQueue(const RasterVertex* in, int count, int material, CullMode cull);
    void queue(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, int material,
               CullMode cull, bool perspective);
    [[nodiscard]] ScreenVertex toScreen(const RasterVertex& v, bool perspective) const;
    void drawBand(int y0, int y1) const;
    void drawRow(const Triangle& t, int y) const;
    void shade(const RasterMaterial& m, bool perspective, long index, const Interpolants& at) const;

    RenderSurface target_;
    PixelRect viewport_;
    std::vector<RasterMaterial> materials_;
    std::vector<Triangle> triangles_;
    RasterThreads* threads_ = nullptr;
};

}  // namespace engine
