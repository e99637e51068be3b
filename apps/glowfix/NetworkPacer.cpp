/*
 * Picks the wait before a frame by counting the frames in a row that began with a request in
 * flight.
 */
#include "apps/glowfix/NetworkPacer.h"

#include "engine/platform/WebRequest.h"
#include "engine/scene/HeadlessDriver.h"

namespace glowfix {

void NetworkPacer::beforeFrame() {
    if (!engine::WebRequest::anyInFlight()) {
        framesPending_ = 0;
        return;
    }
    // A request that starts while another is pending gets the short wait, as the count is already
    // above zero.
    const double budget = framesPending_ == 0 ? kFirstWait : engine::HeadlessDriver::kStep;
    engine::WebRequest::waitForNetwork(budget);
    ++framesPending_;
}

}  // namespace glowfix
