#pragma once
// White space as the consent package's texts count it: ASCII white space and
// the Unicode space characters (such as the ideographic space), in UTF-8.
#include <string_view>

namespace KV {

class Whitespace {
  public:
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    [[nodiscard]] static bool IsBlank(std::string_view text) { return Trim(text).empty(); }

  private:
    // Length of the white-space character at the start of text, 0 if none.
    [[nodiscard]] static std::size_t LeadingSpace(std::string_view text);
    [[nodiscard]] static std::size_t TrailingSpace(std::string_view text);
};

}  // namespace KV
