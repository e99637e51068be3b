/*
 * Turns one consent decision into the engine's analytics switches. Init and the two opt methods
 * funnel into Apply, which sets all four switches together or none of them.
 */
#include "launcher/TrackingTools/EngineAnalytics/EngineAnalyticsPrivacyTrackingTool.h"

#include "engine/core/Debug.h"
#include "services/Analytics.h"

namespace KV::PTT {

engine::Task<void> EngineAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    return engine::CompletedTask();
}

void EngineAnalyticsPrivacyTrackingTool::OptIn() {
    engine::Debug::Log("#KVL : EngineAnalyticsOptIn");
    Apply(true);
}

void EngineAnalyticsPrivacyTrackingTool::OptOut() {
    engine::Debug::Log("#KVL : EngineAnalyticsOptOut");
    Apply(false);
}

void EngineAnalyticsPrivacyTrackingTool::Apply(bool isOptIn) {
    services::Analytics& analytics = services::Analytics::instance();
    // A decision that arrives before initialisation is dropped, not queued, so it has to be sent
    // again later.
    if (!analytics.isInitialized()) return;
    analytics.setEnabled(isOptIn);
    analytics.setDeviceStatsEnabled(isOptIn);
    // Inverted against its neighbours: opting in passes false here.
    analytics.setLimitUserTracking(!isOptIn);
    analytics.setInitializeOnStartup(isOptIn);
}

}  // namespace KV::PTT
