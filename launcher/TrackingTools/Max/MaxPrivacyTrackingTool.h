#pragma once
// The ad mediation service's privacy flags. Initialises the service when no
// one has yet, and completes once the decision is applied.
#include <string>

#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace services {
class AdMediation;
}

namespace KV::PTT {

class MaxPrivacyTrackingTool : public IPrivacyTrackingTool {
  public:
    static constexpr float PollIntervalSec = 0.1f;

    MaxPrivacyTrackingTool();
    engine::Task<void> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

    // The SDK key (setting "ads.sdk_key"; secret).
    const std::string SdkKey;

  private:
    void Opt(bool isOptIn);
    static void ApplyTo(services::AdMediation& sdk, bool isOptIn);
};

}  // namespace KV::PTT
