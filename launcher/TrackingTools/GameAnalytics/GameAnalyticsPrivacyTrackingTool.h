#pragma once
// The game analytics service's event submission; it is initialised after the decision.
#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::PTT {

class GameAnalyticsPrivacyTrackingTool : public IPrivacyTrackingTool {
  public:
    engine::Task<void> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;
};

}  // namespace KV::PTT
