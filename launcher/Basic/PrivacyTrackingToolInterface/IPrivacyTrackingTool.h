#pragma once
// One outside tracking or advertising service adapted to the consent decision:
// started once with it, switched later (at once, without re-initialising).
#include "engine/core/Task.h"

namespace KV::PTT {

class IPrivacyTrackingTool {
  public:
    virtual ~IPrivacyTrackingTool() = default;
    virtual engine::Task<void> Init(bool isOptIn) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace KV::PTT
