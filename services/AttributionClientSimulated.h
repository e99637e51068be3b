#pragma once
// One simulated attribution client. It records every instruction so a test can
// read the state the game left it in. Reading the consent string, it allows
// tracking when the string is a TCF version 2 consent string whose purpose 1
// ("store and/or access information on a device") has consent.
#include <memory>
#include <optional>
#include <string_view>

#include "services/AttributionClient.h"

namespace services {

class AttributionClientSimulated : public AttributionClient {
  public:
    void optIn() override;
    void optOut() override;
    bool optInOutUsingCmp() override;
    void setAppStoreType(AppStoreType type) override { appStoreType_ = type; }
    void connect() override { ++connects_; }
    void subscribeAdMediationImpressions() override;

    // Whether the TCF consent string tc gives consent to purpose 1.
    [[nodiscard]] static bool cmpAllowsTracking(std::string_view tc);

    // ---- what a test can observe -----------------------------------------------------
    // The last opt-in (true) or opt-out (false); empty before either.
    [[nodiscard]] std::optional<bool> optedIn() const { return optedIn_; }
    [[nodiscard]] int optCalls() const { return optCalls_; }
    [[nodiscard]] int cmpReads() const { return cmpReads_; }
    [[nodiscard]] AppStoreType appStoreType() const { return appStoreType_; }
    [[nodiscard]] int connects() const { return connects_; }
    [[nodiscard]] bool subscribedToImpressions() const { return subscribed_; }
    [[nodiscard]] int impressions() const { return revenue_->impressions; }
    [[nodiscard]] double attributedRevenue() const { return revenue_->total; }

  private:
    std::optional<bool> optedIn_;
    int optCalls_ = 0;
    int cmpReads_ = 0;
    AppStoreType appStoreType_ = AppStoreType::Unspecified;
    int connects_ = 0;
    struct Revenue {
        int impressions = 0;
        double total = 0.0;
    };
    bool subscribed_ = false;
    // Shared with the impression listener, which outlives this client harmlessly.
    std::shared_ptr<Revenue> revenue_ = std::make_shared<Revenue>();
};

}  // namespace services
