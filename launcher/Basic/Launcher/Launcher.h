#pragma once
// The start-up consent sequence: launch-link override, tracking-permission
// prompt where required, consent-management prompt, the consent decision, and
// every tracking tool initialised with it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "launcher/Basic/AttInterface/IAtt.h"
#include "launcher/Basic/CmpInterface/ICmpService.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingConsent.h"

namespace KV::KVL {

class Launcher : public std::enable_shared_from_this<Launcher> {
  public:
    Launcher(std::shared_ptr<ATT::IAtt> att,
             std::shared_ptr<PrivacyTrackingConsent> privacyTrackingConsent,
             std::shared_ptr<CMP::ICmpService> cmpService);

    // Fire and forget: the link handler, the sequence to its end, then onCompleted.
    // A sequence that fails still ends in onCompleted, with the stored approval
    // applied to the tools (approved when nothing is stored).
    void Initialize(std::function<void()> onCompleted);
    // The consent sequence.
    engine::Task<void> Initialize();

    void InstantiateUrlParameterHandler();
    void OnCmpShowedForExistingUser(CMP::CmpStatus cmpStatus);

  private:
    static engine::Task<void> RunToCompletion(std::shared_ptr<Launcher> self,
                                              std::function<void()> onCompleted);
    engine::Task<void> ApplyStoredApproval();
    static void ApplyCmpStatus(PrivacyTrackingConsent& consent, CMP::CmpStatus cmpStatus);

    std::shared_ptr<ATT::IAtt> _att;
    std::shared_ptr<PrivacyTrackingConsent> _privacyTrackingConsent;
    std::shared_ptr<CMP::ICmpService> _cmpService;
};

}  // namespace KV::KVL
