/*
 * Strips white space from UTF-8 text one character at a time, with helpers that return the byte
 * length of the space found at either end.
 */
#include "launcher/Basic/Text/Whitespace.h"

#include <array>

namespace KV {
namespace {

// U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> kUnicodeSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// Compares plain characters, so the bytes of multi-byte characters, negative where char is signed,
// simply do not match.
bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::size_t Whitespace::LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (isAsciiSpace(text.front())) return 1;
    for (std::string_view space : kUnicodeSpaces)
        if (text.starts_with(space)) return space.size();
    return 0;
}

std::size_t Whitespace::TrailingSpace(std::string_view text) {
    if (text.empty()) return 0;
    if (isAsciiSpace(text.back())) return 1;
    for (std::string_view space : kUnicodeSpaces)
        if (text.ends_with(space)) return space.size();
    return 0;
}

// The result points into the caller's text, which must outlive it. An ideographic space followed
// by " a " loses 3 bytes, then 1, in front and 1 behind, leaving "a".
std::string_view Whitespace::Trim(std::string_view text) {
    while (std::size_t n = LeadingSpace(text)) text.remove_prefix(n);
    while (std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
    return text;
}

}  // namespace KV
