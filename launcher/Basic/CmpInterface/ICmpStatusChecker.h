#pragma once
// Where the consent-management status comes from.
#include "launcher/Basic/CmpInterface/CmpStatus.h"

namespace KV::CMP {

class ICmpStatusChecker {
  public:
    virtual ~ICmpStatusChecker() = default;
    virtual CmpStatus GetStatus() = 0;
};

}  // namespace KV::CMP
