#pragma once
// Game analytics without a vendor: keeps its state and a record of every call
// ("SetCustomDimension01:test_1", "SetEnabledEventSubmission:0", "Initialize").
#include <string>
#include <vector>

#include "services/GameAnalytics.h"

namespace services {

class GameAnalyticsSimulated : public GameAnalytics {
  public:
    void SetCustomDimension01(const std::string& dimension) override;
    void SetEnabledEventSubmission(bool on) override;
    void Initialize() override;
    [[nodiscard]] bool isInitialized() const override { return initialized_; }

    [[nodiscard]] const std::string& customDimension01() const { return dimension01_; }
    [[nodiscard]] bool eventSubmissionEnabled() const { return submission_; }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

  private:
    std::string dimension01_;
    bool submission_ = true;
    bool initialized_ = false;
    std::vector<std::string> calls_;
};

}  // namespace services
