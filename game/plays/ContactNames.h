#pragma once
// Names of the objects a tool touches: "Acne3" is pimple 3, "objectOn5" lash place 5.
#include <string_view>

namespace game {

class ContactNames {
  public:
    // The digit after prefix when name is prefix followed by one digit below count, else -1.
    [[nodiscard]] static int indexAfter(std::string_view name, std::string_view prefix, int count) {
        if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
        const int digit = name.back() - '0';
        return digit >= 0 && digit < count ? digit : -1;
    }
};

}  // namespace game
