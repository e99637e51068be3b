/*
 * Runs the consent steps one after another and calls the completion callback also when a step has
 * thrown. The callback form of Initialize starts RunToCompletion without waiting; that awaits the
 * sequence and, after a failure, ApplyStoredApproval. A consent-management decision is stored in
 * PrivacyTrackingConsentPrefs before the consent object is initialised. A listener added on the
 * way applies later decisions to both the stored approval and the tools.
 */
#include "launcher/Basic/Launcher/Launcher.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "launcher/Basic/AttRequiredChecker/AttRequiredChecker.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"
#include "launcher/Basic/UrlParameterHandler/UrlParameterHandler.h"

namespace KV::KVL {

using CMP::CmpStatus;
using PTT::PrivacyTrackingConsentPrefs;

Launcher::Launcher(std::shared_ptr<ATT::IAtt> att,
                   std::shared_ptr<PrivacyTrackingConsent> privacyTrackingConsent,
                   std::shared_ptr<CMP::ICmpService> cmpService)
    : _att(std::move(att)),
      _privacyTrackingConsent(std::move(privacyTrackingConsent)),
      _cmpService(std::move(cmpService)) {}

// Needs a launcher owned by a shared_ptr, because shared_from_this is called here; the running
// sequence then keeps it alive.
void Launcher::Initialize(std::function<void()> onCompleted) {
    InstantiateUrlParameterHandler();
    RunToCompletion(shared_from_this(), std::move(onCompleted)).Forget();
}

engine::Task<void> Launcher::RunToCompletion(std::shared_ptr<Launcher> self,
                                             std::function<void()> onCompleted) {
    // C++ forbids co_await inside a catch handler, so the handlers only note the failure and the
    // fallback is awaited after the try block.
    std::optional<std::string> failure;
    try {
        co_await self->Initialize();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (failure) {
        engine::Debug::LogError("#KVL: consent start-up failed: " + *failure);
        co_await self->ApplyStoredApproval();
    }
    // Reached after success and after the fallback alike; an empty callback is allowed.
    if (onCompleted) onCompleted();
}

// After a failed step the tools get the stored approval: through Init when
// they have not been started yet, else switched.
engine::Task<void> Launcher::ApplyStoredApproval() {
    auto self = shared_from_this();
    const bool approved = PrivacyTrackingConsentPrefs::TrackingApproved();
    PrivacyTrackingConsent& consent = *self->_privacyTrackingConsent;
    if (consent.ToolsInitialized()) {
        if (approved)
            consent.OptIn();
        else
            consent.OptOut();
        co_return;
    }
    // A failure here is logged and goes no further, so RunToCompletion still gets to onCompleted.
    std::optional<std::string> failure;
    try {
        co_await consent.InitializeTools(approved);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (failure) engine::Debug::LogError("#KVL: tracking tools failed: " + *failure);
}

engine::Task<void> Launcher::Initialize() {
    auto self = shared_from_this();
    // Turns true when the permission prompt has run or a consent string applies. With neither,
    // consent->Initialize receives false.
    bool hasConsentDefaultValue = false;
    if (ATT::AttRequiredChecker::AttRequired()) {
        // Having shown the prompt sets the flag; the answer it returns is not read here.
        co_await self->_att->ShowAtt();
        hasConsentDefaultValue = true;
    }
    const CmpStatus status = co_await self->_cmpService->Initialize();
    // For example, Consent sets the flag, stores the approval and calls
    // ActivateConsentDialogShown, and Rejection does the same with a disapproval. OutOfScope skips
    // the block and leaves the stored values as they are.
    if (status != CmpStatus::OutOfScope) {
        hasConsentDefaultValue = true;
        if (status == CmpStatus::Consent)
            PrivacyTrackingConsentPrefs::ApproveTracking();
        else
            PrivacyTrackingConsentPrefs::DisapproveTracking();
        PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
    }
    // The listener holds the consent object, not the launcher: it outlives the launcher scene.
    std::shared_ptr<PrivacyTrackingConsent> consent = self->_privacyTrackingConsent;
    // Added before the consent object is initialised, so a decision reported during that wait is
    // not missed. The id is not kept: the listener stays for as long as the service's event does.
    self->_cmpService->OnShowedForExistingUserEvent().Add(
        [consent](CmpStatus cmpStatus) { ApplyCmpStatus(*consent, cmpStatus); });
    co_await consent->Initialize(hasConsentDefaultValue, true);
}

void Launcher::InstantiateUrlParameterHandler() {
    engine::GameObject* handler = engine::GameObject::Create("UrlParameterHandler");
    // Called directly, so the check is made before the consent sequence starts.
    handler->AddComponent<PTT::UrlParameterHandler>()->CheckUrlParameter();
}

// Has the same effect as the listener added in Initialize, for callers that hold the launcher.
void Launcher::OnCmpShowedForExistingUser(CmpStatus cmpStatus) {
    ApplyCmpStatus(*_privacyTrackingConsent, cmpStatus);
}

// Stores the decision first, then switches the tools. OutOfScope changes neither, so the earlier
// decision stays in force.
void Launcher::ApplyCmpStatus(PrivacyTrackingConsent& consent, CmpStatus cmpStatus) {
    switch (cmpStatus) {
        case CmpStatus::Rejection:
            PrivacyTrackingConsentPrefs::DisapproveTracking();
            consent.OptOut();
            break;
        case CmpStatus::Consent:
            PrivacyTrackingConsentPrefs::ApproveTracking();
            consent.OptIn();
            break;
        case CmpStatus::OutOfScope:
            break;
    }
}

}  // namespace KV::KVL
