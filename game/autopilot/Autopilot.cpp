#include "game/autopilot/Autopilot.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Frames to let a screen settle (clips, fades) before the next tap.
constexpr int kSettleFrames = 24;

struct ScreenChoice {
    const char* scene;
    std::vector<const char*> watching;   // with --ads watch
    std::vector<const char*> declining;  // with --ads decline
};

// Which button a person presses on each screen, in order of preference.
const std::vector<ScreenChoice>& screenChoices() {
    static const std::vector<ScreenChoice> choices = {
        {"launcher", {"AgreeButton"}, {"AgreeButton"}},
        {"intro", {"ButtonVipStart", "ButtonStart"}, {"ButtonStart", "ButtonNoThanks"}},
        {"result", {"ButtonNext", "ButtonNoThanks"}, {"ButtonNoThanks"}},
        {"reward_item",
         {"ButtonRewardItemSimple", "ButtonRewardItem", "ButtonNoThanks"},
         {"ButtonRewardItemSimple", "ButtonNoThanks"}},
        {"shop", {"ButtonBack"}, {"ButtonBack"}},
    };
    return choices;
}

int playKindOf(const std::string& scene) {
    if (scene.size() < 6 || scene.rfind("play", 0) != 0) return -1;
    char digit = scene[4];
    return digit >= '0' && digit <= '9' && scene[5] == '_' ? digit - '0' : -1;
}

}  // namespace

std::map<int, Autopilot::PlanFactory>& Autopilot::plans() {
    static std::map<int, PlanFactory> registry;
    return registry;
}

void Autopilot::registerPlan(int playKind, PlanFactory factory) {
    plans()[playKind] = std::move(factory);
}

bool Autopilot::hasPlan(int playKind) {
    return plans().count(playKind) > 0;
}

Autopilot::Autopilot(AutopilotGoal goal, bool watchAds, unsigned seed)
    : goal_(goal), watchAds_(watchAds), random_(seed) {}

engine::PointerSample Autopilot::sample() {
    std::string scene = engine::SceneManager::activeSceneName();
    if (scene != scene_) {
        scene_ = scene;
        sceneFrames_ = 0;
        idleFrames_ = 0;
        plan_.reset();
        planDone_ = false;
        script_.clear();
        script_.release();
    }
    ++sceneFrames_;
    if (plan_) {
        if (!plan_->update(script_)) {
            plan_.reset();
            planDone_ = true;
        }
    } else if (script_.idle() && ++idleFrames_ >= kSettleFrames) {
        idleFrames_ = 0;
        think();
    }
    return script_.sample();
}

void Autopilot::think() {
    if (answerOpenWindow()) return;
    int kind = playKindOf(scene_);
    if (kind >= 0) {
        playScene(kind);
        return;
    }
    pressScreenButtons();
}

// A message window covers the screen: confirm it as a person would.
bool Autopilot::answerOpenWindow() {
    for (const char* path :
         {"MainCanvas/ErrorWindow/Window/Button", "MainCanvas/SystemWindow/Window/Button"}) {
        if (engine::GameObject* button = engine::GameObject::Find(path)) {
            if (tapButtonNamed(button->name)) return true;
        }
    }
    return false;
}

void Autopilot::playScene(int kind) {
    if (plan_ || planDone_) return;
    auto it = plans().find(kind);
    if (it == plans().end()) {
        if (sceneFrames_ == kSettleFrames)
            engine::Debug::LogWarning("autopilot: no plan for " + scene_);
        return;
    }
    bool success = goal_ == AutopilotGoal::Success;
    if (goal_ == AutopilotGoal::Random)
        success = winRate_ ? std::bernoulli_distribution(*winRate_)(random_)
                           : std::uniform_int_distribution<int>(0, 1)(random_) == 1;
    plan_ = it->second(success);
    lastAction_ = scene_ + (success ? ": success plan" : ": fail plan");
}

bool Autopilot::pressScreenButtons() {
    for (const ScreenChoice& choice : screenChoices()) {
        if (scene_ != choice.scene) continue;
        for (const char* name : watchAds_ ? choice.watching : choice.declining)
            if (tapButtonNamed(name)) return true;
    }
    return false;
}

// Taps the button of that name when a tap at its centre would press it.
bool Autopilot::tapButtonNamed(const std::string& name) {
    for (engine::Button* button : engine::EventSystem::clickableButtons()) {
        if (button->gameObject().name != name) continue;
        tapObject(button->gameObject(), name);
        return true;
    }
    return false;
}

void Autopilot::tapObject(engine::GameObject& object, const std::string& why) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 at = rect->screenCenter();
    script_.press(at);
    script_.hold(2);
    script_.release();
    lastAction_ = scene_ + ": tap " + why;
}

}  // namespace game
