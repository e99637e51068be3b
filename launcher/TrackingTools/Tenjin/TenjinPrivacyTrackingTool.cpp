/*
 * Sends the consent decision to the attribution client and then connects it. Init fixes that
 * order: the opt call comes before Connect, so the choice is already set when the connection is
 * made. The opt methods and Connect each fetch the client by ApiKey, which is read from the
 * settings once, at construction.
 */
#include "launcher/TrackingTools/Tenjin/TenjinPrivacyTrackingTool.h"

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "services/Attribution.h"

namespace KV::PTT {

TenjinPrivacyTrackingTool::TenjinPrivacyTrackingTool()
    : ApiKey(engine::Settings::get(services::Attribution::kApiKeySetting)) {}

engine::Task<void> TenjinPrivacyTrackingTool::Init(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    Connect();
    return engine::CompletedTask();
}

void TenjinPrivacyTrackingTool::OptIn() {
    engine::Debug::Log("#KVL : TenjinOptIn");
    services::Attribution::instance().getInstance(ApiKey).optIn();
}

void TenjinPrivacyTrackingTool::OptOut() {
    engine::Debug::Log("#KVL : TenjinOptOut");
    services::Attribution::instance().getInstance(ApiKey).optOut();
}

void TenjinPrivacyTrackingTool::Connect() {
    services::AttributionClient& client = services::Attribution::instance().getInstance(ApiKey);
    client.setAppStoreType(services::AppStoreType::GooglePlay);
    client.connect();
    client.subscribeAdMediationImpressions();
}

}  // namespace KV::PTT
