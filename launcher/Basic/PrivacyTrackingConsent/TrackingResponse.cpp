/*
 * Parses the body as a JSON object, then copies five named fields one after another through a
 * shared reader. The first refusal ends the parse with no result, and the reason goes to the
 * caller's error pointer if there is one.
 */
#include "launcher/Basic/PrivacyTrackingConsent/TrackingResponse.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "launcher/Basic/Text/Whitespace.h"

namespace KV::KVL {
namespace {

// False means a value of the wrong type. An absent or null field succeeds and leaves out
// untouched, here the empty string of a fresh response: a message of null reads as no message, a
// message of 5 is refused.
bool readText(const nlohmann::json& object, const char* name, std::string& out,
              std::string* error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        if (error) *error = std::string("field \"") + name + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

bool TrackingResponse::HasMessage() const {
    return !Whitespace::IsBlank(message);
}

std::optional<TrackingResponse> TrackingResponse::FromJson(std::string_view body,
                                                           std::string* error) {
    engine::JsonText::Result read = engine::JsonText::parseObject(body);
    if (!read.ok()) {
        if (error) *error = std::string(engine::JsonText::describe(read.refusal));
        return std::nullopt;
    }
    const nlohmann::json& document = read.doc;
    TrackingResponse response;
    if (!readText(document, "country_code", response.country_code, error) ||
        !readText(document, "state_name", response.state_name, error) ||
        !readText(document, "city_name", response.city_name, error) ||
        !readText(document, "postal_code", response.postal_code, error) ||
        !readText(document, "message", response.message, error))
        return std::nullopt;
    return response;
}

}  // namespace KV::KVL
