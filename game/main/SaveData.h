#pragma once
// The saved fields of the main controller and their preference keys, in the
// order one save writes them. An array field stores one key per element,
// "name[i]". Load, save, the tests and the save benchmark all walk this one
// list, so the key set cannot drift between them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MainCode;

class SaveData {
  public:
    enum class Type { Int, Float, Text };
    struct Key {
        std::string name;
        Type type;
    };

    static constexpr std::string_view kCheckKey = "check";

    // Every key one save writes, in save order ("check" is not among them).
    [[nodiscard]] static const std::vector<Key>& keys();
    [[nodiscard]] static std::size_t keyCount() { return keys().size(); }

    // Writes every key from the fields (the caller owns the transaction).
    static void writeAll(MainCode& main);
    // Reads every key into the fields; absent keys read as 0, 0.0 or "".
    static void readAll(MainCode& main);
    // Sizes the saved arrays and gives every field its reset value.
    static void allocate(MainCode& main);
};

}  // namespace game
