#pragma once
// Turns the texts of the data tables into numbers. Every cell stays text until
// it is read, so a later download can refill a table without any other change.
#include <optional>
#include <string_view>

namespace game {

class CellParser {
  public:
    // A decimal integer with optional sign, surrounded by optional blanks.
    [[nodiscard]] static std::optional<int> toInt(std::string_view text);
    // A finite decimal number ("0.15", "2", "-1", "1e2"), blanks allowed around it.
    [[nodiscard]] static std::optional<float> toFloat(std::string_view text);
    // Element `index` of a comma-separated list; the whole text is element 0 of itself.
    [[nodiscard]] static std::optional<std::string_view> listElement(std::string_view text,
                                                                     int index);
    [[nodiscard]] static std::string_view trim(std::string_view text);
};

}  // namespace game
