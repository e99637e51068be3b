#pragma once
// One row of the settings table: its key, the type its value must have, the
// default, whether it is secret (never printed or logged), and one line of help.
#include <string_view>

namespace engine {

struct SettingSpec {
    enum class Type { Text, Int, Float, Bool };

    std::string_view key;
    Type type = Type::Text;
    std::string_view defaultValue;
    bool secret = false;
    std::string_view help;

    // True when `value` reads as this row's type.
    [[nodiscard]] bool accepts(std::string_view value) const;
    [[nodiscard]] static std::string_view typeName(Type type);
};

}  // namespace engine
