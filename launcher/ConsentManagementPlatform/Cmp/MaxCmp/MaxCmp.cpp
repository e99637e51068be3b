/*
 * Wraps the SDK's callbacks as tasks: each method hands the SDK a callback that sets a flag, then
 * polls the flag.
 */
#include "launcher/ConsentManagementPlatform/Cmp/MaxCmp/MaxCmp.h"

#include <memory>
#include <optional>

#include "engine/platform/Settings.h"
#include "services/AdMediation.h"

namespace KV::CMP {

MaxCmp::MaxCmp() : SdkKey(engine::Settings::get(services::AdMediation::kSdkKeySetting)) {}

engine::Task<void> MaxCmp::ShowCmp() {
    services::AdMediation& sdk = services::AdMediation::instance();
    // An SDK that is already initialised has no start left to wait for, so this returns at once.
    if (sdk.isInitialized()) co_return;
    // Shared with the callback, so the flag stays valid for as long as either side holds it.
    auto initialized = std::make_shared<bool>(false);
    sdk.setSdkKey(SdkKey);
    // Registered before initializeSdk, so a notification sent during that call is not missed.
    const int listener = sdk.onSdkInitialized.add([initialized] { *initialized = true; });
    sdk.initializeSdk();
    const auto ready = [initialized] { return *initialized; };
    co_await engine::PollUntil(ready, PollIntervalSec);
    services::AdMediation::instance().onSdkInitialized.remove(listener);
}

engine::Task<void> MaxCmp::ShowForExistingUser() {
    auto completed = std::make_shared<bool>(false);
    // An error of the flow is ignored: the status read afterwards tells what holds.
    services::AdMediation::instance().showCmpForExistingUser(
        [completed](std::optional<services::AdError>) { *completed = true; });
    const auto closed = [completed] { return *completed; };
    co_await engine::PollUntil(closed, PollIntervalSec);
}

}  // namespace KV::CMP
