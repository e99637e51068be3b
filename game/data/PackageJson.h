#pragma once
// Reads the data package's text into a JSON document without exceptions and
// without trusting its size or nesting: a body over the size limit or nested
// deeper than any package could be is refused before the parser sees it.
// Backslashes are removed first, as the package format requires (it carries no
// escape sequences), so an escaped quote breaks the parse. The limits are those
// of every reader of outside JSON (engine::JsonText).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/JsonText.h"

namespace game {

class PackageJson {
  public:
    using Refusal = engine::JsonText::Refusal;
    using Result = engine::JsonText::Result;

    static constexpr std::size_t kMaxDepth = engine::JsonText::kMaxDepth;
    static constexpr std::size_t kDefaultMaxBytes = engine::JsonText::kDefaultMaxBytes;
    // Setting that overrides kDefaultMaxBytes.
    static constexpr std::string_view kMaxBytesSetting = "data.max_bytes";

    [[nodiscard]] static Result read(std::string_view body, std::size_t maxBytes);
    [[nodiscard]] static Result read(std::string_view body) { return read(body, maxBytes()); }
    [[nodiscard]] static std::size_t maxBytes();

    [[nodiscard]] static std::string removeBackslashes(std::string_view text);
    [[nodiscard]] static std::string_view describe(Refusal refusal);
};

}  // namespace game
