/*
 * Assembles the consent object, the CmpService and the Launcher from the parts the derived class
 * supplies, then starts the sequence. That sequence may end after this component is destroyed, so
 * a shared flag decides whether OnInitialized is still called.
 */
#include "launcher/Basic/Launcher/LauncherBase.h"

#include "launcher/Basic/CmpService/CmpService.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingConsent.h"

namespace KV::KVL {

LauncherBase::~LauncherBase() {
    *_alive = false;
}

// Calls pure virtual getters, so the derived object must be fully constructed first.
void LauncherBase::Initialize() {
    Tools tools = GetPrivacyTrackingTools();
    Tools lazyTools = GetLazyPrivacyTrackingTools();
    auto consent = PrivacyTrackingConsent::Create(std::move(tools), std::move(lazyTools),
                                                  _developerInfo, _consentDialogPrefab);
    // Create also replaces CmpService::Controller, which is how the settings button reaches this
    // service.
    auto cmpService = CMP::CmpService::Create(GetCmp(), GetCmpStatusChecker());
    _launcher = std::make_shared<Launcher>(GetAtt(), std::move(consent), std::move(cmpService));
    // Guards the raw this captured below: an expired pointer and a false flag both mean the
    // component is gone.
    std::weak_ptr<bool> alive = _alive;
    _launcher->Initialize([this, alive] {
        if (auto a = alive.lock(); a && *a) OnInitialized();
    });
}

}  // namespace KV::KVL
