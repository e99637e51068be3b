#pragma once
// Reads a JSON document from outside the program. The JSON library stops at a
// NUL byte as if the input ended there, so "{}\0anything" would read as "{}";
// a raw NUL is never valid JSON, and a text holding one is refused here.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

class StrictJson {
  public:
    // The document, or a discarded value when the text is not one whole JSON document.
    [[nodiscard]] static nlohmann::json parse(std::string_view text);
};

}  // namespace engine
