#pragma once
// The tracking-permission prompt shown by the ad mediation SDK while it
// initialises. The answer itself is not reported: the result is always false.
#include <string>

#include "launcher/Basic/AttInterface/IAtt.h"

namespace KV::ATT {

class MaxAtt : public IAtt {
  public:
    static constexpr float PollIntervalSec = 0.1f;

    MaxAtt();
    engine::Task<bool> ShowAtt() override;

    // The SDK key (setting "ads.sdk_key"; secret).
    const std::string SdkKey;
};

}  // namespace KV::ATT
