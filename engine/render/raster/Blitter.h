#pragma once
// Flat 2D drawing onto a RenderSurface for the screen layer: filled
// rectangles, stretched texture rectangles (optionally cut by a radial fill)
// and glyph coverage, all blended over what is there. Rectangles are in
// pixels, origin bottom-left; a pixel is drawn when its centre lies inside.
// Large rectangles are split into bands of rows across the drawing threads.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/RenderSurface.h"

namespace engine {

class RasterThreads;

class Blitter {
  public:
    // Keeps the pixels of a rectangle whose angle around a centre lies within a
    // sweep (fill gauges). Angles in degrees, counter-clockwise from +x, measured
    // in the rectangle's own 0..1 space.
    struct Radial {
        glm::vec2 center{0.5f, 0.5f};  // in 0..1 of the drawn rectangle
        float startDegrees = 0.0f;
        float sweepDegrees = 360.0f;
        bool clockwise = true;
    };
    // Which texels map to the rectangle: `region` (x0, y0, x1, y1 in texels, x0 > x1
    // mirrors) is stretched over it; reads never leave `holdInside`.
    struct Source {
        const Texture2D* texture = nullptr;
        glm::vec4 region{0.0f};
        PixelRect holdInside;
    };

    explicit Blitter(RenderSurface target, RasterThreads* threads = nullptr);

    void fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color);
    void drawTexture(glm::vec2 min, glm::vec2 max, const Source& source, glm::vec4 tint,
                     const Radial* radial = nullptr);
    // Coverage rows run top to bottom; (left, top) is the top-left pixel. A
    // slant shifts each row right by that many pixels per row above `baseRow`
    // (italics).
    void drawCoverage(const std::uint8_t* coverage, int width, int height, int left, int top,
                      glm::vec4 color, float slant = 0.0f, int baseRow = 0);

    [[nodiscard]] const RenderSurface& target() const { return target_; }

  private:
    struct Span {
        int x0, y0, x1, y1;  // pixels, half-open
        [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    [[nodiscard]] Span pixelsInside(glm::vec2 min, glm::vec2 max) const;
    template <typename RowFn>
    void forRows(const Span& span, RowFn row);
    static void blend(Color32& dst, std::uint32_t src);

    RenderSurface target_;
    RasterThreads* threads_;
};

}  // namespace engine
