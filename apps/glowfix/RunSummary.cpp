/*
 * Gathers the figures of a run by listening to analytics, advert and scene events and by watching
 * the clinic's money after each frame, then prints them. Stars wait in pendingStars_ from the
 * result screen until the next photo scene loads, which closes the day and adds one entry each to
 * stars_ and moneyPerDay_. Clinic money is summed from the differences between frames.
 */
#include "apps/glowfix/RunSummary.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/dayloop/ResultCode.h"
#include "game/main/MainCode.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"

namespace glowfix {

// The listeners hold this, so the object must stay at its address until the destructor removes
// them by the stored handles.
RunSummary::RunSummary()
    : analytics_(services::Analytics::sent().add(
          [this](const std::string& event, const services::AnalyticsParams& params) {
              onAnalytics(event, params);
          })),
      adverts_(services::AdMediation::showsStarted().add(
          [this](services::AdFormat) { ++advertsShown_; })),
      scenes_(engine::SceneManager::sceneLoading().add(
          [this](const std::string& name) { onSceneLoading(name); })) {}

RunSummary::~RunSummary() {
    services::Analytics::sent().remove(analytics_);
    services::AdMediation::showsStarted().remove(adverts_);
    engine::SceneManager::sceneLoading().remove(scenes_);
}

void RunSummary::onAnalytics(const std::string& event, const services::AnalyticsParams& params) {
    // Counted before the filter, so the total covers every event and not just completions.
    ++analyticsEvents_;
    // The result screen reports the day's stars with its completion event.
    if (event != "level_complete") return;
    // Both keys are tried without stopping: if both hold an int, "stars" wins. A value of another
    // type is ignored.
    for (const char* key : {"star", "stars"}) {
        const auto found = params.find(key);
        if (found != params.end())
            if (const int* stars = std::get_if<int>(&found->second)) pendingStars_ = *stars;
    }
}

void RunSummary::onSceneLoading(const std::string& name) {
    // Told while the scene being left still stands: read the result screen's stars.
    if (engine::SceneManager::activeSceneName() == "result")
        if (engine::GameObject* o = engine::GameObject::Find("ResultCode"))
            if (auto* result = o->GetComponent<game::ResultCode>())
                pendingStars_ = result->star_max;
    if (name == "idle") ++clinicVisits_;
    if (name == "result") {
        inResult_ = true;
    } else if (name == "photo" && inResult_) {
        // Photo scenes count as the end of a day only after a result. In the order result, idle,
        // photo, the flag outlasts the clinic visit and the day closes at photo; the first photo
        // of a run adds nothing.
        inResult_ = false;
        stars_.push_back(pendingStars_);
        moneyPerDay_.push_back(engine::PlayerPrefs::GetInt("data_money"));
        // Cleared so that a day which reports no stars is listed as 0 rather than with the
        // previous day's value.
        pendingStars_ = 0;
    }
}

// Money that moves while the clinic is the active scene is the clinic's: fees
// and bonuses in, beds, floors and upgrades out.
void RunSummary::afterFrame() {
    if (engine::SceneManager::activeSceneName() != "idle") {
        // -1 means no baseline. The first clinic frame then only sets one, so money moved in other
        // scenes is not booked to the clinic.
        lastMoney_ = -1;
        return;
    }
    // Compares the handle, not the name, so a newly loaded clinic gets its own lookup instead of
    // the pointer from the earlier one. The search thus runs once per load, not per frame.
    if (clinicScene_ != engine::SceneManager::activeSceneHandle()) {
        clinicScene_ = engine::SceneManager::activeSceneHandle();
        clinicMain_ = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    }
    if (!clinicMain_) return;
    const long money = clinicMain_->data_money;
    // Readings of 1000, 1150 and 900 add 150 to earned and 250 to spent. Income and spending
    // within one frame show only as their net.
    if (lastMoney_ >= 0) {
        if (money > lastMoney_) clinicEarned_ += money - lastMoney_;
        if (money < lastMoney_) clinicSpent_ += lastMoney_ - money;
    }
    lastMoney_ = money;
}

// An empty list or an unset savedMoney_ prints as "-", which keeps a missing figure apart from a
// real 0.
void RunSummary::print(std::ostream& out) const {
    out << "days played: " << stars_.size() << "\n";
    out << "stars per day:";
    if (stars_.empty()) out << " -";
    for (int s : stars_) out << " " << s;
    out << "\n";
    out << "money per day:";
    if (moneyPerDay_.empty()) out << " -";
    for (long m : moneyPerDay_) out << " " << m;
    out << "\n";
    out << "money: " << moneyBefore_ << " -> " << moneyAfter_ << "\n";
    out << "clinic visits: " << clinicVisits_ << "\n";
    out << "clinic money: +" << clinicEarned_ << " -" << clinicSpent_ << "\n";
    out << "progress saved: ";
    if (savingProblem_.empty())
        out << "yes";
    else
        out << "no (" << savingProblem_ << ")";
    out << "; the store holds money ";
    if (savedMoney_)
        out << *savedMoney_;
    else
        out << "-";
    out << "\n";
    out << "adverts shown: " << advertsShown_ << "\n";
    out << "analytics events: " << analyticsEvents_ << "\n";
    out << "frames: " << frames_ << "\n";
    out << "data directory: " << dataDir_ << "\n";
}

}  // namespace glowfix
