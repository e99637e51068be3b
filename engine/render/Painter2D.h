#pragma once
// Flat 2D drawing of the screen layer, whatever draws it: the software
// Blitter onto a picture, or the GL renderer onto its frame. Rectangles are in
// pixels, origin bottom-left; a pixel is drawn when its centre lies inside;
// everything blends over what is there.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/raster/Blitter.h"

namespace engine {

class Painter2D {
  public:
    virtual ~Painter2D() = default;

    virtual void fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) = 0;
    virtual void drawTexture(glm::vec2 min, glm::vec2 max, const Blitter::Source& source,
                             glm::vec4 tint, const Blitter::Radial* radial) = 0;
    // As Blitter::drawCoverage: rows top to bottom, (left, top) the top-left pixel, each
    // row shifted right by `slant` pixels per row above `baseRow`. `identity` is a
    // number no other coverage ever carries (a glyph's serial), so a painter that
    // keeps coverages can tell them apart without reading them; 0 when there is none.
    virtual void drawCoverage(const std::uint8_t* coverage, int width, int height, int left,
                              int top, glm::vec4 color, float slant, int baseRow,
                              std::uint64_t identity) = 0;
};

}  // namespace engine
