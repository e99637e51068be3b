#pragma once
// The developer's name, tracking-server host and policy pages, and how they are
// filled into the consent texts. Deployment values come from settings:
//   "consent.developer.name", "consent.developer.domain",
//   "consent.developer.privacy_policy_url", "consent.developer.terms_of_service_url",
//   "consent.tracking.scheme" (default "https"; a test may speak http to loopback).
#include <string>
#include <string_view>

namespace KV::PTT {

class PrivacyTrackingDeveloperInfo {
  public:
    static constexpr std::string_view NameSpecifier = "%D_NAME%";
    static constexpr std::string_view PrivacyPolicyUrlSpecifier = "%P_LINK%";
    static constexpr std::string_view TermsOfServiceUrlSpecifier = "%T_LINK%";
    static constexpr std::string_view DeveloperLinksFormat =
        "<line-height=110%><b>%D_NAME%</b><size=80%>\n"
        "<link=%T_LINK%><#0000FF><u>Terms of Service</u></link>\n"
        "<link=%P_LINK%><#0000FF><u>Privacy Policy</u></link><#000>";
    static constexpr std::string_view TrackingPath = "/apps/tracking/";

    PrivacyTrackingDeveloperInfo() = default;
    PrivacyTrackingDeveloperInfo(std::string name, std::string domain, std::string privacyPolicyUrl,
                                 std::string termsOfServiceUrl, std::string scheme = "https");
    [[nodiscard]] static PrivacyTrackingDeveloperInfo FromSettings();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Domain() const { return _domain; }
    [[nodiscard]] const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    [[nodiscard]] const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

    // The tracking request's address; "nocache" is the millisecond part of the local time.
    [[nodiscard]] std::string TrackingUrl() const;
    [[nodiscard]] std::string TrackingUrl(int millisecond) const;
    [[nodiscard]] std::string DebugTrackingUrl() const;

    [[nodiscard]] std::string ApplyDeveloperInfoToDialogFormatText(std::string_view format) const;
    [[nodiscard]] std::string GetDeveloperLinksText() const;

  private:
    std::string _name;
    std::string _domain;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
    std::string _scheme = "https";
};

}  // namespace KV::PTT
