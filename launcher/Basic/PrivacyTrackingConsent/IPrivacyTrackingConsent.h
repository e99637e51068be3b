#pragma once
// The consent decision as the settings controls see it.
#include "engine/core/Task.h"
#include "launcher/Basic/Event/Event.h"

namespace KV::KVL {

class IPrivacyTrackingConsent {
  public:
    virtual ~IPrivacyTrackingConsent() = default;
    virtual KV::Event<>& OnOptInEvent() = 0;
    virtual KV::Event<>& OnOptOutEvent() = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual engine::Task<void> LazyInitialize() = 0;
};

}  // namespace KV::KVL
