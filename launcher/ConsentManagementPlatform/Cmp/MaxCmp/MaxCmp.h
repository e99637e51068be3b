#pragma once
// The ad mediation SDK's consent flow as the consent-management prompt: it runs
// while the SDK initialises, and can be reopened for an existing player.
#include <string>

#include "launcher/Basic/CmpInterface/ICmp.h"

namespace KV::CMP {

class MaxCmp : public ICmp {
  public:
    static constexpr float PollIntervalSec = 0.1f;

    MaxCmp();
    engine::Task<void> ShowCmp() override;
    engine::Task<void> ShowForExistingUser() override;

    // The SDK key (setting "ads.sdk_key"; secret).
    const std::string SdkKey;
};

}  // namespace KV::CMP
