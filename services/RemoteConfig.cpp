/*
 * Binds the static accessors to one slot; replacing or resetting the service destroys the old one,
 * so references from instance() must not outlive it.
 */
#include "services/RemoteConfig.h"

#include "services/RemoteConfigSimulated.h"
#include "services/ServiceSlot.h"

namespace services {

using Slot = ServiceSlot<RemoteConfig, RemoteConfigSimulated>;

RemoteConfig& RemoteConfig::instance() {
    return Slot::get();
}
void RemoteConfig::install(std::unique_ptr<RemoteConfig> service) {
    Slot::install(std::move(service));
}
void RemoteConfig::resetInstance() {
    Slot::reset();
}

}  // namespace services
