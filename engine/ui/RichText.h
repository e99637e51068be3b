#pragma once
// Rich-text markup as the game's texts carry it: <b>, <i>, <u>, <s>,
// <color=...> and <#RRGGBB>, <size=N> / <size=N%>, <br>, <link=id> / <link="id">,
// and layout tags such as <line-height=...> that are accepted and ignored.
// Anything between '<' and '>' that does not look like a tag stays text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class RichText {
  public:
    struct Char {
        std::string utf8;  // one code point
        bool lineBreak = false;
        bool wide = false;        // east-asian full-width: takes a whole em
        float sizeScale = 1.0f;   // <size=N%>
        float sizePixels = 0.0f;  // <size=N>; 0 when not set
        bool bold = false, italic = false, underline = false, strike = false;
        std::optional<Color> color;  // none: the text's colour
        int link = -1;               // index into links
    };
    struct Link {
        std::string id;
        std::string text;   // the visible characters of the link
        int firstChar = 0;  // index into chars
        int charCount = 0;
    };
    struct Parsed {
        std::vector<Char> chars;
        std::vector<Link> links;
    };

    [[nodiscard]] static Parsed Parse(std::string_view text);
    // The visible text: tags removed, <br> as a line break.
    [[nodiscard]] static std::string Strip(std::string_view text);
    // The link ids in order of appearance.
    [[nodiscard]] static std::vector<std::string> LinkIds(std::string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "blue", ...).
    [[nodiscard]] static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
