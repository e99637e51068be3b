// Feeds arbitrary bytes as the stored consent string ("IABTCF_TCString"), read
// by the consent package and by the attribution service's consent check.
#include "services/ConsentString.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzTarget.h"
#include "launcher/ConsentManagementPlatform/CmpStatusChecker/TenjinCmpStatusChecker/TenjinCmpStatusChecker.h"
#include "services/AttributionClientSimulated.h"

GLOWFIX_FUZZ_TARGET(consent_string) {
    const std::string tc(fuzz::textOf(bytes, size));
    engine::Settings::reset();
    engine::Settings::set(std::string(services::ConsentString::kValueSetting), tc);
    (void)services::AttributionClientSimulated::cmpAllowsTracking(tc);
    KV::CMP::TenjinCmpStatusChecker checker;
    (void)checker.GetStatus();
    return 0;
}
