#pragma once
// JSON text in and out of the program, safe against any input. Writing replaces
// bytes that are not UTF-8 instead of throwing (the texts come from packages,
// links and saves). Reading refuses a text over the size limit or nested deeper
// than any document of ours before the parser sees it, and never throws: the
// parser recurses once per level, so depth alone could exhaust the stack.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
  public:
    enum class Refusal { None, TooLarge, TooDeep, NotJson, NotObject };

    struct Result {
        nlohmann::json doc;  // an object when refusal is None
        Refusal refusal = Refusal::None;
        [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
    };

    // Our documents are a few levels deep (package: document, sheet, row); this leaves room.
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kDefaultMaxBytes = 8u * 1024u * 1024u;

    // One line of JSON; invalid UTF-8 becomes U+FFFD.
    [[nodiscard]] static std::string dump(const nlohmann::json& value, int indent = -1);

    // A JSON object from outside input, or the reason it was refused.
    [[nodiscard]] static Result parseObject(std::string_view text,
                                            std::size_t maxBytes = kDefaultMaxBytes);
    // True when no array or object opens deeper than maxDepth; texts (with their
    // escapes) are skipped.
    [[nodiscard]] static bool nestingWithin(std::string_view text, std::size_t maxDepth);
    [[nodiscard]] static std::string_view describe(Refusal refusal);

    // Reads at most maxBytes + 1 bytes of a file, so an endless or huge file is refused
    // without being read; error says why nothing came back.
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path,
                                                             std::size_t maxBytes,
                                                             std::string& error);
};

}  // namespace engine
