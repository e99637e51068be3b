#include "engine/ui/draw/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kNarrowCell = 0.55f;  // the layout's advance of a narrow character, in ems
constexpr float kLineHeight = 1.2f;   // the layout's line height, in ems
constexpr float kAscent = 0.94f;      // of the text face, in ems
constexpr float kDescent = 0.22f;
constexpr float kItalicSlant = 0.2f;  // pixels to the right per row above the baseline

char32_t decode(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return c;
    const int extra = c >= 0xF0 ? 3 : (c >= 0xE0 ? 2 : (c >= 0xC0 ? 1 : 0));
    if (extra == 0 || s.size() < static_cast<std::size_t>(extra) + 1) return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (b(static_cast<std::size_t>(i)) & 0x3F);
    return cp;
}

glm::vec4 toVec(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void TextPainter::draw(Painter2D& painter, const Text& text, float alpha) {
    if (text.text.empty() || !fonts_.available()) return;
    const RichText::Parsed parsed = text.parsed();
    const float spacing = text.lineSpacing > 0.0f ? text.lineSpacing : 1.0f;
    glm::vec4 base = toVec(text.color);
    base.a *= alpha;
    for (const Text::Glyph& g : text.layoutGlyphs()) {
        const RichText::Char& c = parsed.chars[static_cast<std::size_t>(g.charIndex)];
        glm::vec4 color = base;
        if (c.color) color = {c.color->r, c.color->g, c.color->b, c.color->a * base.a};
        drawChar(painter, c, g.screenRect, g.screenRect.height / (kLineHeight * spacing), color);
    }
}

void TextPainter::drawChar(Painter2D& painter, const RichText::Char& c, const Rect& cell,
                           float lineEm, glm::vec4 color) {
    if (c.lineBreak || cell.width <= 0.0f || cell.height <= 0.0f || color.a <= 0.0f) return;
    const float em = cell.width / (c.wide ? 1.0f : kNarrowCell);
    // The line's text sits centred in its height, on one baseline for every size.
    const float baseline = cell.y +
                           std::max(0.0f, (cell.height - (kAscent + kDescent) * lineEm) * 0.5f) +
                           kDescent * lineEm;
    const int baseRow = static_cast<int>(std::lround(baseline));
    const char32_t cp = decode(c.utf8);
    const bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
    if (!space) {
        const float size = c.wide ? em : cell.width / fonts_.narrowAdvance();
        const FontCache::Glyph* g =
            fonts_.glyph(cp, static_cast<int>(std::lround(size)),
                         c.bold ? FontCache::Style::Bold : FontCache::Style::Regular, c.wide);
        if (g && !g->coverage.empty()) {
            const float pen = cell.x + (cell.width - static_cast<float>(g->advance)) * 0.5f;
            painter.drawCoverage(g->coverage.data(), g->width, g->height,
                                 static_cast<int>(std::lround(pen)) + g->left, baseRow + g->top - 1,
                                 color, c.italic ? kItalicSlant : 0.0f, baseRow);
        }
    }
    const float thickness = std::max(1.0f, std::round(em / 16.0f));
    if (c.underline)
        painter.fillRect({cell.x, baseline - 2.0f * thickness}, {cell.xMax(), baseline - thickness},
                         color);
    if (c.strike) {
        const float mid = baseline + 0.3f * em;
        painter.fillRect({cell.x, mid}, {cell.xMax(), mid + thickness}, color);
    }
}

void TextPainter::drawLine(Painter2D& painter, std::string_view utf8, glm::vec2 center, float em,
                           glm::vec4 color) {
    if (utf8.empty() || !fonts_.available()) return;
    const RichText::Parsed parsed = RichText::Parse(utf8);
    float width = 0.0f;
    for (const RichText::Char& c : parsed.chars) width += em * (c.wide ? 1.0f : kNarrowCell);
    const float height = em * kLineHeight;
    float x = center.x - width * 0.5f;
    for (const RichText::Char& c : parsed.chars) {
        const float advance = em * (c.wide ? 1.0f : kNarrowCell);
        drawChar(painter, c, {x, center.y - height * 0.5f, advance, height}, em, color);
        x += advance;
    }
}

}  // namespace engine
