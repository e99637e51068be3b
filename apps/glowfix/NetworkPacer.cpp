/*
 * Blocks before a frame while web requests are pending: first for those to the own server, then
 * for the others within a budget.
 */
#include "apps/glowfix/NetworkPacer.h"

#include <chrono>

#include "engine/platform/WebRequest.h"
#include "engine/scene/HeadlessDriver.h"

namespace glowfix {

void NetworkPacer::beforeFrame() {
    waitForOwnServer();
    if (!engine::WebRequest::anyInFlight()) {
        framesPending_ = 0;
        return;
    }
    // The count restarts only when nothing is in flight, so a request that joins an older pending
    // one gets no first wait of its own.
    const double budget = framesPending_ == 0 ? kFirstWait : engine::HeadlessDriver::kStep;
    engine::WebRequest::waitForNetwork(budget);
    ++framesPending_;
}

void NetworkPacer::waitForOwnServer() {
    if (ownServer_.empty()) return;
    using Clock = std::chrono::steady_clock;
    // One end time is shared by all rounds of the loop.
    const auto until = Clock::now() + std::chrono::duration<double>(kOwnWait);
    while (engine::WebRequest::onlyInFlightTo(ownServer_)) {
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        if (left <= 0.0) return;
        engine::WebRequest::waitForNetwork(left);
    }
}

}  // namespace glowfix
