/*
 * Turns a stored or newly made consent decision into initialised tools. When the question is
 * marked as settled, Initialize takes the stored approval; otherwise DecideOnThisStart asks the
 * server and perhaps the player, and the result is stored before the tools start. The ordinary and
 * the lazy tools share InitAll, and OptIn and OptOut switch both lists. LazyInitialize reads its
 * decision from the preferences, so it belongs after Initialize: before a decision is stored, an
 * absent value counts as approved.
 */
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingConsent.h"

#include "engine/core/Debug.h"
#include "engine/platform/WebRequest.h"
#include "launcher/Basic/PrivacyTrackingConsent/TrackingResponse.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"

namespace KV::KVL {

using PTT::PrivacyTrackingConsentPrefs;

PrivacyTrackingConsent::PrivacyTrackingConsent(Tools privacyTrackingTools,
                                               Tools lazyPrivacyTrackingTools,
                                               PTT::PrivacyTrackingDeveloperInfo developerInfo,
                                               ConsentDialogPresenter::Prefab consentDialog)
    : _privacyTrackingTools(std::move(privacyTrackingTools)),
      _lazyPrivacyTrackingTools(std::move(lazyPrivacyTrackingTools)),
      _dialogPresenter(std::move(consentDialog)),
      _developerInfo(std::move(developerInfo)) {}

std::shared_ptr<PrivacyTrackingConsent> PrivacyTrackingConsent::Create(
    Tools privacyTrackingTools, Tools lazyPrivacyTrackingTools,
    PTT::PrivacyTrackingDeveloperInfo developerInfo, ConsentDialogPresenter::Prefab consentDialog) {
    std::shared_ptr<PrivacyTrackingConsent> consent(new PrivacyTrackingConsent(
        std::move(privacyTrackingTools), std::move(lazyPrivacyTrackingTools),
        std::move(developerInfo), std::move(consentDialog)));
    // Controller shares ownership, so the object stays alive until another Create or an assignment
    // replaces it, even if the caller drops the result.
    Controller = consent;
    return consent;
}

engine::Task<void> PrivacyTrackingConsent::Initialize(bool hasOptInDefaultValue,
                                                      bool optInDefaultValue) {
    // Holds the object across the waits below. shared_from_this needs an existing shared_ptr
    // owner, which Create supplies.
    auto self = shared_from_this();
    bool optIn = false;
    if (PrivacyTrackingConsentPrefs::ConsentDialogShown()) {
        optIn = PrivacyTrackingConsentPrefs::TrackingApproved();
    } else {
        optIn = co_await self->DecideOnThisStart(hasOptInDefaultValue, optInDefaultValue);
        // The approval is stored even while the question stays open. After a failed request or an
        // answer without a message the shown flag is still unset, so the next start asks the
        // server again.
        if (optIn)
            PrivacyTrackingConsentPrefs::ApproveTracking();
        else
            PrivacyTrackingConsentPrefs::DisapproveTracking();
    }
    co_await self->InitializeTools(optIn);
}

engine::Task<bool> PrivacyTrackingConsent::DecideOnThisStart(bool hasOptInDefaultValue,
                                                             bool optInDefaultValue) {
    auto self = shared_from_this();
    engine::WebRequest request = engine::WebRequest::Get(_developerInfo.TrackingUrl());
    request.setTimeout(TrackingRequestTimeOutSec);
    request.Send();
    const auto finished = [&request] { return request.isDone(); };
    co_await engine::PollUntil(finished, RequestPollIntervalSec);

    // No answer is not an error: the default applies for this start and the question is not marked
    // as settled.
    if (request.result() != engine::WebRequest::Result::Success) {
        engine::Debug::Log("#KVL: tracking request failed: " + request.error());
        co_return optInDefaultValue;
    }
    std::string reason;
    const std::optional<TrackingResponse> response =
        TrackingResponse::FromJson(request.text(), &reason);
    // The exception leaves Initialize before it stores a decision or starts a tool.
    if (!response) throw engine::TaskError("#KVL: tracking answer unreadable: " + reason);

    // The player is asked only if the launcher has no default. With hasOptInDefaultValue true and
    // optInDefaultValue false, a message opens no dialog and the result is false.
    if (!hasOptInDefaultValue && response->HasMessage()) {
        const std::string text =
            self->_developerInfo.ApplyDeveloperInfoToDialogFormatText(response->message);
        const std::string links = self->_developerInfo.GetDeveloperLinksText();
        const bool agree = co_await self->_dialogPresenter.ShowDialog(text, links);
        // Set after the answer, so an app closed while the dialog is open asks again on its next
        // start.
        PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
        co_return agree;
    }
    // A message with a default to apply counts as settled.
    if (response->HasMessage()) PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
    co_return optInDefaultValue;
}

engine::Task<void> PrivacyTrackingConsent::InitializeTools(bool isOptIn) {
    // Set before the Init calls, so true means that initialisation has begun, not that it has
    // finished or succeeded.
    _toolsInitialized = true;
    return InitAll(_privacyTrackingTools, isOptIn);
}

engine::Task<void> PrivacyTrackingConsent::LazyInitialize() {
    return InitAll(_lazyPrivacyTrackingTools, PrivacyTrackingConsentPrefs::TrackingApproved());
}

// Not a coroutine: the loop runs within the call and starts the tools in list order, without
// waiting for one before starting the next.
engine::Task<void> PrivacyTrackingConsent::InitAll(const Tools& tools, bool isOptIn) {
    std::vector<engine::Task<void>> inits;
    inits.reserve(tools.size());
    for (const auto& tool : tools) {
        try {
            inits.push_back(tool->Init(isOptIn));
        } catch (...) {  // a tool that fails before its task exists fails like one that fails later
            inits.push_back(engine::Task<void>::FromException(std::current_exception()));
        }
    }
    return engine::WhenAll(std::move(inits));
}

void PrivacyTrackingConsent::OptIn() {
    for (const auto& tool : _privacyTrackingTools) tool->OptIn();
    for (const auto& tool : _lazyPrivacyTrackingTools) tool->OptIn();
    // Invoked last, so listeners run after the tools in both lists have been switched.
    _onOptInEvent.Invoke();
}

void PrivacyTrackingConsent::OptOut() {
    for (const auto& tool : _privacyTrackingTools) tool->OptOut();
    for (const auto& tool : _lazyPrivacyTrackingTools) tool->OptOut();
    _onOptOutEvent.Invoke();
}

}  // namespace KV::KVL
