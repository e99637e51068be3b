#pragma once
// Plays the game as a person would: through the primary pointer only. Each
// frame, when its pointer script has run dry, it looks at the scene (which
// screen, which buttons are shown, where the tool and the face are) and queues
// the next gesture: a tap on a button's centre, or a play's strokes. It never
// writes a field of a play or a screen.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/InputSource.h"
#include "engine/core/ScriptedInput.h"

namespace engine {
class GameObject;
}

namespace game {

enum class AutopilotGoal { Success, Fail, Random };

// A play's gesture plan as the autopilot drives it.
class PlayPlan {
  public:
    virtual ~PlayPlan() = default;
    // Called once a frame; queues gestures when the script is idle. False once done.
    virtual bool update(engine::ScriptedInput& input) = 0;
};

class Autopilot : public engine::InputSource {
  public:
    using PlanFactory = std::function<std::unique_ptr<PlayPlan>(bool success)>;

    Autopilot(AutopilotGoal goal, bool watchAds, unsigned seed);

    // Plans by play kind; the plays register theirs (see AutopilotPlans).
    static void registerPlan(int playKind, PlanFactory factory);
    [[nodiscard]] static bool hasPlan(int playKind);

    engine::PointerSample sample() override;

    // How long a clinic visit lasts, and every how many home-screen visits the
    // clinic is tried from the home screen; a stay of 0 or less never leaves.
    void setClinicVisits(float staySeconds, int everyHomeVisits);

    [[nodiscard]] const std::string& lastAction() const { return lastAction_; }
    // Why it stopped playing, empty while it plays: a message window that came
    // back after every answer, or a screen that offered nothing to press for a minute.
    [[nodiscard]] const std::string& gaveUp() const { return gaveUp_; }

    // A person tries a button this often on one visit of a screen (a rewarded
    // advert closed early), then takes the next choice.
    static constexpr int kMaxTapsPerButton = 3;
    // Answers to a message window on one screen before giving up (a download
    // that keeps failing).
    static constexpr int kMaxWindowAnswers = 5;
    // With the random goal: the chance that a play is won (unset: one in two).
    void setWinRate(double rate) { winRate_ = rate; }

  private:
    void think();
    bool answerOpenWindow();
    void giveUp(engine::GameObject& windowButton);
    void playScene(int kind);
    bool pressScreenButtons();
    static bool isButtonScreen(const std::string& scene);
    bool visitClinicFromHome();
    void enterScene();
    bool tapButtonNamed(const std::string& name);
    bool tapAllowed(const std::string& name) const;
    void tapObject(engine::GameObject& object, const std::string& why);

    static std::map<int, PlanFactory>& plans();

    AutopilotGoal goal_;
    bool watchAds_;
    std::mt19937 random_;
    engine::ScriptedInput script_;
    std::string scene_;
    int sceneFrames_ = 0;
    int idleFrames_ = 0;
    std::unique_ptr<PlayPlan> plan_;
    bool planDone_ = false;
    std::string lastAction_;
    float clinicStay_ = 30.0f;
    int clinicEvery_ = 3;
    int homeVisits_ = 0;
    bool clinicTried_ = false;
    std::map<std::string, int> taps_;  // per button, on this visit of the screen
    int windowAnswers_ = 0;
    int framesWithoutChoice_ = 0;  // on a screen of buttons, since a tap was last possible
    std::string gaveUp_;
    std::optional<double> winRate_;
};

}  // namespace game
