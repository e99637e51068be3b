/*
 * Awaits the prompt first and reads the status checker only afterwards, so the status follows the
 * player's answer. Initialize gives the status to its caller, while ShowForExistingUser returns
 * nothing and reports through the event. Both coroutines hold a shared_ptr to the service while
 * suspended.
 */
#include "launcher/Basic/CmpService/CmpService.h"

#include <string>

#include "engine/core/Debug.h"

namespace KV::CMP {

CmpService::CmpService(std::shared_ptr<ICmp> cmp, std::shared_ptr<ICmpStatusChecker> statusChecker)
    : _cmp(std::move(cmp)), _statusChecker(std::move(statusChecker)) {}

std::shared_ptr<CmpService> CmpService::Create(std::shared_ptr<ICmp> cmp,
                                               std::shared_ptr<ICmpStatusChecker> statusChecker) {
    // The constructor is private, so make_shared cannot reach it; shared ownership is required
    // because shared_from_this is used later.
    std::shared_ptr<CmpService> service(new CmpService(std::move(cmp), std::move(statusChecker)));
    Controller = service;
    return service;
}

engine::Task<CmpStatus> CmpService::Initialize() {
    auto self = shared_from_this();  // the sequence may outlive its caller
    co_await self->_cmp->ShowCmp();
    co_return self->_statusChecker->GetStatus();
}

void CmpService::ShowForExistingUser() {
    ShowAgainAndReport(shared_from_this()).Forget();
}

// Nobody awaits this task, so a failed prompt or status read is logged here and raises no event.
engine::Task<void> CmpService::ShowAgainAndReport(std::shared_ptr<CmpService> self) {
    try {
        co_await self->_cmp->ShowForExistingUser();
        self->_onShowedForExistingUserEvent.Invoke(self->_statusChecker->GetStatus());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("#KVL: CMP reopen failed: ") + e.what());
    }
}

}  // namespace KV::CMP
