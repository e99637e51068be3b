/*
 * Holds the one ad mediation service in a slot shared by the static calls. instance() fills an
 * empty slot with the simulated service, install() replaces what is there, and resetInstance()
 * empties it, so the next instance() creates a new one.
 */
#include "services/AdMediation.h"

#include "engine/platform/Settings.h"
#include "services/AdMediationSimulated.h"

namespace services {
namespace {
std::unique_ptr<AdMediation>& slot() {
    static std::unique_ptr<AdMediation> s;
    return s;
}
}  // namespace

void AdMediation::registerSettings() {
    for (std::string_view key :
         {kSdkKeySetting, kAndroidBannerSetting, kAndroidMrecSetting, kAndroidInterstitialSetting,
          kAndroidRewardedSetting, kIosBannerSetting, kIosMrecSetting, kIosInterstitialSetting,
          kIosRewardedSetting}) {
        engine::Settings::setDefault(std::string(key), "", true);
        engine::Settings::markSecret(std::string(key));
    }
}

AdMediation& AdMediation::instance() {
    if (!slot()) {
        // Runs only when instance() has to create the service; after install() it is not called
        // from here.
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

}  // namespace services
