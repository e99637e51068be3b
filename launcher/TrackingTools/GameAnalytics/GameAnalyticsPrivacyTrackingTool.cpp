/*
 * Sets the analytics service's event-submission flag from the consent decision and then starts the
 * service, so the flag is in place before initialisation; a later OptIn or OptOut changes only the
 * flag.
 */
#include "launcher/TrackingTools/GameAnalytics/GameAnalyticsPrivacyTrackingTool.h"

#include "engine/core/Debug.h"
#include "services/GameAnalytics.h"

namespace KV::PTT {

engine::Task<void> GameAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    services::GameAnalytics::instance().Initialize();
    return engine::CompletedTask();
}

void GameAnalyticsPrivacyTrackingTool::OptIn() {
    engine::Debug::Log("#KVL : GameAnalyticeOptIn");
    services::GameAnalytics::instance().SetEnabledEventSubmission(true);
}

void GameAnalyticsPrivacyTrackingTool::OptOut() {
    engine::Debug::Log("#KVL : GameAnalyticsOptOut");
    services::GameAnalytics::instance().SetEnabledEventSubmission(false);
}

}  // namespace KV::PTT
