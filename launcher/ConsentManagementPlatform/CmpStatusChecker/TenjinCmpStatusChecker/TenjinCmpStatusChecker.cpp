/*
 * Derives the consent status from the stored consent string and the attribution service's reading
 * of it.
 */
#include "launcher/ConsentManagementPlatform/CmpStatusChecker/TenjinCmpStatusChecker/TenjinCmpStatusChecker.h"

#include "engine/platform/Settings.h"
#include "launcher/Basic/CmpNativePlayerPrefs/CmpNativePlayerPrefs.h"
#include "services/Attribution.h"

namespace KV::CMP {

TenjinCmpStatusChecker::TenjinCmpStatusChecker()
    : ApiKey(engine::Settings::get(services::Attribution::kApiKeySetting)) {}

CmpStatus TenjinCmpStatusChecker::GetStatus() {
    // Checked first, so without a consent string the attribution service is not called and its
    // opt-in state is not changed from here.
    if (!CmpNativePlayerPrefs::HasTCString()) return CmpStatus::OutOfScope;
    const bool allowed = services::Attribution::instance().getInstance(ApiKey).optInOutUsingCmp();
    return allowed ? CmpStatus::Consent : CmpStatus::Rejection;
}

}  // namespace KV::CMP
