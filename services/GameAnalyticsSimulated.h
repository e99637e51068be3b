#pragma once
// Game analytics without a vendor: keeps its state and a record of the latest
// kKept calls ("SetCustomDimension01:test_1", "SetEnabledEventSubmission:0",
// "Initialize"); a dimension is set every day, so the record must not grow with days.
#include <cstddef>
#include <string>
#include <vector>

#include "services/GameAnalytics.h"

namespace services {

class GameAnalyticsSimulated : public GameAnalytics {
  public:
    // Calls held in the record, the oldest dropped first.
    static constexpr std::size_t kKept = 64;

    void SetCustomDimension01(const std::string& dimension) override;
    void SetEnabledEventSubmission(bool on) override;
    void Initialize() override;
    [[nodiscard]] bool isInitialized() const override { return initialized_; }

    [[nodiscard]] const std::string& customDimension01() const { return dimension01_; }
    [[nodiscard]] bool eventSubmissionEnabled() const { return submission_; }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

  private:
    void record(std::string call);

    std::string dimension01_;
    bool submission_ = true;
    bool initialized_ = false;
    std::vector<std::string> calls_;
};

}  // namespace services
