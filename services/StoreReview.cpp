/*
 * Ties the static accessors to one slot; after resetInstance, or install with null, the next
 * instance() makes a new StoreReviewSimulated.
 */
#include "services/StoreReview.h"

#include "services/ServiceSlot.h"
#include "services/StoreReviewSimulated.h"

namespace services {

using Slot = ServiceSlot<StoreReview, StoreReviewSimulated>;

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
