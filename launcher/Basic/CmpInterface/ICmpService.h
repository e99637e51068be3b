#pragma once
// The consent-management prompt and its status source behind one service.
#include "engine/core/Task.h"
#include "launcher/Basic/CmpInterface/CmpServiceEvent.h"
#include "launcher/Basic/CmpInterface/CmpStatus.h"

namespace KV::CMP {

class ICmpService {
  public:
    virtual ~ICmpService() = default;
    virtual CmpServiceEvent& OnShowedForExistingUserEvent() = 0;
    virtual engine::Task<CmpStatus> Initialize() = 0;
    virtual void ShowForExistingUser() = 0;
};

}  // namespace KV::CMP
