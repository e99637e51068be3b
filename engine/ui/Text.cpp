/*
 * Places the characters of a text in its rectangle and finds which link lies under a point. The
 * parsed characters are cut into words, LineBreaker spreads the words over lines, and layoutGlyphs
 * turns the lines into screen rectangles according to the alignment. Glyphs keep the index of
 * their character, which is how the link queries get back from a rectangle to a link. Nothing is
 * cached: each query parses and lays out again, so changed fields count at the next call.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kAdvance = 0.55f;    // of the em, for narrow characters
constexpr float kLineHeight = 1.2f;  // of the largest em on the line

struct Placed {
    int index;
    float advance;
    float em;
};

struct Line {
    std::vector<Placed> glyphs;
    float width = 0.0f;  // without trailing spaces
    float em = 0.0f;
};

bool isSpace(const RichText::Char& c) {
    return c.utf8 == " " || c.utf8 == "\t";
}

// Words are runs of narrow non-space characters; a full-width character or a
// space stands alone, so lines break between them.
std::vector<std::vector<Placed>> words(const RichText::Parsed& parsed, float fontSize) {
    std::vector<std::vector<Placed>> out;
    std::vector<Placed> word;
    // Moves the pending word out and leaves it empty for the next one. Empty words are not
    // emitted, because place reads the front of each word it gets.
    auto flush = [&] {
        if (!word.empty()) out.push_back(std::exchange(word, {}));
    };
    for (int i = 0; i < static_cast<int>(parsed.chars.size()); ++i) {
        const RichText::Char& c = parsed.chars[static_cast<std::size_t>(i)];
        // A pixel size wins over the scale; otherwise a scale of 0.5 on a font size of 36 gives an
        // em of 18.
        const float em = c.sizePixels > 0.0f ? c.sizePixels : fontSize * c.sizeScale;
        // At an em of 36 a narrow character advances 19.8 and a full-width one 36. A line break
        // has no width but keeps its em, which gives a blank line its height.
        const Placed p{i, c.lineBreak ? 0.0f : em * (c.wide ? 1.0f : kAdvance), em};
        if (c.lineBreak || c.wide || isSpace(c)) {
            flush();
            out.push_back({p});
        } else {
            word.push_back(p);
        }
    }
    // The last word has no separator after it to close it.
    flush();
    return out;
}

float widthOf(const std::vector<Placed>& glyphs) {
    float w = 0.0f;
    for (const Placed& p : glyphs) w += p.advance;
    return w;
}

class LineBreaker {
  public:
    LineBreaker(const RichText::Parsed& parsed, float maxWidth, bool wrap, float fontSize)
        : parsed_(parsed), maxWidth_(maxWidth), wrap_(wrap), fontSize_(fontSize) {}

    std::vector<Line> run(const std::vector<std::vector<Placed>>& ws) {
        // There is a current line from the start, so lines_.back() is valid in place, and an empty
        // text still yields one line.
        lines_.emplace_back();
        for (const auto& w : ws) place(w);
        for (Line& l : lines_) finish(l);
        // The lines are moved out, so an instance serves a single run.
        return std::move(lines_);
    }

  private:
    void place(const std::vector<Placed>& word) {
        const RichText::Char& first = parsed_.chars[static_cast<std::size_t>(word.front().index)];
        if (first.lineBreak) {
            // The break counts towards the height of the line it ends, not of the one it opens.
            lines_.back().em = std::max(lines_.back().em, word.front().em);
            lines_.emplace_back();
            return;
        }
        Line& line = lines_.back();
        const float w = widthOf(word);
        // An empty line takes any word, however wide; without that check a too-wide word would
        // leave a blank line before it.
        const bool overflow = wrap_ && !line.glyphs.empty() && lineWidth(line) + w > maxWidth_;
        if (overflow) {
            // The space gets no glyph, so character indices in the layout can have gaps. The new
            // line is opened by the next word that overflows.
            if (isSpace(first)) return;  // a wrapped line does not start with a space
            lines_.emplace_back();
        }
        for (const Placed& p : word) {
            Line& current = lines_.back();
            // With a width of 50 and advances of 19.8, two characters fit (39.6) and the third
            // (59.4) starts a line. The check for an empty line gives a box narrower than one
            // character one character per line instead of endless blank ones.
            if (wrap_ && !current.glyphs.empty() && lineWidth(current) + p.advance > maxWidth_ &&
                w > maxWidth_)
                lines_.emplace_back();  // a word wider than the box breaks anywhere
            lines_.back().glyphs.push_back(p);
        }
    }

    static float lineWidth(const Line& l) { return widthOf(l.glyphs); }

    void finish(Line& l) const {
        std::size_t end = l.glyphs.size();
        // Trailing spaces keep their glyphs but not their width, so they do not shift centred or
        // right-aligned lines.
        while (end > 0 && isSpace(parsed_.chars[static_cast<std::size_t>(l.glyphs[end - 1].index)]))
            --end;
        l.width = 0.0f;
        for (std::size_t i = 0; i < end; ++i) l.width += l.glyphs[i].advance;
        for (const Placed& p : l.glyphs) l.em = std::max(l.em, p.em);
        // A line without glyphs or a break, such as the one after a final break, gets the height
        // of the base font size.
        if (l.em <= 0.0f) l.em = fontSize_;
    }

    const RichText::Parsed& parsed_;
    float maxWidth_;
    bool wrap_;
    float fontSize_;
    std::vector<Line> lines_;
};

// Both helpers rely on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and
// row 1.
int column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

std::string Text::displayText() const {
    return richText ? RichText::Strip(text) : text;
}

RichText::Parsed Text::parsed() const {
    if (richText) return RichText::Parse(text);
    RichText::Parsed plain;
    // Without rich text every tag is literal: parse a copy that has no tags to find.
    for (char ch : text) {
        RichText::Char c;
        c.utf8 = std::string(1, ch);
        c.lineBreak = ch == '\n';
        plain.chars.push_back(std::move(c));
    }
    return plain;
}

std::vector<std::string> Text::linkIds() const {
    return richText ? RichText::LinkIds(text) : std::vector<std::string>{};
}

std::vector<Text::Glyph> Text::layoutGlyphs() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const RichText::Parsed p = parsed();
    const Rect box = rt->rect();
    const std::vector<Line> lines =
        LineBreaker(p, box.width, enableWordWrapping, fontSize).run(words(p, fontSize));

    // The block height sets the first line's top, with y growing upwards. Two lines of 43.2 make
    // 86.4; in a box from -50 to 50 the top is 50 for upper, 43.2 for middle and 36.4 for lower.
    float total = 0.0f;
    for (const Line& l : lines) total += l.em * kLineHeight * lineSpacing;
    float top = box.yMax();
    if (row(alignment) == 1) top = box.center().y + total * 0.5f;
    if (row(alignment) == 2) top = box.yMin() + total;

    std::vector<Glyph> out;
    for (const Line& l : lines) {
        const float height = l.em * kLineHeight * lineSpacing;
        float x = box.xMin();
        if (column(alignment) == 1) x = box.center().x - l.width * 0.5f;
        if (column(alignment) == 2) x = box.xMax() - l.width;
        for (const Placed& g : l.glyphs) {
            // A Rect starts at its lower edge, hence top minus height.
            out.push_back({g.index, rt->localToScreen(Rect{x, top - height, g.advance, height})});
            x += g.advance;
        }
        top -= height;
    }
    return out;
}

int Text::FindIntersectingLink(glm::vec2 screenPoint) const {
    // Plain characters carry no link, so the layout can be skipped.
    if (!richText) return -1;
    const RichText::Parsed p = parsed();
    for (const Glyph& g : layoutGlyphs()) {
        const int link = p.chars[static_cast<std::size_t>(g.charIndex)].link;
        if (link >= 0 && g.screenRect.Contains(screenPoint)) return link;
    }
    return -1;
}

Rect Text::linkScreenRect(int index) const {
    if (!richText) return {};
    const RichText::Parsed p = parsed();
    Rect area;
    bool started = false;
    for (const Glyph& g : layoutGlyphs()) {
        const bool inLink = p.chars[static_cast<std::size_t>(g.charIndex)].link == index;
        if (!started && inLink) {
            area = g.screenRect;
            started = true;
        } else if (started) {
            // Glyphs of one line are built with the same y, so a different y means the link has
            // wrapped. The height therefore stays that of the first glyph and just the x range
            // grows.
            if (!inLink || g.screenRect.y != area.y) break;  // first line of the link only
            area = Rect::MinMaxRect(std::min(area.xMin(), g.screenRect.xMin()), area.yMin(),
                                    std::max(area.xMax(), g.screenRect.xMax()), area.yMax());
        }
    }
    return area;
}

}  // namespace engine
