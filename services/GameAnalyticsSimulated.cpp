/*
 * Each setter updates its state field and then logs a text form of the call through record.
 */
#include "services/GameAnalyticsSimulated.h"

#include <utility>

namespace services {

void GameAnalyticsSimulated::SetCustomDimension01(const std::string& dimension) {
    dimension01_ = dimension;
    record("SetCustomDimension01:" + dimension);
}

void GameAnalyticsSimulated::SetEnabledEventSubmission(bool on) {
    submission_ = on;
    record(std::string("SetEnabledEventSubmission:") + (on ? "1" : "0"));
}

void GameAnalyticsSimulated::Initialize() {
    initialized_ = true;
    record("Initialize");
}

void GameAnalyticsSimulated::record(std::string call) {
    // Makes room before the push, so the 65th call drops the first and the size never exceeds
    // kKept.
    if (calls_.size() == kKept) calls_.erase(calls_.begin());
    calls_.push_back(std::move(call));
}

}  // namespace services
