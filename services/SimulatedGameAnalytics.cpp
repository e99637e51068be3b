/*
 * Each call updates the state behind the getters and appends a text entry, so both the final
 * values and the order of calls, repeats included, can be checked.
 */
#include "services/SimulatedGameAnalytics.h"

namespace services {

void SimulatedGameAnalytics::SetCustomDimension01(const std::string& dimension) {
    dimension01_ = dimension;
    calls_.push_back("SetCustomDimension01:" + dimension);
}

void SimulatedGameAnalytics::SetEnabledEventSubmission(bool on) {
    submission_ = on;
    calls_.push_back(std::string("SetEnabledEventSubmission:") + (on ? "1" : "0"));
}

void SimulatedGameAnalytics::Initialize() {
    initialized_ = true;
    calls_.push_back("Initialize");
}

}  // namespace services
