#pragma once
// Decides once per start whether the player has opted in to tracking (stored
// decision, else the tracking server and, where it sends a message, the
// consent dialog, else the launcher's default) and starts every tracking tool
// with it. The most recently created one stays reachable as Controller.
#include <memory>
#include <string>
#include <vector>

#include "launcher/Basic/IDialog/ConsentDialogPresenter.h"
#include "launcher/Basic/PrivacyTrackingConsent/IPrivacyTrackingConsent.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingDeveloperInfo.h"
#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::KVL {

class PrivacyTrackingConsent : public IPrivacyTrackingConsent,
                               public std::enable_shared_from_this<PrivacyTrackingConsent> {
  public:
    using Tools = std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>>;

    static constexpr int TrackingRequestTimeOutSec = 3;
    static constexpr float RequestPollIntervalSec = 0.1f;
    static inline std::shared_ptr<IPrivacyTrackingConsent> Controller;

    // Creates the consent object and makes it the Controller.
    [[nodiscard]] static std::shared_ptr<PrivacyTrackingConsent> Create(
        Tools privacyTrackingTools, Tools lazyPrivacyTrackingTools,
        PTT::PrivacyTrackingDeveloperInfo developerInfo,
        ConsentDialogPresenter::Prefab consentDialog);

    // The decision, ending with every tool initialised. Fails when the tracking
    // answer cannot be read, or when a tool's Init fails (after all have finished).
    engine::Task<void> Initialize(bool hasOptInDefaultValue, bool optInDefaultValue);
    engine::Task<void> LazyInitialize() override;
    // Inits every tool with isOptIn and waits for all.
    engine::Task<void> InitializeTools(bool isOptIn);
    // Whether the tools have been given a decision by Init already.
    [[nodiscard]] bool ToolsInitialized() const { return _toolsInitialized; }

    KV::Event<>& OnOptInEvent() override { return _onOptInEvent; }
    KV::Event<>& OnOptOutEvent() override { return _onOptOutEvent; }
    // Switch every tool; nothing is stored (the callers store first).
    void OptIn() override;
    void OptOut() override;

    [[nodiscard]] const PTT::PrivacyTrackingDeveloperInfo& DeveloperInfo() const {
        return _developerInfo;
    }

  private:
    PrivacyTrackingConsent(Tools privacyTrackingTools, Tools lazyPrivacyTrackingTools,
                           PTT::PrivacyTrackingDeveloperInfo developerInfo,
                           ConsentDialogPresenter::Prefab consentDialog);
    // Asks the tracking server (and, where it must, the player).
    engine::Task<bool> DecideOnThisStart(bool hasOptInDefaultValue, bool optInDefaultValue);
    static engine::Task<void> InitAll(const Tools& tools, bool isOptIn);

    Tools _privacyTrackingTools;
    Tools _lazyPrivacyTrackingTools;
    ConsentDialogPresenter _dialogPresenter;
    PTT::PrivacyTrackingDeveloperInfo _developerInfo;
    KV::Event<> _onOptInEvent;
    KV::Event<> _onOptOutEvent;
    bool _toolsInitialized = false;
};

}  // namespace KV::KVL
