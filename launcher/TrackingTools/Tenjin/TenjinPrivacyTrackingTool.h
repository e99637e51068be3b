#pragma once
// The attribution service: opts in or out, then connects and attributes advert revenue.
#include <string>

#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::PTT {

class TenjinPrivacyTrackingTool : public IPrivacyTrackingTool {
  public:
    TenjinPrivacyTrackingTool();
    engine::Task<void> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

    void Connect();
    // Nothing to register on this platform.
    void RegisterAppForAdNetworkAttribution() {}

    // The attribution key (setting "attribution.api_key"; secret).
    const std::string ApiKey;
};

}  // namespace KV::PTT
