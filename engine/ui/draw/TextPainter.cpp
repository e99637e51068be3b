/*
 * Converts laid-out cells into positioned glyphs and paints them. draw() groups a Text's cells
 * into lines, and drawLine() builds a single line around a centre; both pass their lines through
 * setLine, which fixes advances and pens, and then hand them to paint. Each Set points into the
 * parsed text, so the parse result must outlive painting. The y axis points up, so descents lie
 * below the baseline at smaller y.
 */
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

// Reads only the first character. For the bytes C3 A9, the lead keeps 3 and the next adds 0x29,
// giving 0xE9. A stray continuation byte or a sequence cut short yields U+FFFD, and empty input
// yields 0.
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

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

glm::vec4 toVec(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The remainder is 0, 1 or 2, which setLine treats as left, centre and right.
int columnOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
}

// The line's text sits centred in its height, on one baseline for every size.
float baselineOf(const Rect& cell, float lineEm) {
    // With a cell 24 high and an em of 20, the face takes 23.2, half the spare is 0.4, and the
    // baseline lies 4.8 above the cell's bottom. The clamp stops a tight cell from pushing the
    // baseline lower.
    return cell.y + std::max(0.0f, (cell.height - (kAscent + kDescent) * lineEm) * 0.5f) +
           kDescent * lineEm;
}

}  // namespace

// Null for a space, which therefore takes up an advance without drawing coverage. The size is
// rounded to whole pixels for the lookup.
const FontCache::Glyph* TextPainter::glyphOf(const Set& s) {
    const char32_t cp = decode(s.c->utf8);
    if (isSpace(cp)) return nullptr;
    return fonts_.glyph(cp, static_cast<int>(std::lround(s.em)),
                        s.c->bold ? FontCache::Style::Bold : FontCache::Style::Regular, s.c->wide);
}

void TextPainter::setLine(std::vector<Set>& line, float from, float to, int column) {
    if (line.empty()) return;
    float width = 0.0f;
    for (Set& s : line) {
        const FontCache::Glyph* g = glyphOf(s);
        // Without a usable glyph advance, a wide character takes one em and a narrow one 0.33 em,
        // or 6.6 pixels at 20.
        s.advance = g && g->advance > 0 ? static_cast<float>(g->advance)
                                        : s.em * (s.c->wide ? 1.0f : kNarrowCell * 0.6f);
        width += s.advance;
    }
    const float span = to - from;
    if (width > span && width > 0.0f) {  // the face runs wider than the layout: shrink to fit
        // A line measuring 125 in a span of 100 gives k = 0.8, so 20 pixel glyphs become 16. The
        // glyphs are looked up again at the new size and the width is summed afresh, since
        // alignment below needs the real advances.
        const float k = span / width;
        width = 0.0f;
        for (Set& s : line) {
            s.em *= k;
            const FontCache::Glyph* g = glyphOf(s);
            s.advance = g && g->advance > 0 ? static_cast<float>(g->advance) : s.advance * k;
            width += s.advance;
        }
    }
    float pen = column == 0 ? from : (column == 2 ? to - width : (from + to - width) * 0.5f);
    for (Set& s : line) {
        s.pen = pen;
        pen += s.advance;
    }
}

void TextPainter::draw(Painter2D& painter, const Text& text, float alpha) {
    if (text.text.empty() || !fonts_.available()) return;
    const RichText::Parsed parsed = text.parsed();
    const float spacing = text.lineSpacing > 0.0f ? text.lineSpacing : 1.0f;
    glm::vec4 base = toVec(text.color);
    base.a *= alpha;
    std::vector<Set> all, line;
    float lineFrom = 0.0f, lineTo = 0.0f, lineY = 0.0f;
    const int column = columnOf(text.alignment);
    auto endLine = [&] {
        setLine(line, lineFrom, lineTo, column);
        all.insert(all.end(), line.begin(), line.end());
        line.clear();
    };
    for (const Text::Glyph& g : text.layoutGlyphs()) {
        const RichText::Char& c = parsed.chars[static_cast<std::size_t>(g.charIndex)];
        if (c.lineBreak || g.screenRect.width <= 0.0f || g.screenRect.height <= 0.0f) continue;
        // Cells whose y differs by more than half a pixel from the line's first cell begin a new
        // line; smaller differences are taken as the same line.
        if (!line.empty() && std::fabs(g.screenRect.y - lineY) > 0.5f) endLine();
        if (line.empty()) lineFrom = g.screenRect.x, lineY = g.screenRect.y;
        lineTo = g.screenRect.xMax();
        const float lineEm = g.screenRect.height / (kLineHeight * spacing);
        Set s;
        s.c = &c;
        // Inverts the layout's metric to recover the size: a narrow cell 11 pixels wide means an
        // em of 20.
        s.em = g.screenRect.width / (c.wide ? 1.0f : kNarrowCell);
        s.baseline = baselineOf(g.screenRect, lineEm);
        s.color =
            c.color ? glm::vec4{c.color->r, c.color->g, c.color->b, c.color->a * base.a} : base;
        line.push_back(s);
    }
    // The last line has no following cell to close it.
    endLine();
    glm::vec4 outline = toVec(text.outlineColor);
    // base.a already includes the alpha argument, so the outline fades along with the fill.
    outline.a *= base.a;
    paint(painter, all, outline.a > 0.0f ? &outline : nullptr, text.outlineWidth);
}

void TextPainter::paint(Painter2D& painter, const std::vector<Set>& chars, const glm::vec4* outline,
                        float outlineWidth) {
    if (outline) {
        // Eight shifted copies under the fill, all first, so no rim covers a neighbour.
        for (const Set& s : chars) {
            // At least one pixel, so thin outlines on small text stay visible.
            const float r = std::max(1.0f, std::round(s.em * outlineWidth));
            const FontCache::Glyph* g = glyphOf(s);
            for (int i = 0; i < 8; ++i) {
                // Steps of 45 degrees, in radians. The offsets are rounded to whole pixels, so at
                // radius 1 the diagonals land on (1, 1) and its mirrors.
                const float a = static_cast<float>(i) * 0.785398f;
                paintOne(painter, s, g, {std::round(std::cos(a) * r), std::round(std::sin(a) * r)},
                         *outline, false);
            }
        }
    }
    for (const Set& s : chars) paintOne(painter, s, glyphOf(s), {0.0f, 0.0f}, s.color, true);
}

void TextPainter::paintOne(Painter2D& painter, const Set& s, const FontCache::Glyph* g,
                           glm::vec2 offset, glm::vec4 color, bool decorations) {
    if (color.a <= 0.0f) return;
    const int baseRow = static_cast<int>(std::lround(s.baseline + offset.y));
    if (g && !g->coverage.empty())
        painter.drawCoverage(g->coverage.data(), g->width, g->height,
                             static_cast<int>(std::lround(s.pen + offset.x)) + g->left,
                             baseRow + g->top - 1, color, s.c->italic ? kItalicSlant : 0.0f,
                             baseRow, g->serial);
    // Outline copies stop here, so underline and strike are painted once, in the fill colour.
    // Spaces do get this far in the fill pass, which keeps an underline unbroken between words.
    if (!decorations) return;
    const float thickness = std::max(1.0f, std::round(s.em / 16.0f));
    const float x0 = s.pen, x1 = s.pen + s.advance;
    if (s.c->underline)
        painter.fillRect({x0, s.baseline - 2.0f * thickness}, {x1, s.baseline - thickness}, color);
    if (s.c->strike) {
        const float mid = s.baseline + 0.3f * s.em;
        painter.fillRect({x0, mid}, {x1, mid + thickness}, color);
    }
}

void TextPainter::drawLine(Painter2D& painter, std::string_view utf8, glm::vec2 center, float em,
                           glm::vec4 color) {
    if (utf8.empty() || !fonts_.available()) return;
    const RichText::Parsed parsed = RichText::Parse(utf8);
    float width = 0.0f;
    for (const RichText::Char& c : parsed.chars) width += em * (c.wide ? 1.0f : kNarrowCell);
    const Rect cell{center.x - width * 0.5f, center.y - em * kLineHeight * 0.5f, width,
                    em * kLineHeight};
    std::vector<Set> line;
    for (const RichText::Char& c : parsed.chars) {
        if (c.lineBreak) continue;
        Set s;
        s.c = &c;
        s.em = em;
        s.baseline = baselineOf(cell, em);
        s.color = color;
        line.push_back(s);
    }
    // The span is the width by the layout's metric, so a face that runs wider is shrunk here as
    // well.
    setLine(line, cell.x, cell.xMax(), 1);
    paint(painter, line, nullptr, 0.0f);
}

}  // namespace engine
