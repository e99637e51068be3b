/*
 * Forwards its drawing calls unchanged to one Blitter that it owns and binds to the target
 * surface, so code written against Painter2D can also paint in software.
 */
#pragma once
// The screen layer painted in software: a Painter2D over a Blitter.
#include "engine/render/Painter2D.h"

namespace engine {

class BlitterPainter : public Painter2D {
  public:
    explicit BlitterPainter(RenderSurface target, RasterThreads* threads = nullptr)
        : blitter_(target, threads) {}

    void fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) override {
        blitter_.fillRect(min, max, color);
    }
    void drawTexture(glm::vec2 min, glm::vec2 max, const Blitter::Source& source, glm::vec4 tint,
                     const Blitter::Radial* radial) override {
        blitter_.drawTexture(min, max, source, tint, radial);
    }
    // The unnamed last argument is dropped: callers such as TextPainter pass a glyph's serial
    // there, but this painter blits the coverage bytes on each call.
    void drawCoverage(const std::uint8_t* coverage, int width, int height, int left, int top,
                      glm::vec4 color, float slant, int baseRow, std::uint64_t) override {
        blitter_.drawCoverage(coverage, width, height, left, top, color, slant, baseRow);
    }

  private:
    Blitter blitter_;
};

}  // namespace engine
