/*
 * Tests whether a whole text parses as its settings row's type, and names that type for messages.
 * Nothing is stored or converted here: the parsed number is thrown away.
 */
#include "engine/platform/SettingSpec.h"

#include <charconv>
#include <string>

namespace engine {

bool SettingSpec::accepts(std::string_view value) const {
    switch (type) {
        case Type::Text:
            return true;
        case Type::Int: {
            long long out = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
            // The end check refuses trailing text: "12ab" parses as 12 but stops at the "a".
            return !value.empty() && ec == std::errc() && end == value.data() + value.size();
        }
        case Type::Float: {
            if (value.empty()) return false;
            try {
                // stod throws on text without a number and on one out of range. It skips leading
                // spaces, so " 1.5" passes, while "1.5 " fails with used at 3 of 4.
                std::size_t used = 0;
                (void)std::stod(std::string(value), &used);
                return used == value.size();
            } catch (...) {
                return false;
            }
        }
        case Type::Bool:
            for (std::string_view word : {"0", "1", "true", "false", "yes", "no", "on", "off"})
                if (value == word) return true;
            return false;
    }
    return false;
}

std::string_view SettingSpec::typeName(Type type) {
    switch (type) {
        case Type::Int:
            return "integer";
        case Type::Float:
            return "number";
        case Type::Bool:
            return "boolean";
        case Type::Text:
            break;
    }
    return "text";
}

}  // namespace engine
