#pragma once
// The social network's app events and its advertising network's data use. The
// decision is applied once the service has initialised, which may be after the
// launcher has moved on.
#include <memory>

#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::PTT {

class FacebookPrivacyTrackingTool
    : public IPrivacyTrackingTool,
      public std::enable_shared_from_this<FacebookPrivacyTrackingTool> {
  public:
    engine::Task<void> Init(bool isOptIn) override;
    void OptIn() override;
    void OptOut() override;

  private:
    void Opt(bool isOptIn);
};

}  // namespace KV::PTT
