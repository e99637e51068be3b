/*
 * Turns the running scene into pointer gestures, one sample per frame. sample() notices a scene
 * change and resets the state of the visit. It then lets the current plan queue strokes or, with
 * no plan, waits until the script has been idle long enough and calls think() for one action.
 * think() tries in turn a message window, a play's plan from the registry and the screen's button
 * table. A play scene with no registered plan is left alone. A window or button screen that leads
 * nowhere fills gaveUp_, after which think() does nothing more.
 */
#include "game/autopilot/Autopilot.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autopilot/clinic/ClinicPlan.h"

namespace game {
namespace {

// Frames to let a screen settle (clips, fades) before the next tap.
constexpr int kSettleFrames = 24;
// A screen of buttons that offers nothing to press for this long is stuck.
constexpr int kStuckFrames = 60 * 60;

struct ScreenChoice {
    const char* scene;
    std::vector<const char*> watching;   // with --ads watch
    std::vector<const char*> declining;  // with --ads decline
};

// Which button a person presses on each screen, in order of preference.
const std::vector<ScreenChoice>& screenChoices() {
    static const std::vector<ScreenChoice> choices = {
        {"launcher", {"AgreeButton"}, {"AgreeButton"}},
        // A VIP advert that fails every try leaves the day's no-thanks.
        {"intro",
         {"ButtonVipStart", "ButtonStart", "ButtonNoThanks"},
         {"ButtonStart", "ButtonNoThanks"}},
        {"result", {"ButtonNext", "ButtonNoThanks"}, {"ButtonNoThanks"}},
        {"reward_item",
         {"ButtonRewardItemSimple", "ButtonRewardItem", "ButtonNoThanks"},
         {"ButtonRewardItemSimple", "ButtonNoThanks"}},
        {"shop", {"ButtonBack"}, {"ButtonBack"}},
        {"idle_go", {"ButtonStart"}, {"ButtonStart"}},
    };
    return choices;
}

glm::vec2 centreOf(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->screenCenter() : glm::vec2(-1.0f);
}

// Reads the digit of a scene named like "play3_x", which gives 3. The size check comes first so
// that indexes 4 and 5 exist; "play12_x" gives -1 because an underscore must follow the first
// digit.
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

// A second registration for the same kind replaces the first.
void Autopilot::registerPlan(int playKind, PlanFactory factory) {
    plans()[playKind] = std::move(factory);
}

// Uses count because operator[] would insert an empty factory, which playScene() would then find
// and call.
bool Autopilot::hasPlan(int playKind) {
    return plans().count(playKind) > 0;
}

Autopilot::Autopilot(AutopilotGoal goal, bool watchAds, unsigned seed)
    : goal_(goal), watchAds_(watchAds), random_(seed) {}

engine::PointerSample Autopilot::sample() {
    std::string scene = engine::SceneManager::activeSceneName();
    // The reset comes before the plan is updated; otherwise a plan from the old scene would queue
    // strokes on the new one.
    if (scene != scene_) {
        scene_ = scene;
        enterScene();
    }
    ++sceneFrames_;
    if (plan_) {
        // While a plan runs, think() is not called. planDone_ then keeps playScene() from starting
        // a second plan on the same visit.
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

// The stay is read when the clinic scene is entered, so a change made during a visit counts from
// the next one.
void Autopilot::setClinicVisits(float staySeconds, int everyHomeVisits) {
    clinicStay_ = staySeconds;
    clinicEvery_ = everyHomeVisits;
}

void Autopilot::enterScene() {
    sceneFrames_ = 0;
    idleFrames_ = 0;
    plan_.reset();
    planDone_ = false;
    taps_.clear();
    windowAnswers_ = 0;
    framesWithoutChoice_ = 0;
    // Gestures meant for the old screen are dropped before the finger is lifted; in the other
    // order the release would be dropped with them.
    script_.clear();
    script_.release();
    // homeVisits_ keeps counting across scenes, while clinicTried_ is renewed on each arrival.
    if (scene_ == "intro") {
        ++homeVisits_;
        clinicTried_ = false;
    }
    if (scene_ == "idle") {
        plan_ = std::make_unique<ClinicPlan>(clinicStay_);
        lastAction_ = "idle: clinic plan";
    }
}

void Autopilot::think() {
    // An advert covers the game: wait for it as a person would.
    if (!gaveUp_.empty() || engine::Input::modal()) return;
    if (answerOpenWindow()) return;
    int kind = playKindOf(scene_);
    if (kind >= 0) {
        playScene(kind);
        return;
    }
    if (pressScreenButtons() || !isButtonScreen(scene_)) {
        framesWithoutChoice_ = 0;
        return;
    }
    // think() runs once per 24 idle frames, so 150 fruitless rounds add up to the limit of 3600.
    // Rounds that end at an advert or a window return earlier and add nothing.
    framesWithoutChoice_ += kSettleFrames;
    if (framesWithoutChoice_ >= kStuckFrames) {
        gaveUp_ = "nothing to press on \"" + scene_ + "\" for " +
                  std::to_string(kStuckFrames / 60) + " s (last: " + lastAction_ + ")";
        lastAction_ = scene_ + ": gave up";
    }
}

bool Autopilot::isButtonScreen(const std::string& scene) {
    for (const ScreenChoice& choice : screenChoices())
        if (scene == choice.scene) return true;
    return false;
}

// A message window covers the screen: confirm it as a person would.
bool Autopilot::answerOpenWindow() {
    for (const char* path :
         {"MainCanvas/ErrorWindow/Window/Button", "MainCanvas/SystemWindow/Window/Button"}) {
        engine::GameObject* button = engine::GameObject::Find(path);
        if (!button || engine::EventSystem::FindButtonAt(centreOf(*button)) == nullptr) continue;
        // Both windows share this count: after five answers on one visit, the next sighting gives
        // up instead of tapping.
        if (windowAnswers_ == kMaxWindowAnswers) {
            giveUp(*button);
            return true;
        }
        ++windowAnswers_;
        return tapButtonNamed(button->name);
    }
    return false;
}

// Quotes the window's own message, read from the "Text" child beside the button; it stays empty if
// that is not found. Line breaks become spaces so that the reason fits on one line.
void Autopilot::giveUp(engine::GameObject& windowButton) {
    std::string message;
    if (engine::GameObject* panel = windowButton.parent())
        if (engine::GameObject* text = panel->FindChild("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) message = label->text;
    for (char& c : message)
        if (c == '\n') c = ' ';
    gaveUp_ = "the window on \"" + scene_ + "\" came back after " +
              std::to_string(kMaxWindowAnswers) + " answers: " + message;
    lastAction_ = scene_ + ": gave up";
}

void Autopilot::playScene(int kind) {
    if (plan_ || planDone_) return;
    auto it = plans().find(kind);
    if (it == plans().end()) {
        // The equality holds on at most one frame of a visit, so the warning does not repeat with
        // later rounds.
        if (sceneFrames_ == kSettleFrames)
            engine::Debug::LogWarning("autopilot: no plan for " + scene_);
        return;
    }
    bool success = goal_ == AutopilotGoal::Success;
    // The draw is made once, as the plan starts. A win rate must lie between 0 and 1, as
    // bernoulli_distribution requires; 0.8 wins about four plays in five.
    if (goal_ == AutopilotGoal::Random)
        success = winRate_ ? std::bernoulli_distribution(*winRate_)(random_)
                           : std::uniform_int_distribution<int>(0, 1)(random_) == 1;
    plan_ = it->second(success);
    lastAction_ = scene_ + (success ? ": success plan" : ": fail plan");
}

bool Autopilot::pressScreenButtons() {
    if (scene_ == "intro" && visitClinicFromHome()) return true;
    for (const ScreenChoice& choice : screenChoices()) {
        if (scene_ != choice.scene) continue;
        // A button that has used up its three taps is passed over, so on "result" ButtonNext gives
        // way to ButtonNoThanks. With none left the method returns false and think() starts
        // counting towards stuck.
        for (const char* name : watchAds_ ? choice.watching : choice.declining)
            if (tapAllowed(name) && tapButtonNamed(name)) return true;
    }
    return false;
}

// Every few home-screen visits a person looks in at the clinic; a locked
// clinic answers with a message, and the day starts as usual after it.
bool Autopilot::visitClinicFromHome() {
    // With clinicEvery_ at 3, home visits 3, 6 and 9 qualify. The test for 0 or less stands before
    // the remainder, which would otherwise divide by zero.
    if (clinicTried_ || clinicEvery_ <= 0 || homeVisits_ % clinicEvery_ != 0) return false;
    // Marked before the tap, so a missing button also uses up this visit's try.
    clinicTried_ = true;
    return tapButtonNamed("ButtonIdle");
}

bool Autopilot::tapAllowed(const std::string& name) const {
    auto it = taps_.find(name);
    return it == taps_.end() || it->second < kMaxTapsPerButton;
}

// Taps the button of that name when a tap at its centre would press it.
bool Autopilot::tapButtonNamed(const std::string& name) {
    for (engine::Button* button : engine::EventSystem::clickableButtons()) {
        if (button->gameObject().name != name) continue;
        tapObject(button->gameObject(), name);
        ++taps_[name];
        return true;
    }
    return false;
}

void Autopilot::tapObject(engine::GameObject& object, const std::string& why) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 at = rect->screenCenter();
    // The whole tap is queued at once and sample() plays it out; the settle count resumes only
    // when the script is idle again.
    script_.press(at);
    script_.hold(2);
    script_.release();
    lastAction_ = scene_ + ": tap " + why;
}

}  // namespace game
