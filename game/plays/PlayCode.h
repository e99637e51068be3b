#pragma once
// The life every treatment play shares: find the persistent objects at
// creation, prepare the customer, the touch input and the screen furniture at
// the first frame, run the start pause / advert wait / playing / finished
// machine in the late frame hook, score on OK and leave through the fade, a
// due interstitial or the next play.
//
// A play controller derives from this and fills in only its own steps through
// the hooks below; where a play departs from the shared life (a two-step OK,
// a mid-play switch) it overrides the step in its own code.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class RayTouchCode;
class WomanCode;
class EraseCode;

class PlayCode : public DayLoopScreen {
  public:
    static constexpr int STATE_PLAYING = 0;
    static constexpr int STATE_FINISHED = 100;
    static constexpr float START_PAUSE = 1.0f;
    static constexpr float FADE_COVER_TIME = 0.3f;
    static constexpr int OK_SOUND = 0;
    static constexpr int PLAY_MUSIC = 1;
    static constexpr int TOOL_SKINS = 3;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Scores the play and leaves. Plays with a two-step OK override it and call
    // this one for the final press.
    virtual void downOK();
    engine::Coroutine lateNextScene(float wait);
    void setStatus() {}

    // Set in the scene.
    RayTouchCode* rayTouchCode = nullptr;
    WomanCode* womanCode = nullptr;

    int state = STATE_PLAYING;
    float timer = START_PAUSE;
    bool success = false;
    bool first = false;

  protected:
    // ---- what a play must say about itself -------------------------------------------
    // The play kind 0..9: day-table value, skin slot, the "success play N" line.
    [[nodiscard]] virtual int playKind() const = 0;
    // The tool object whose three skin children show the shop's choice.
    [[nodiscard]] virtual engine::GameObject* toolObject() const = 0;
    // Path of skin child `index` under the tool ("skin_laser_0", "body/skin_pliers_0").
    [[nodiscard]] virtual std::string toolSkinPath(int index) const = 0;
    // The tool handle's rest position given to the face painter at the first frame.
    [[nodiscard]] virtual glm::vec2 handleRestOffset() const = 0;
    // The success test run by downOK.
    [[nodiscard]] virtual bool judgeSuccess() = 0;

    // ---- first frame ------------------------------------------------------------------
    // Step 1: the play's own fields (after state, timer, success, first).
    virtual void resetPlayFields() {}
    // Step 3: painter activity, canvas locks and the play's canvas reset.
    virtual void setupTouch() = 0;
    // Step 7, given whether the day's data value marks a tutorial. By default
    // the tutorial hint shows; plays without a tutorial override with nothing.
    virtual void setupTutorial(bool tutorial_day);

    // ---- late frame hook ----------------------------------------------------------------
    // Guide colouring and tutorial bookkeeping, every frame after the advert checks.
    virtual void everyFrameBeforeOk() {}
    // After OK: the reaction face grows (joy on success, disappointment on failure).
    virtual void finishedFrame();
    // The first touch of the phase; hides the tutorial hint by default.
    virtual void onFirstTouch();
    // The tool step while the finger is held, after the OK button was hidden.
    virtual void touchHeld() {}
    // Whether the OK button may be shown while the finger is up.
    [[nodiscard]] virtual bool okOffered() const { return first; }
    // The tool step while the finger is up, after the OK button was offered.
    virtual void touchReleased() {}

    // ---- leaving ------------------------------------------------------------------------
    // Just before the interstitial decision at the end of lateNextScene.
    virtual void beforeLeaving() {}

    // ---- helpers for the plays ------------------------------------------------------------
    // The day table's Data value of the current step (0: tutorial).
    [[nodiscard]] int stepData() const;
    // Canvas `slot` of the touch component, or null.
    [[nodiscard]] EraseCode* canvas(int slot) const;
    // Locks every canvas but `open` (-1: all locked) and resets the open one.
    void openOnlyCanvas(int open);
    void setPainterActive(bool flag);
    // The tool works on the customer this frame: the throttled pulse and the tool's hum.
    void toolAtWork();
    // The tool acts once (grips, plucks, pops): its short sound.
    void toolStrikes();
    static void setAllActive(const std::vector<engine::ObjectHandle>& objects, bool flag);
    // How far a tool's handle is from the point it hits, in hundredths; 0 without both.
    [[nodiscard]] static float handleToHit(const engine::GameObject* handle,
                                           const engine::GameObject* hit);

  private:
    void showPlayIcons();
    void showToolSkin();
    void startMusic();
    // Late frame steps; each returns false when the frame stops there.
    [[nodiscard]] bool countDownStartPause();
    [[nodiscard]] bool waitForAdvert();
    void handleTouch();
    void scoreStep();
};

}  // namespace game
