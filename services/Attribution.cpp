/*
 * Keeps the one Attribution service in a function-local static, which instance() fills with the
 * simulation when it finds it empty.
 */
#include "services/Attribution.h"

#include "engine/platform/Settings.h"
#include "services/AttributionSimulated.h"

namespace services {
namespace {
std::unique_ptr<Attribution>& slot() {
    static std::unique_ptr<Attribution> s;
    return s;
}
}  // namespace

void Attribution::registerSettings() {
    engine::Settings::setDefault(std::string(kApiKeySetting), "", true);
    engine::Settings::markSecret(std::string(kApiKeySetting));
}

Attribution& Attribution::instance() {
    if (!slot()) {
        registerSettings();
        slot() = std::make_unique<AttributionSimulated>();
    }
    return *slot();
}

// Destroys the previous service, so references from instance() must not be kept across this call.
void Attribution::install(std::unique_ptr<Attribution> service) {
    slot() = std::move(service);
}

void Attribution::resetInstance() {
    slot().reset();
}

}  // namespace services
