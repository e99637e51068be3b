#pragma once
// The consent-management status from the consent string, read through the
// attribution service (which also takes its own opt-in or opt-out from it).
#include <string>

#include "launcher/Basic/CmpInterface/ICmpStatusChecker.h"

namespace KV::CMP {

class TenjinCmpStatusChecker : public ICmpStatusChecker {
  public:
    TenjinCmpStatusChecker();
    CmpStatus GetStatus() override;

    // The attribution key (setting "attribution.api_key").
    const std::string ApiKey;
};

}  // namespace KV::CMP
