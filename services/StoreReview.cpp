/*
 * Forwards the static accessors to one ServiceSlot typed with SimulatedStoreReview; install()
 * moves ownership of the service into it.
 */
#include "services/StoreReview.h"

#include "services/ServiceSlot.h"
#include "services/SimulatedStoreReview.h"

namespace services {

using Slot = ServiceSlot<StoreReview, SimulatedStoreReview>;

StoreReview& StoreReview::instance() {
    return Slot::get();
}
void StoreReview::install(std::unique_ptr<StoreReview> service) {
    Slot::install(std::move(service));
}
void StoreReview::resetInstance() {
    Slot::reset();
}

}  // namespace services
