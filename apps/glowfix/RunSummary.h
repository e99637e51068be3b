#pragma once
// Follows a run through the reports of the scene manager, the analytics and
// the advert service, and prints the few lines a person reads at its end.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "services/Analytics.h"

namespace game {
class MainCode;
}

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
    // The money held as each day's result screen leads back to the photo scene.
    [[nodiscard]] const std::vector<long>& moneyPerDay() const { return moneyPerDay_; }
    [[nodiscard]] int advertsShown() const { return advertsShown_; }
    [[nodiscard]] int analyticsEvents() const { return analyticsEvents_; }

    // Once a frame: follows the purse while the clinic is open.
    void afterFrame();
    [[nodiscard]] int clinicVisits() const { return clinicVisits_; }
    [[nodiscard]] long clinicEarned() const { return clinicEarned_; }
    [[nodiscard]] long clinicSpent() const { return clinicSpent_; }

    void print(std::ostream& out) const;

  private:
    void onAnalytics(const std::string& event, const services::AnalyticsParams& params);
    void onSceneLoading(const std::string& name);

    int analytics_;  // listener ids
    int adverts_;
    int scenes_;
    bool inResult_ = false;
    int pendingStars_ = 0;
    std::vector<int> stars_;
    std::vector<long> moneyPerDay_;
    int advertsShown_ = 0;
    int analyticsEvents_ = 0;
    long moneyBefore_ = 0;
    long moneyAfter_ = 0;
    long frames_ = 0;
    int clinicVisits_ = 0;
    long clinicEarned_ = 0;
    long clinicSpent_ = 0;
    long lastMoney_ = -1;
    int clinicScene_ = -1;  // the clinic's scene load, and its main controller
    game::MainCode* clinicMain_ = nullptr;
    std::string dataDir_;
    std::string savingProblem_;
    std::optional<long> savedMoney_;
};

}  // namespace glowfix
