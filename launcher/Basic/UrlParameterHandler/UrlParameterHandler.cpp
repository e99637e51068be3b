/*
 * Reads the launch link's parameters and turns an opt-out choice into a stored, settled decision.
 * Awake only keeps the object alive across scenes; the reading is done by CheckUrlParameter, on
 * return from a pause or when called directly. It writes preferences and does not switch running
 * tools, so it has to come before PrivacyTrackingConsent::Initialize to count for that start.
 */
#include "launcher/Basic/UrlParameterHandler/UrlParameterHandler.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/LaunchParameters.h"
#include "engine/scene/Object.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"
#include "launcher/Basic/Text/Whitespace.h"

namespace KV::PTT {
namespace {

// Gives at least one part, an empty one for empty text. The parts point into text and are valid
// only as long as it is.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // Without a further separator the length is larger than the rest, and substr cuts it to
        // the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void UrlParameterHandler::Awake() {
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void UrlParameterHandler::OnApplicationPause(bool paused) {
    if (!paused) CheckUrlParameter();
}

std::string UrlParameterHandler::GetUrlParameter() {
    return engine::LaunchParameters::GetUrlParameter();
}

std::map<std::string, std::string> UrlParameterHandler::ParseParameters(
    std::string_view parameters) {
    std::map<std::string, std::string> pairs;
    for (std::string_view piece : split(parameters, '&')) {
        const std::vector<std::string_view> parts = split(piece, '=');
        // "a=1&b&c=2=3&a=0" leaves only a=0, and "a=" is kept with an empty value.
        if (parts.size() == 2) pairs[std::string(parts[0])] = std::string(parts[1]);
    }
    return pairs;
}

void UrlParameterHandler::CheckUrlParameter() {
    const std::string parameters = GetUrlParameter();
    if (Whitespace::IsBlank(parameters)) return;
    engine::Debug::Log("#KVL: URLスキーム起動 : " + parameters);
    const auto pairs = ParseParameters(parameters);
    const auto optout = pairs.find(std::string(OptoutKey));
    if (optout == pairs.end()) return;
    // Only exactly "1" opts out; another value, even the empty one of "optout=", stores approval.
    if (optout->second == "1") {
        engine::Debug::Log("#KVL: Optout");
        PrivacyTrackingConsentPrefs::DisapproveTracking();
    } else {
        engine::Debug::Log("#KVL: Optin");
        PrivacyTrackingConsentPrefs::ApproveTracking();
    }
    PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
}

}  // namespace KV::PTT
