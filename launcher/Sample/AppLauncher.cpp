/*
 * Chooses the concrete services for the launcher and the scene that follows it. Awake starts the
 * inherited Initialize, the Get methods supply the prompts, the status checker and the tools
 * through their interfaces, and OnInitialized loads the next scene.
 */
#include "launcher/Sample/AppLauncher.h"

#include "engine/scene/SceneManager.h"
#include "launcher/AppTrackingTransparency/MaxAtt/MaxAtt.h"
#include "launcher/ConsentManagementPlatform/Cmp/MaxCmp/MaxCmp.h"
#include "launcher/ConsentManagementPlatform/CmpStatusChecker/TenjinCmpStatusChecker/TenjinCmpStatusChecker.h"
#include "launcher/TrackingTools/EngineAnalytics/EngineAnalyticsPrivacyTrackingTool.h"
#include "launcher/TrackingTools/Facebook/FacebookPrivacyTrackingTool.h"
#include "launcher/TrackingTools/GameAnalytics/GameAnalyticsPrivacyTrackingTool.h"
#include "launcher/TrackingTools/Max/MaxPrivacyTrackingTool.h"
#include "launcher/TrackingTools/Tenjin/TenjinPrivacyTrackingTool.h"

namespace KVL::Sample {

void AppLauncher::Awake() {
    Initialize();
}

std::shared_ptr<KV::ATT::IAtt> AppLauncher::GetAtt() {
    return std::make_shared<KV::ATT::MaxAtt>();
}

// MaxCmp reads its SDK key when constructed, so the setting must be in place before this call. The
// same goes for the status checker's key below.
std::shared_ptr<KV::CMP::ICmp> AppLauncher::GetCmp() {
    return std::make_shared<KV::CMP::MaxCmp>();
}

std::shared_ptr<KV::CMP::ICmpStatusChecker> AppLauncher::GetCmpStatusChecker() {
    return std::make_shared<KV::CMP::TenjinCmpStatusChecker>();
}

// Each call builds new tool objects, so two calls give lists that share no state.
AppLauncher::Tools AppLauncher::GetPrivacyTrackingTools() {
    return {std::make_shared<KV::PTT::FacebookPrivacyTrackingTool>(),
            std::make_shared<KV::PTT::GameAnalyticsPrivacyTrackingTool>(),
            std::make_shared<KV::PTT::TenjinPrivacyTrackingTool>(),
            std::make_shared<KV::PTT::MaxPrivacyTrackingTool>(),
            std::make_shared<KV::PTT::EngineAnalyticsPrivacyTrackingTool>()};
}

void AppLauncher::OnInitialized() {
    engine::SceneManager::LoadScene(NextScene);
}

}  // namespace KVL::Sample
