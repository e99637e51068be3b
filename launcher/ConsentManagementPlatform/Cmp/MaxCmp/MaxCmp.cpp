#include "launcher/ConsentManagementPlatform/Cmp/MaxCmp/MaxCmp.h"

#include <memory>
#include <optional>

#include "engine/platform/Settings.h"
#include "services/AdMediation.h"

namespace KV::CMP {

MaxCmp::MaxCmp() : SdkKey(engine::Settings::get(services::AdMediation::kSdkKeySetting)) {}

engine::Task<void> MaxCmp::ShowCmp() {
    services::AdMediation& sdk = services::AdMediation::instance();
    if (sdk.isInitialized()) co_return;
    auto initialized = std::make_shared<bool>(false);
    sdk.setSdkKey(SdkKey);
    const int listener = sdk.onSdkInitialized.add([initialized] { *initialized = true; });
    sdk.initializeSdk();
    co_await engine::PollUntil([initialized] { return *initialized; }, PollIntervalSec);
    services::AdMediation::instance().onSdkInitialized.remove(listener);
}

engine::Task<void> MaxCmp::ShowForExistingUser() {
    auto completed = std::make_shared<bool>(false);
    // An error of the flow is ignored: the status read afterwards tells what holds.
    services::AdMediation::instance().showCmpForExistingUser(
        [completed](std::optional<services::AdError>) { *completed = true; });
    co_await engine::PollUntil([completed] { return *completed; }, PollIntervalSec);
}

}  // namespace KV::CMP
