#pragma once
// Draws UI texts in the display faces. The Text's own layout (the fixed metric
// its hit tests and line breaks use) decides the lines and their cells; each
// line is then set with the font's own advances, held inside the line's span
// (shrunk when the font runs wider) and aligned as the Text is. Glyphs sit on
// the line's baseline in their rich-text colour, weight, slant (italics drawn
// as a sheared upright face), underline and strike, over an outline when the
// Text has one.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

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
    // A single line of plain text centred on `center`, characters `em` pixels high.
    void drawLine(Painter2D& painter, std::string_view utf8, glm::vec2 center, float em,
                  glm::vec4 color);

  private:
    // One character as set: where its pen starts, its size and colour.
    struct Set {
        const RichText::Char* c = nullptr;
        float pen = 0.0f;      // pixels, on the baseline
        float advance = 0.0f;  // pixels
        float em = 0.0f;       // glyph size in pixels
        float baseline = 0.0f;
        glm::vec4 color{1.0f};
    };
    // Sets one line of cells with the font's advances, aligned in [from, to] by column 0, 1, 2.
    void setLine(std::vector<Set>& line, float from, float to, int column);
    [[nodiscard]] const FontCache::Glyph* glyphOf(const Set& s);
    void paint(Painter2D& painter, const std::vector<Set>& chars, const glm::vec4* outline,
               float outlineWidth);
    // `g` is the set's glyph, looked up once for all the copies drawn of it.
    void paintOne(Painter2D& painter, const Set& s, const FontCache::Glyph* g, glm::vec2 offset,
                  glm::vec4 color, bool decorations);

    FontCache& fonts_;
};

}  // namespace engine
