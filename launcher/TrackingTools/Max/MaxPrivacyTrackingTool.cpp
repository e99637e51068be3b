/*
 * Passes the consent decision to the ad mediation service, straight away if it is running and
 * otherwise from a listener on its initialised event while Init waits as a coroutine. Both routes,
 * like direct calls to OptIn and OptOut, end in ApplyTo, which sets two flags with opposite
 * values.
 */
#include "launcher/TrackingTools/Max/MaxPrivacyTrackingTool.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "services/AdMediation.h"

namespace KV::PTT {

MaxPrivacyTrackingTool::MaxPrivacyTrackingTool()
    : SdkKey(engine::Settings::get(services::AdMediation::kSdkKeySetting)) {}

engine::Task<void> MaxPrivacyTrackingTool::Init(bool isOptIn) {
    services::AdMediation& sdk = services::AdMediation::instance();
    if (sdk.isInitialized()) {
        Opt(isOptIn);
        co_return;
    }
    // Shared because the listener and the polling check each keep a copy; it also makes a repeated
    // event do nothing.
    auto applied = std::make_shared<bool>(false);
    sdk.setSdkKey(SdkKey);
    // The handler may run after this tool is gone; it needs only the service.
    const int listener = sdk.onSdkInitialized.add([applied, isOptIn] {
        if (*applied) return;
        *applied = true;
        MaxPrivacyTrackingTool::ApplyTo(services::AdMediation::instance(), isOptIn);
    });
    // The listener is already in place, so an event raised during this call is not missed.
    sdk.initializeSdk();
    const auto done = [applied] { return *applied; };
    co_await engine::PollUntil(done, PollIntervalSec);
    services::AdMediation::instance().onSdkInitialized.remove(listener);
}

void MaxPrivacyTrackingTool::Opt(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
}

void MaxPrivacyTrackingTool::OptIn() {
    ApplyTo(services::AdMediation::instance(), true);
}

void MaxPrivacyTrackingTool::OptOut() {
    ApplyTo(services::AdMediation::instance(), false);
}

void MaxPrivacyTrackingTool::ApplyTo(services::AdMediation& sdk, bool isOptIn) {
    engine::Debug::Log(isOptIn ? "#KVL : MaxOptIn" : "#KVL : MaxOptOut");
    sdk.setDoNotSell(!isOptIn);
    sdk.setHasUserConsent(isOptIn);
}

}  // namespace KV::PTT
