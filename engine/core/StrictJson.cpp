/*
 * Turns text into a JSON value; a NUL byte or a syntax error gives a discarded value, not an
 * exception.
 */
#include "engine/core/StrictJson.h"

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json StrictJson::parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
