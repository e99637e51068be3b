#pragma once
// The showcase scene "demoB". Mode 0: the syringe slides in and pushes (the
// face winces and relaxes), then the slider plumps the cheeks. Mode 1: the
// step syringe injects at four points in turn; the step button moves to the
// next point and gives the slider back where that point was left, and the
// face winces while the plunger is past its middle.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/showcase/DemoCode.h"

namespace game {

class UtilityCode;

class DemoBCode : public DemoCode {
  public:
    static constexpr std::string_view kScene = "demoB";
    static constexpr std::string_view kSyringeInClip = "anim_demoB_syringe_in";
    static constexpr std::string_view kStepSyringeInClip = "anim_demoB_step_syringe_in";
    static constexpr std::string_view kSlideState = "SLIDE";
    static constexpr int kSteps = 4;
    // The shape each injection point of mode 1 raises.
    static constexpr std::array<std::string_view, kSteps> kStepShapes{"face_2", "face_4", "face_3",
                                                                      "face_7"};
    static constexpr float kInsertWait = 2.5f;
    static constexpr float kSlideWait = 1.0f;
    static constexpr float kPlungerHalf = 50.0f;
    static constexpr float kWinceRise = 3.0f;  // per second
    static constexpr float kWinceFall = 5.0f;  // per second

    // "SLIDE" followed by the step, the scrubbed state of one injection point.
    [[nodiscard]] static std::string stepSlideState(int step);

    void Start() override;
    void LateUpdate() override;

    UtilityCode* utilityCode = nullptr;
    engine::ObjectHandle objectSkin;
    engine::ObjectHandle objectSyringeIn;
    engine::ObjectHandle objectSyringeSlide;
    engine::ObjectHandle objectStepSyringeIn;
    engine::ObjectHandle objectStepSyringeSlide;
    engine::ObjectHandle objectEmitter;

    int state = 0;
    float timer = 0.0f;
    int insert = 0;
    float param = 0.0f;
    int step = 0;
    std::array<float, kSteps> keep_shape{};

    void pushedMode1Button();
    void pushedStepButton();

  protected:
    [[nodiscard]] std::string_view sceneName() const override { return kScene; }
    [[nodiscard]] std::string_view nextSceneName() const override { return "demoC"; }
    [[nodiscard]] int modeCount() const override { return 2; }

  private:
    [[nodiscard]] engine::GameObject* toolIn() const;
    [[nodiscard]] std::string_view inClip() const;
    [[nodiscard]] bool inClipPlaying() const;

    void waitForTouch();
    void syringeGoesIn(float dt);
    void syringeSettles(float dt);
    void slideSyringe(float v);
    void stepSyringeArrived();
    void waitForStepTouch();
    void slideStepSyringe(float v, float dt);
    void reactToPlunger(float w, float dt);
    void showWince();
};

}  // namespace game
