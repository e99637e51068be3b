#pragma once
// Glowfix's launcher: the ad mediation SDK's prompts, the attribution service's
// reading of the consent string, five tracking tools, then the scene "main".
#include "launcher/Basic/Launcher/LauncherBase.h"

namespace KVL::Sample {

class AppLauncher : public KV::KVL::LauncherBase {
  public:
    static constexpr const char* NextScene = "main";

    void Awake() override;

  protected:
    std::shared_ptr<KV::ATT::IAtt> GetAtt() override;
    std::shared_ptr<KV::CMP::ICmp> GetCmp() override;
    std::shared_ptr<KV::CMP::ICmpStatusChecker> GetCmpStatusChecker() override;
    Tools GetPrivacyTrackingTools() override;
    void OnInitialized() override;
};

}  // namespace KVL::Sample
