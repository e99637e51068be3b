#pragma once
// The home screen "intro" between days: the next customer, the goal picture,
// the item box, the money and the day. It starts the day (or, on a VIP day,
// starts it through a rewarded advert that pays the VIP money first, or skips
// it), opens the clinic, the shop and the settings window.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class BoxCode;
class WomanCode;

class IntroCode : public DayLoopScreen {
  public:
    static constexpr float kSceneChangeWait = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void setStatus();

    void pushedSoundButton(bool flag);
    void pushedVibButton(bool flag);
    void pushedSettingsButton();
    void pushedStartButton();
    void pushedStartVipButton();
    void pushedNoThanksButton();
    void pushedIdleButton();
    void pushedShopButton();

    // False when the day cannot start (no playable play in its row, or already starting).
    bool startPlay();
    engine::Coroutine lateFirstPlayScene();
    void nextDay();
    void startIdle();
    void startShop();

    BoxCode* boxCode = nullptr;
    WomanCode* womanCode = nullptr;

    engine::ObjectHandle objectUIButtonSoundOn;
    engine::ObjectHandle objectUIButtonSoundOff;
    engine::ObjectHandle objectUIButtonVibOn;
    engine::ObjectHandle objectUIButtonVibOff;
    engine::ObjectHandle objectUIButtonStart;     // "TMP": "Day " + Day
    engine::ObjectHandle objectUIButtonVipStart;  // "TMP", "TMP_MONEY"
    engine::ObjectHandle objectUIButtonNoThanks;
    engine::ObjectHandle objectUIButtonIdle;
    engine::ObjectHandle objectUIFaceWindow;
    engine::ObjectHandle objectUIPhoto;
    engine::ObjectHandle objectUICover;
    engine::ParticleSystem* effectSparkleAreaYellow = nullptr;

    int state = 0;  // 0 preparing, 1 waiting, 2 grant VIP money, 3 start the day, 4 starting
    float timer = 0.0f;
    std::string first_scene;  // set once the day has been started

  private:
    bool playableDay(int row);
    bool starting_ = false;
    bool reportedUnplayable_ = false;
    [[nodiscard]] bool windowOpen(engine::GameObject* window) const;
    // Rules for the three shared windows; true while one of them holds the screen.
    bool handleWindows();
    void runState();
    void offerDay();
    void grantVipMoney();
    void showToggles();
    void applyVolume();
    void openPrivacyPolicy();
    void checkNetworkAtArrival();
    [[nodiscard]] bool idleOpen() const;
    [[nodiscard]] std::string idleLockMessage() const;
    [[nodiscard]] int day() const;
    engine::Coroutine lateScene(std::string name);
};

}  // namespace game
