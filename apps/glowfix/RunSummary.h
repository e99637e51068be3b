#pragma once
// Watches the trace of a run and prints the few lines a person reads at its end.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace glowfix {

class RunSummary {
  public:
    RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;
    ~RunSummary();

    void setMoneyBefore(long money) { moneyBefore_ = money; }
    void setMoneyAfter(long money) { moneyAfter_ = money; }
    void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
    void setFrames(long frames) { frames_ = frames; }
    // What reached the store: the problem that stopped saves ("" when none) and the money
    // the store holds.
    void setSaving(std::string problem, std::optional<long> savedMoney) {
        savingProblem_ = std::move(problem);
        savedMoney_ = savedMoney;
    }

    // A day counts once its result screen has led back to the photo scene.
    [[nodiscard]] int daysCompleted() const { return static_cast<int>(stars_.size()); }
    [[nodiscard]] const std::vector<int>& starsPerDay() const { return stars_; }
    [[nodiscard]] int advertsShown() const { return adverts_; }
    [[nodiscard]] int analyticsEvents() const { return analytics_; }

    void print(std::ostream& out) const;

  private:
    void observe(const nlohmann::json& line);

    int listener_ = 0;
    bool inResult_ = false;
    int pendingStars_ = 0;
    std::vector<int> stars_;
    int adverts_ = 0;
    int analytics_ = 0;
    long moneyBefore_ = 0;
    long moneyAfter_ = 0;
    long frames_ = 0;
    std::string dataDir_;
    std::string savingProblem_;
    std::optional<long> savedMoney_;
};

}  // namespace glowfix
