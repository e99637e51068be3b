#pragma once
// Reads the data package's text into a JSON document without exceptions and
// without trusting its size or nesting: a body over the size limit or nested
// deeper than any package could be is refused before the parser sees it.
// Backslashes are removed first, as the package format requires (it carries no
// escape sequences), so an escaped quote breaks the parse.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

class PackageJson {
  public:
    enum class Refusal { None, TooLarge, TooDeep, NotJson, NotObject };

    struct Result {
        nlohmann::json doc;  // an object when refusal is None
        Refusal refusal = Refusal::None;
        [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
    };

    // A package is three levels deep (document, sheet, row); this leaves room and no more.
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kDefaultMaxBytes = 8u * 1024u * 1024u;
    // Setting that overrides kDefaultMaxBytes.
    static constexpr std::string_view kMaxBytesSetting = "data.max_bytes";

    [[nodiscard]] static Result read(std::string_view body, std::size_t maxBytes);
    [[nodiscard]] static Result read(std::string_view body) { return read(body, maxBytes()); }
    [[nodiscard]] static std::size_t maxBytes();

    [[nodiscard]] static std::string removeBackslashes(std::string_view text);
    // True when no array or object opens deeper than maxDepth (texts are skipped;
    // the text must hold no backslashes).
    [[nodiscard]] static bool nestingWithin(std::string_view text, std::size_t maxDepth);
    [[nodiscard]] static std::string_view describe(Refusal refusal);
};

}  // namespace game
