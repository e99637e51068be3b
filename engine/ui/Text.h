#pragma once
// A text in a UI rectangle. The text is kept exactly as given, rich-text tags
// included; drawing and hit tests use the parsed form. Layout is a fixed
// metric (advance 0.55 em, full-width characters 1 em, line height 1.2 em),
// word-wrapped to the rectangle width, so link areas are deterministic.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    struct Glyph {
        int charIndex = 0;  // into parsed().chars
        Rect screenRect;    // pixels
    };

    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool enableWordWrapping = true;
    float lineSpacing = 1.0f;
    // A rim drawn round every glyph, so a text reads on any picture; clear: none.
    Color outlineColor = Color::clear();
    float outlineWidth = 0.08f;  // of the font size

    // The visible text without tags (the text itself when richText is off).
    [[nodiscard]] std::string displayText() const;
    [[nodiscard]] RichText::Parsed parsed() const;
    [[nodiscard]] std::vector<std::string> linkIds() const;
    [[nodiscard]] int linkCount() const { return static_cast<int>(linkIds().size()); }

    // Every visible character placed on screen (line breaks have no glyph).
    [[nodiscard]] std::vector<Glyph> layoutGlyphs() const;
    // The link under a screen point, -1 when none.
    [[nodiscard]] int FindIntersectingLink(glm::vec2 screenPoint) const;
    // The screen area of the first glyph run of link `index` (empty when off-range).
    [[nodiscard]] Rect linkScreenRect(int index) const;
};

}  // namespace engine
