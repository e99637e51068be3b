#pragma once
// One app's connection to the attribution service.

namespace services {

enum class AppStoreType { Unspecified, GooglePlay, Amazon, Other };

class AttributionClient {
  public:
    AttributionClient() = default;
    AttributionClient(const AttributionClient&) = delete;
    AttributionClient& operator=(const AttributionClient&) = delete;
    virtual ~AttributionClient() = default;

    virtual void optIn() = 0;
    virtual void optOut() = 0;
    // Opts in or out as the consent string in the device's consent store says;
    // returns whether it allows tracking.
    virtual bool optInOutUsingCmp() = 0;
    virtual void setAppStoreType(AppStoreType type) = 0;
    // Starts attribution for this app (a session).
    virtual void connect() = 0;
    // Attributes every advert impression the ad mediation service reports.
    virtual void subscribeAdMediationImpressions() = 0;
};

}  // namespace services
