#pragma once
// The scene "result" ends a day: the share of successful plays becomes one to
// five stars, the day's money counts up, the customer shows the outcome, and
// the player takes the money or triples it by watching a rewarded advert.
// Then the day is booked and the game goes on to the reward item or "photo".
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class WomanCode;

class ResultCode : public DayLoopScreen {
  public:
    static constexpr int STAR_MAX = 5;
    static constexpr float kStarInterval = 0.4f;
    static constexpr float kStepWait = 2.0f;

    ResultCode();

    void Awake() override;
    void Start() override;
    void Update() override;

    void setResultBaseOnStar(bool flag, int stars, float gauge);
    void setResultBaseOnGauge(bool flag, float param);
    void setStatus();
    void pushedNextButton();
    void pushedNoThanksButton();
    void nextScene(bool rewarded);
    engine::Coroutine delayStars(int index);

    WomanCode* womanCode = nullptr;  // use type "RESULT"

    engine::ObjectHandle objectWoman;
    engine::ObjectHandle objectUIButtonNext;
    engine::ObjectHandle objectUIButtonNoThanks;
    engine::ObjectHandle objectUIResultBase;  // "Star0".."Star4" with "On"/"Off", "Gauge/In"
    engine::ObjectHandle objectUILogo;
    engine::ObjectHandle objectUIPhoto;
    engine::ObjectHandle objectUIGaugeText;
    engine::ObjectHandle objectUIFaces;  // "Face1".."Face5", clip "anim_face_icon_in"
    std::vector<engine::ParticleSystem*> effectRainbow;  // [2]

    int state = 0;  // 0 reveal stars, 1 count money, 2 show buttons, 3 wait for a button
    float timer = 0.0f;
    float gauge = 0.0f;
    float gauge_max = 0.0f;
    int star_max = 0;
    float fix = 0.0f;  // share of successful plays in percent, at least 20
    bool ac_flag = false;
    int ac_type = 0;  // 1 when the day had the teeth play
    int money = 0;
    int reward_money = 0;

  private:
    void countStars();
    void sendDayEvents();
    void playOutcome();
    void runState();
    void countMoney();
    void showOutcomeIcons();
    [[nodiscard]] bool systemWindowOpen() const;
    [[nodiscard]] engine::GameObject* star(int i, const char* part) const;
    [[nodiscard]] std::string moneyMessage() const;

    bool left_ = false;
};

}  // namespace game
