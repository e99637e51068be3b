/*
 * Passes the three static calls on to one ServiceSlot, so they share the same slot and its current
 * service.
 */
#include "services/Vibration.h"

#include "services/ServiceSlot.h"
#include "services/VibrationSimulated.h"

namespace services {

using Slot = ServiceSlot<Vibration, VibrationSimulated>;

Vibration& Vibration::instance() {
    return Slot::get();
}
void Vibration::install(std::unique_ptr<Vibration> service) {
    Slot::install(std::move(service));
}
void Vibration::resetInstance() {
    Slot::reset();
}

}  // namespace services
