/*
 * Starts the ad SDK with its key and holds the caller until the SDK reports that it is ready.
 */
#include "launcher/AppTrackingTransparency/MaxAtt/MaxAtt.h"

#include <memory>

#include "engine/platform/Settings.h"
#include "services/AdMediation.h"

namespace KV::ATT {

MaxAtt::MaxAtt() : SdkKey(engine::Settings::get(services::AdMediation::kSdkKeySetting)) {}

engine::Task<bool> MaxAtt::ShowAtt() {
    services::AdMediation& sdk = services::AdMediation::instance();
    // Shared with the listener, so the flag outlives this coroutine if the callback comes late.
    auto initialized = std::make_shared<bool>(false);
    sdk.setSdkKey(SdkKey);
    // Added before initializeSdk, so an early report is not missed.
    const int listener = sdk.onSdkInitialized.add([initialized] { *initialized = true; });
    sdk.initializeSdk();
    const auto ready = [initialized] { return *initialized; };
    co_await engine::PollUntil(ready, PollIntervalSec);
    services::AdMediation::instance().onSdkInitialized.remove(listener);
    co_return false;
}

}  // namespace KV::ATT
