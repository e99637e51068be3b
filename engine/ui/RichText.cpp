/*
 * Turns text with markup tags into a flat list of styled characters and a list of links. The
 * parser makes one pass: a recognised tag changes the running style and is dropped, while other
 * input becomes characters stamped with the style of that moment. A tag that cannot be applied is
 * kept as plain text, so stray angle brackets survive. Stripping text and listing link ids run the
 * same parse, so they agree with what is drawn. Colour parsing is shared by the tags and outside
 * callers.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <tuple>

namespace engine {
namespace {

// Tags that change nothing this layer draws; they are removed from the text.
constexpr std::array kIgnoredTags = {
    "align",  "allcaps",     "alpha",       "cspace",    "font",      "font-weight", "gradient",
    "indent", "line-height", "line-indent", "lowercase", "margin",    "mark",        "mspace",
    "nobr",   "page",        "pos",         "rotate",    "smallcaps", "space",       "sprite",
    "style",  "sub",         "sup",         "uppercase", "voffset",   "width"};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which UTF-8
    // bytes can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The high bits of the first byte give the length: 0xE4 >> 4 is 0xE, so three bytes.
int utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands for itself
}

// Expects one character of at least one byte. The bytes E4 B8 AD give 0x4000 + 0xE00 + 0x2D =
// 0x4E2D. Continuation bytes are masked, not checked.
std::uint32_t decode(std::string_view s) {
    const auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
    };
    switch (s.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Both ends of each range are included; 0x4E2D, for example, lies in the second one.
bool isWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

// True for an empty string as well; ParseColor rejects that by its length test.
bool hexDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Expects two characters already checked as hex digits: "80" gives 128 / 255, about 0.5.
float hexByte(std::string_view two) {
    int v = 0;
    std::from_chars(two.data(), two.data() + two.size(), v, 16);
    return static_cast<float>(v) / 255.0f;
}

// The parser's running style: what the next character is drawn with.
struct Style {
    // Counters rather than flags, so after two opening bold tags one closing tag leaves the text
    // bold.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    // Used as stacks, with the innermost value last. While one is empty, a character keeps its own
    // default.
    std::vector<Color> colors;
    std::vector<std::pair<float, float>> sizes;  // (scale, pixels)
    // Index into the parsed links, -1 outside a link. Links do not nest.
    int link = -1;
};

// Good for one run only, since run() moves the result out. It keeps a view, so the text must
// outlive it.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    RichText::Parsed run() {
        std::size_t i = 0;
        while (i < text_.size()) {
            if (text_[i] == '<') {
                const std::size_t close = tagEnd(i);
                // If there is no closing bracket or the tag is refused, control falls through to
                // addChar, which emits the '<' alone; parsing resumes right after it.
                if (close != std::string_view::npos &&
                    applyTag(text_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    // Handled here, before the loop looks for another '<', so tags inside the
                    // literal stretch are not applied.
                    if (noparse_) i = literalUntilNoparseEnd(i);
                    continue;
                }
            }
            i += addChar(i);
        }
        return std::move(out_);
    }

  private:
    std::size_t tagEnd(std::size_t open) const {
        for (std::size_t j = open + 1; j < text_.size(); ++j) {
            if (text_[j] == '>') return j;
            // A second '<' ends the search, so in "<<b>" the first bracket is text and the second
            // opens bold.
            if (text_[j] == '<' || text_[j] == '\n') return std::string_view::npos;
        }
        return std::string_view::npos;
    }

    std::size_t literalUntilNoparseEnd(std::size_t from) {
        const std::size_t end = text_.find("</noparse>", from);
        // Without a closing tag the rest of the text is literal.
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        std::size_t i = from;
        while (i < stop) i += addChar(i);
        noparse_ = false;
        // Skips the closing tag itself, which is 10 characters long.
        return end == std::string_view::npos ? stop : end + 10;
    }

    std::size_t addChar(std::size_t at) {
        // Carriage returns are consumed without output, so "\r\n" makes a single line break.
        if (text_[at] == '\r') return 1;
        // A sequence cut off by the end of the text takes only the bytes that remain.
        const std::size_t n = std::min<std::size_t>(
            utf8Length(static_cast<unsigned char>(text_[at])), text_.size() - at);
        RichText::Char c;
        c.utf8 = std::string(text_.substr(at, n));
        c.lineBreak = text_[at] == '\n';
        c.wide = isWide(decode(c.utf8));
        push(std::move(c));
        return n;
    }

    void push(RichText::Char c) {
        c.bold = style_.bold > 0;
        c.italic = style_.italic > 0;
        c.underline = style_.underline > 0;
        c.strike = style_.strike > 0;
        if (!style_.colors.empty()) c.color = style_.colors.back();
        if (!style_.sizes.empty()) std::tie(c.sizeScale, c.sizePixels) = style_.sizes.back();
        // Line breaks belong to no link, so they are missing from its text and charCount; a link
        // across two lines spans more entries than charCount says.
        c.link = c.lineBreak ? -1 : style_.link;
        if (c.link >= 0) {
            RichText::Link& link = out_.links[static_cast<std::size_t>(c.link)];
            // Set at the first linked character, not at the tag, because line breaks may come
            // between them.
            if (link.charCount == 0) link.firstChar = static_cast<int>(out_.chars.size());
            ++link.charCount;
            link.text += c.utf8;
        }
        out_.chars.push_back(std::move(c));
    }

    // Applies a tag; false when it is not one (the '<' is then plain text).
    bool applyTag(std::string_view body) {
        if (body.empty()) return false;
        // A bare colour such as "<#ff0000>" works like a color tag and is closed by the same
        // closing tag.
        if (body.front() == '#') return openColor(body);
        const bool closing = body.front() == '/';
        if (closing) body.remove_prefix(1);
        const std::size_t eq = body.find('=');
        // The name ends at the first '=' or space. When neither occurs, both searches give npos
        // and the whole body is the name.
        const std::string name = lower(body.substr(0, std::min(eq, body.find(' '))));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : unquote(body.substr(eq + 1));
        // Keeps text such as "<3>" or "<=>" from being taken for a tag.
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
        return closing ? closeTag(name) : openTag(name, value);
    }

    bool openColor(std::string_view value) {
        auto color = RichText::ParseColor(value);
        if (!color) return false;
        style_.colors.push_back(*color);
        return true;
    }

    bool openTag(const std::string& name, std::string_view value) {
        if (name == "b") return ++style_.bold, true;
        if (name == "i") return ++style_.italic, true;
        if (name == "u") return ++style_.underline, true;
        if (name == "s") return ++style_.strike, true;
        if (name == "color") return openColor(value);
        if (name == "size") return openSize(value);
        // Goes through push like a typed newline, so Strip() also yields "\n" for it.
        if (name == "br") {
            RichText::Char c;
            c.utf8 = "\n";
            c.lineBreak = true;
            push(std::move(c));
            return true;
        }
        if (name == "link") {
            // The zero charCount tells push that this link has no first character yet. The
            // position stored here stands if the link stays empty.
            out_.links.push_back({std::string(value), {}, static_cast<int>(out_.chars.size()), 0});
            style_.link = static_cast<int>(out_.links.size()) - 1;
            return true;
        }
        if (name == "noparse") return noparse_ = true, true;
        // An unknown name returns false, which leaves the tag visible in the text.
        return isIgnored(name);
    }

    bool openSize(std::string_view value) {
        if (value.empty()) return false;
        const bool percent = value.back() == '%';
        if (percent) value.remove_suffix(1);
        if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
            // The entry is needed even though it changes no size: the closing tag pops it instead
            // of an enclosing size.
            style_.sizes.emplace_back(1.0f, 0.0f);  // relative sizes: drawn at the base size
            return true;
        }
        float v = 0.0f;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc{} || v < 0.0f) return false;
        // "150%" is stored as (1.5, 0) and "24" as (1, 24); zero pixels means no absolute size.
        style_.sizes.emplace_back(percent ? v / 100.0f : 1.0f, percent ? 0.0f : v);
        return true;
    }

    bool closeTag(const std::string& name) {
        // Stops at zero, so a surplus closing tag does not cancel a later opening one. Such tags
        // still return true and vanish from the text.
        auto dec = [](int& n) { n = std::max(0, n - 1); };
        if (name == "b") return dec(style_.bold), true;
        if (name == "i") return dec(style_.italic), true;
        if (name == "u") return dec(style_.underline), true;
        if (name == "s") return dec(style_.strike), true;
        if (name == "color") return popBack(style_.colors), true;
        if (name == "size") return popBack(style_.sizes), true;
        // Ends linking altogether; a link opened before the current one is not resumed.
        if (name == "link") return style_.link = -1, true;
        return isIgnored(name);
    }

    template <typename V>
    static void popBack(V& v) {
        if (!v.empty()) v.pop_back();
    }

    static bool isIgnored(const std::string& name) {
        return std::find(kIgnoredTags.begin(), kIgnoredTags.end(), name) != kIgnoredTags.end();
    }

    std::string_view text_;
    RichText::Parsed out_;
    Style style_;
    // Raised by openTag, read by run() straight after the tag, and lowered once the literal
    // stretch is consumed.
    bool noparse_ = false;
};

}  // namespace

RichText::Parsed RichText::Parse(std::string_view text) {
    return Parser(text).run();
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Tags that the parser refused are characters too, so they remain in the result.
    for (const Char& c : Parse(text).chars) out += c.utf8;
    return out;
}

std::vector<std::string> RichText::LinkIds(std::string_view text) {
    std::vector<std::string> ids;
    // Ids come in opening order; repeated ids and links without text are included.
    for (Link& l : Parse(text).links) ids.push_back(std::move(l.id));
    return ids;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (!hexDigits(hex)) return std::nullopt;
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            // Doubles each digit, so "#f80" becomes "#ff8800". The new length is 6 or 8, so the
            // call recurses only once.
            for (char c : hex) wide += std::string(2, c);
            return ParseColor("#" + wide);
        }
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        Color c{hexByte(hex.substr(0, 2)), hexByte(hex.substr(2, 2)), hexByte(hex.substr(4, 2)),
                1.0f};
        if (hex.size() == 8) c.a = hexByte(hex.substr(6, 2));
        return c;
    }
    static const std::array<std::pair<const char*, Color>, 8> named = {{
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.627f, 0.125f, 0.941f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    }};
    // Names match in any letter case, as the table is all lower case.
    const std::string name = lower(value);
    for (const auto& [n, c] : named)
        if (name == n) return c;
    return std::nullopt;
}

}  // namespace engine
