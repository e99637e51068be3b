#pragma once
// The launcher scene's component: a game derives from it to choose the
// package's parts (prompts, status source, tools) and what follows the sequence.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "launcher/Basic/AttInterface/IAtt.h"
#include "launcher/Basic/CmpInterface/ICmp.h"
#include "launcher/Basic/CmpInterface/ICmpStatusChecker.h"
#include "launcher/Basic/IDialog/ConsentDialogPresenter.h"
#include "launcher/Basic/Launcher/Launcher.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingDeveloperInfo.h"
#include "launcher/Basic/PrivacyTrackingToolInterface/IPrivacyTrackingTool.h"

namespace KV::KVL {

class LauncherBase : public engine::Component {
  public:
    using Tools = std::vector<std::shared_ptr<PTT::IPrivacyTrackingTool>>;

    ~LauncherBase() override;

    // Editor-set.
    PTT::PrivacyTrackingDeveloperInfo _developerInfo;
    ConsentDialogPresenter::Prefab _consentDialogPrefab;

  protected:
    // Builds the parts and starts the sequence.
    void Initialize();

    virtual std::shared_ptr<ATT::IAtt> GetAtt() = 0;
    virtual std::shared_ptr<CMP::ICmp> GetCmp() = 0;
    virtual std::shared_ptr<CMP::ICmpStatusChecker> GetCmpStatusChecker() = 0;
    virtual Tools GetPrivacyTrackingTools() = 0;
    virtual Tools GetLazyPrivacyTrackingTools() { return {}; }
    virtual void OnInitialized() = 0;

  private:
    std::shared_ptr<Launcher> _launcher;
    // Lets the sequence know whether this component is still there when it ends.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace KV::KVL
