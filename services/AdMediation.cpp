/*
 * Keeps the ad service in a single owning slot: instance() fills it with the simulated service
 * when it is empty, install() replaces the service, and installed() looks without creating one.
 */
#include "services/AdMediation.h"
#include "services/SettingsTable.h"

#include "engine/platform/Settings.h"
#include "services/AdMediationSimulated.h"

namespace services {
namespace {
std::unique_ptr<AdMediation>& slot() {
    static std::unique_ptr<AdMediation> s;
    return s;
}
}  // namespace

// Keys, defaults and secrecy come from the one settings table.
void AdMediation::registerSettings() {
    SettingsTable::install();
}

AdMediation& AdMediation::instance() {
    if (!slot()) {
        registerSettings();
        slot() = std::make_unique<AdMediationSimulated>();
    }
    return *slot();
}

AdMediation* AdMediation::installed() {
    return slot().get();
}

void AdMediation::install(std::unique_ptr<AdMediation> service) {
    slot() = std::move(service);
}

void AdMediation::resetInstance() {
    slot().reset();
}

// Lives outside the slot, so listeners stay connected when the service is replaced or reset.
AdMediationEvent<AdFormat>& AdMediation::showsStarted() {
    static AdMediationEvent<AdFormat> signal;
    return signal;
}

}  // namespace services
