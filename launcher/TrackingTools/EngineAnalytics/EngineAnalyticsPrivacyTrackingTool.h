#pragma once
// The engine's analytics switches; applied only while its analytics is initialised.
#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::PTT {

class EngineAnalyticsPrivacyTrackingTool : public IPrivacyTrackingTool {
  public:
    engine::Task<void> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

  private:
    static void Apply(bool isOptIn);
};

}  // namespace KV::PTT
