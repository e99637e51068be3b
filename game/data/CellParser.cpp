/*
 * Reads table cells strictly: a number must fill the whole trimmed text, otherwise the result is
 * nullopt and not a partial value. The views returned by the trimming and list functions point
 * into the caller's text, so that text must outlive them.
 */
#include "game/data/CellParser.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// from_chars takes no leading '+'; a sign followed by another sign is refused.
std::string_view dropPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}
}  // namespace

std::string_view CellParser::trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> CellParser::toInt(std::string_view text) {
    text = dropPlus(trim(text));
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Trailing text is refused as well as errors: "12a" stops at the 'a', and a value too large
    // for int sets ec.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> CellParser::toFloat(std::string_view text) {
    text = dropPlus(trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string_view> CellParser::listElement(std::string_view text, int index) {
    if (index < 0) return std::nullopt;
    for (int i = 0;; ++i) {
        std::size_t comma = text.find(',');
        // For "a,b,c" and index 1, the first pass cuts the text to "b,c" and the second returns
        // "b". With no comma left, substr takes the whole rest.
        if (i == index) return text.substr(0, comma);
        if (comma == std::string_view::npos) return std::nullopt;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace game
