#pragma once
// Draws UI texts: each character of the Text's own layout (the fixed metric
// its hit tests use) as a font glyph centred in its cell, sitting on the
// line's baseline, in its rich-text colour, weight, slant (italics drawn as a
// sheared upright face), underline and strike.
// Narrow characters use the monospaced face sized so its advance fills the
// cell; full-width characters a full em of the CJK face.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/render/Painter2D.h"
#include "engine/render/raster/FontCache.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

class TextPainter {
  public:
    explicit TextPainter(FontCache& fonts = FontCache::shared()) : fonts_(fonts) {}

    void draw(Painter2D& painter, const Text& text, float alpha = 1.0f);
    // One character in its cell (screen pixels) on a line `lineEm` pixels high.
    void drawChar(Painter2D& painter, const RichText::Char& c, const Rect& cell, float lineEm,
                  glm::vec4 color);
    // A single line of plain text centred on `center`, characters `em` pixels high.
    void drawLine(Painter2D& painter, std::string_view utf8, glm::vec2 center, float em,
                  glm::vec4 color);

  private:
    FontCache& fonts_;
};

}  // namespace engine
