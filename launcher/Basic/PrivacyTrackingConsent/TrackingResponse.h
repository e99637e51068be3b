#pragma once
// The tracking server's answer: a JSON object of text fields, of which only the
// message matters (the consent dialog's text; absent or blank: no dialog).
#include <optional>
#include <string>
#include <string_view>

namespace KV::KVL {

struct TrackingResponse {
    std::string country_code;
    std::string state_name;
    std::string city_name;
    std::string postal_code;
    std::string message;

    // A message that is not blank.
    [[nodiscard]] bool HasMessage() const;

    // Reads body as the expected object: a JSON object whose known fields are
    // texts (or null, read as absent). Anything else is refused with a reason.
    [[nodiscard]] static std::optional<TrackingResponse> FromJson(std::string_view body,
                                                                  std::string* error = nullptr);
};

}  // namespace KV::KVL
