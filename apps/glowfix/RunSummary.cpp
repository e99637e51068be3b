#include "apps/glowfix/RunSummary.h"

#include "engine/core/Trace.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/main/MainCode.h"
#include "game/result/ResultCode.h"

namespace glowfix {

RunSummary::RunSummary() {
    listener_ = engine::Trace::addListener([this](const nlohmann::json& line) { observe(line); });
}

RunSummary::~RunSummary() {
    engine::Trace::removeListener(listener_);
}

void RunSummary::observe(const nlohmann::json& line) {
    const std::string kind = line.value("kind", "");
    if (kind == "analytics") {
        ++analytics_;
        // The result screen reports the day's stars with its completion event.
        if (line.value("event", "") == "level_complete" && line.contains("params")) {
            const auto& params = line["params"];
            for (const char* key : {"star", "stars"})
                if (params.contains(key) && params[key].is_number_integer())
                    pendingStars_ = params[key].get<int>();
        }
    } else if (kind == "ad") {
        const std::string op = line.value("op", "");
        if (op == "show_interstitial" || op == "show_rewarded") ++adverts_;
    } else if (kind == "scene") {
        const std::string name = line.value("name", "");
        // A scene is reported while the one being left still stands: read the result screen's
        // stars.
        if (engine::SceneManager::activeSceneName() == "result")
            if (engine::GameObject* o = engine::GameObject::Find("ResultCode"))
                if (auto* result = o->GetComponent<game::ResultCode>())
                    pendingStars_ = result->star_max;
        if (name == "idle") ++clinicVisits_;
        if (name == "result") {
            inResult_ = true;
        } else if (name == "photo" && inResult_) {
            inResult_ = false;
            stars_.push_back(pendingStars_);
            moneyPerDay_.push_back(engine::PlayerPrefs::GetInt("data_money"));
            pendingStars_ = 0;
        }
    }
}

// Money that moves while the clinic is the active scene is the clinic's: fees
// and bonuses in, beds, floors and upgrades out.
void RunSummary::afterFrame() {
    if (engine::SceneManager::activeSceneName() != "idle") {
        lastMoney_ = -1;
        return;
    }
    if (clinicScene_ != engine::SceneManager::activeSceneHandle()) {
        clinicScene_ = engine::SceneManager::activeSceneHandle();
        clinicMain_ = engine::GameObject::FindComponent<game::MainCode>("MainCode");
    }
    if (!clinicMain_) return;
    const long money = clinicMain_->data_money;
    if (lastMoney_ >= 0) {
        if (money > lastMoney_) clinicEarned_ += money - lastMoney_;
        if (money < lastMoney_) clinicSpent_ += lastMoney_ - money;
    }
    lastMoney_ = money;
}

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
    out << "adverts shown: " << adverts_ << "\n";
    out << "analytics events: " << analytics_ << "\n";
    out << "frames: " << frames_ << "\n";
    out << "data directory: " << dataDir_ << "\n";
}

}  // namespace glowfix
