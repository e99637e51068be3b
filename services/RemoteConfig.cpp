/*
 * Forwards the static accessors to one shared slot; installing or resetting destroys the current
 * service, so earlier references from instance() dangle.
 */
#include "services/RemoteConfig.h"

#include "services/ServiceSlot.h"
#include "services/SimulatedRemoteConfig.h"

namespace services {

using Slot = ServiceSlot<RemoteConfig, SimulatedRemoteConfig>;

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
