/*
 * Builds the tracking request's address and fills the developer's values into texts with
 * placeholders. The dialog text and the links text go through the same substitution, so a
 * placeholder means the same in both.
 */
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingDeveloperInfo.h"

#include <chrono>

#include "engine/platform/Settings.h"

namespace KV::PTT {
namespace {

// Replaces each occurrence from left to right and goes on behind the inserted text, so a
// replacement that contains the placeholder cannot loop. The searched text must not be empty,
// because an empty one is found at every position and the loop would not end.
std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace

PrivacyTrackingDeveloperInfo::PrivacyTrackingDeveloperInfo(std::string name, std::string domain,
                                                           std::string privacyPolicyUrl,
                                                           std::string termsOfServiceUrl,
                                                           std::string scheme)
    : _name(std::move(name)),
      _domain(std::move(domain)),
      _privacyPolicyUrl(std::move(privacyPolicyUrl)),
      _termsOfServiceUrl(std::move(termsOfServiceUrl)),
      _scheme(std::move(scheme)) {}

PrivacyTrackingDeveloperInfo PrivacyTrackingDeveloperInfo::FromSettings() {
    using engine::Settings;
    return PrivacyTrackingDeveloperInfo(
        Settings::get("consent.developer.name", "Glowfix Games"),
        Settings::get("consent.developer.domain", "glowfix.invalid"),
        Settings::get("consent.developer.privacy_policy_url", "https://glowfix.invalid/privacy"),
        Settings::get("consent.developer.terms_of_service_url", "https://glowfix.invalid/terms"),
        Settings::get("consent.tracking.scheme", "https"));
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl() const {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // The remainder keeps the value within 0 to 999, which fits an int: a count of 12345678 ms
    // gives nocache=678.
    return TrackingUrl(static_cast<int>(duration_cast<milliseconds>(sinceEpoch).count() % 1000));
}

std::string PrivacyTrackingDeveloperInfo::TrackingUrl(int millisecond) const {
    return _scheme + "://" + _domain + std::string(TrackingPath) +
           "?nocache=" + std::to_string(millisecond);
}

std::string PrivacyTrackingDeveloperInfo::DebugTrackingUrl() const {
    // The "&" relies on TrackingUrl having already opened the query with "?nocache=".
    return TrackingUrl() + "&debug_area=FR";
}

std::string PrivacyTrackingDeveloperInfo::ApplyDeveloperInfoToDialogFormatText(
    std::string_view format) const {
    // The passes run one after another over the whole text, so the order matters: a name
    // containing %P_LINK% would have it filled in by the next pass.
    std::string text = replaceAll(std::string(format), NameSpecifier, _name);
    text = replaceAll(std::move(text), PrivacyPolicyUrlSpecifier, _privacyPolicyUrl);
    return replaceAll(std::move(text), TermsOfServiceUrlSpecifier, _termsOfServiceUrl);
}

std::string PrivacyTrackingDeveloperInfo::GetDeveloperLinksText() const {
    return ApplyDeveloperInfoToDialogFormatText(DeveloperLinksFormat);
}

}  // namespace KV::PTT
