#include "services/GameAnalyticsSimulated.h"

namespace services {

void GameAnalyticsSimulated::SetCustomDimension01(const std::string& dimension) {
    dimension01_ = dimension;
    calls_.push_back("SetCustomDimension01:" + dimension);
}

void GameAnalyticsSimulated::SetEnabledEventSubmission(bool on) {
    submission_ = on;
    calls_.push_back(std::string("SetEnabledEventSubmission:") + (on ? "1" : "0"));
}

void GameAnalyticsSimulated::Initialize() {
    initialized_ = true;
    calls_.push_back("Initialize");
}

}  // namespace services
