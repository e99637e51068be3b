/*
 * Leaves the choice and lifetime of the current analytics service to a ServiceSlot.
 */
#include "services/Analytics.h"

#include "services/AnalyticsSimulated.h"
#include "services/ServiceSlot.h"

namespace services {

using Slot = ServiceSlot<Analytics, AnalyticsSimulated>;

Analytics& Analytics::instance() {
    return Slot::get();
}
void Analytics::install(std::unique_ptr<Analytics> service) {
    Slot::install(std::move(service));
}
void Analytics::resetInstance() {
    Slot::reset();
}

engine::Signal<const std::string&, const AnalyticsParams&>& Analytics::sent() {
    // Lives apart from the slot, so listeners stay connected when the service is replaced or
    // reset.
    static engine::Signal<const std::string&, const AnalyticsParams&> signal;
    return signal;
}

}  // namespace services
