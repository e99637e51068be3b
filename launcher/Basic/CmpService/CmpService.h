#pragma once
// Runs the consent-management prompt at start and reads its status; reopens it
// for an existing player and reports the new status. The most recently created
// service stays reachable as Controller for the settings button.
#include <memory>

#include "launcher/Basic/CmpInterface/ICmp.h"
#include "launcher/Basic/CmpInterface/ICmpService.h"
#include "launcher/Basic/CmpInterface/ICmpStatusChecker.h"

namespace KV::CMP {

class CmpService : public ICmpService, public std::enable_shared_from_this<CmpService> {
  public:
    static inline std::shared_ptr<ICmpService> Controller;

    // Creates the service and makes it the Controller.
    [[nodiscard]] static std::shared_ptr<CmpService> Create(
        std::shared_ptr<ICmp> cmp, std::shared_ptr<ICmpStatusChecker> statusChecker);

    CmpServiceEvent& OnShowedForExistingUserEvent() override {
        return _onShowedForExistingUserEvent;
    }
    engine::Task<CmpStatus> Initialize() override;
    void ShowForExistingUser() override;

  private:
    CmpService(std::shared_ptr<ICmp> cmp, std::shared_ptr<ICmpStatusChecker> statusChecker);
    static engine::Task<void> ShowAgainAndReport(std::shared_ptr<CmpService> self);

    std::shared_ptr<ICmp> _cmp;
    std::shared_ptr<ICmpStatusChecker> _statusChecker;
    CmpServiceEvent _onShowedForExistingUserEvent;
};

}  // namespace KV::CMP
