/*
 * Picks separators from a locale name and writes fixed-point amounts with them. device() chooses
 * the locale and passes it to forLocale, which reduces it to a lower-case language and region and
 * matches those against short lists. twoDecimals works in integers throughout, so no
 * floating-point rounding enters.
 */
#include "engine/platform/NumberFormat.h"

#include <cctype>
#include <cstdlib>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Two bytes in UTF-8, so a group separator must be a string, not a char.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// "de_CH.UTF-8" -> {"de", "ch"}; "pt-BR" -> {"pt", "br"}.
std::pair<std::string, std::string> languageAndRegion(std::string_view locale) {
    std::string lower;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::size_t cut = lower.find_first_of("_-");
    if (cut == std::string::npos) return {lower, ""};
    return {lower.substr(0, cut), lower.substr(cut + 1)};
}

bool oneOf(const std::string& value, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (value == item) return true;
    return false;
}

std::string environmentLocale() {
    // A variable set to an empty string is skipped like an unset one.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "en";
}

}  // namespace

NumberFormat NumberFormat::forLocale(std::string_view locale) {
    const auto [language, region] = languageAndRegion(locale);
    // Tested before the language, or de_CH would match "de" below.
    if (region == "ch" || region == "li") return {".", "'"};
    if (oneOf(language, {"de", "es", "it", "nl", "pt", "id", "tr", "da", "el", "ro", "hr", "sl"}))
        return {",", "."};
    if (oneOf(language, {"fr", "ru", "pl", "sv", "fi", "nb", "no", "cs", "sk", "uk", "hu", "bg"}))
        return {",", kNoBreakSpace};
    return {};
}

NumberFormat NumberFormat::device() {
    return forLocale(Settings::has("device.language") ? Settings::get("device.language")
                                                      : environmentLocale());
}

std::string NumberFormat::twoDecimals(long long hundredths) const {
    const std::string digits = std::to_string(hundredths / 100);
    std::string whole;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits left: 1234567 has 7, so marks go before indexes 1 and 4, giving
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) whole += group;
        whole += digits[i];
    }
    const long long cents = hundredths % 100;
    // Pads to two digits: 100005 leaves 5 and ends in "05".
    return whole + decimal + (cents < 10 ? "0" : "") + std::to_string(cents);
}

}  // namespace engine
