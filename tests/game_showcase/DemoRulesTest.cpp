// The rules of demoA mode 1 (the emitter and the middle crossing) and of
// demoB (the step syringe's memory per step, the plunger reaction, and the
// mode-0 syringe's wince while it goes in), by pointer input.
#include <string>
#include <vector>

#include "ShowcaseFixture.h"
#include "engine/scene/GameObject.h"
#include "game/showcase/DemoACode.h"
#include "game/showcase/DemoBCode.h"

namespace showcase_test {
namespace {

class DemoAMode1 : public ShowcaseFixture {
  protected:
    void SetUp() override {
        ShowcaseFixture::SetUp();
        open("demoA");
        tapButton("Mode1Button");
        bringToolIn();
    }
    static bool emitterShown() { return object("Emitter") != nullptr; }
    static game::DemoACode& code() { return dynamic_cast<game::DemoACode&>(controller()); }
    // The slider to the very end and back, `times` times, and then to `backTo`.
    void reachEnd(int times, float backTo) {
        for (int i = 0; i < times; ++i) {
            pressSlider(1.0f);
            pressSlider(0.75f);
        }
        pressSlider(backTo);
    }
};

TEST_F(DemoAMode1, EmitterOnlyAfterThreeArrivalsAndBackToTheMiddle) {
    struct Step {
        int arrivals;
        float backTo;
        bool shown;
    };
    // Each row adds to what the rows before did.
    const std::vector<Step> steps{
        {2, 0.5f, false},                    // two arrivals are not enough, even at the middle
        {1, 0.75f, false},                   // the third arrival, but still above the middle
        {0, 0.51f, false}, {0, 0.5f, true},  // back to the middle: shown
        {0, 0.9f, true},                     // and it stays
    };
    for (const Step& s : steps) {
        reachEnd(s.arrivals, s.backTo);
        EXPECT_EQ(emitterShown(), s.shown) << s.arrivals << " more, back to " << s.backTo;
    }
    EXPECT_EQ(code().param_max_count, 3);
}

TEST_F(DemoAMode1, HoldingAtTheEndCountsOnce) {
    pressSlider(1.0f);
    step(20);
    pressSlider(0.999f);
    EXPECT_EQ(code().param_max_count, 1);
    reachEnd(1, 0.25f);
    EXPECT_EQ(code().param_max_count, 2);
    EXPECT_FALSE(emitterShown());
}

TEST_F(DemoAMode1, BelowTheMiddleTheFaceKeepsItsWeights) {
    pressSlider(1.0f);
    pressSlider(0.625f);  // a = 25
    for (float v : {0.4f, 0.1f, 0.0f}) {
        pressSlider(v);
        EXPECT_NEAR(weight("Wide"), 25.0f, 1e-3f) << v;
        EXPECT_NEAR(weight("nose_R_big_03"), 12.5f, 1e-3f) << v;
    }
}

class DemoBMode1 : public ShowcaseFixture {
  protected:
    void SetUp() override {
        ShowcaseFixture::SetUp();
        open("demoB");
        tapButton("Mode1Button");
        bringToolIn();
    }
    static game::DemoBCode& code() { return dynamic_cast<game::DemoBCode&>(controller()); }
    void pushStep() {
        releasePointer();
        tapButton("StepButton");
    }
};

TEST_F(DemoBMode1, EachStepRemembersItsSlider) {
    struct Visit {
        int step;
        float found;  // the slider as the step opens
        float set;    // where the test leaves it
    };
    const std::vector<Visit> visits{{0, 0.0f, 0.75f}, {1, 0.0f, 0.25f},  {2, 0.0f, 1.0f},
                                    {3, 0.0f, 0.5f},  {0, 0.75f, 0.75f}, {1, 0.25f, 0.5f},
                                    {2, 1.0f, 1.0f}};
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        if (i > 0) pushStep();
        ASSERT_EQ(code().step, v.step);
        const std::string state = game::DemoBCode::stepSlideState(v.step);
        EXPECT_NEAR(sliderValue(), v.found, 1e-5f) << "step " << v.step;
        EXPECT_EQ(stateName("StepSyringeSlide"), state);
        EXPECT_NEAR(normalizedTime("StepSyringeSlide"), v.found, 1e-5f);
        pressSlider(v.set);
        const std::string shape(game::DemoBCode::kStepShapes[static_cast<std::size_t>(v.step)]);
        EXPECT_NEAR(weight(shape), 100.0f * v.set, 1e-3f) << shape;
        EXPECT_NEAR(normalizedTime("StepSyringeSlide"), v.set, 1e-5f);
    }
    // The other points keep their shapes while one is worked.
    EXPECT_NEAR(weight("face_2"), 75.0f, 1e-3f);
    EXPECT_NEAR(weight("face_4"), 50.0f, 1e-3f);
    EXPECT_NEAR(weight("face_7"), 50.0f, 1e-3f);
}

TEST_F(DemoBMode1, PlungerReactionRunsItsFourPhasesAtItsRates) {
    const float frame = 1.0f / 60.0f;
    pressSlider(0.45f);
    EXPECT_EQ(code().insert, 0);
    pressSlider(0.5f);  // the plunger reaches its middle
    EXPECT_EQ(code().insert, 1);
    float last = code().param;
    while (code().insert == 1) {
        step();
        if (code().insert == 1) {
            EXPECT_NEAR(code().param - last, 3.0f * frame, 1e-4f);
        }
        last = code().param;
    }
    EXPECT_EQ(code().insert, 2);
    EXPECT_FLOAT_EQ(code().param, 1.0f);
    EXPECT_NEAR(weight("Blow_sad"), 100.0f, 1e-3f);
    EXPECT_NEAR(weight("Mouth_Snarl_Upper_L"), 100.0f, 1e-3f);
    pressSlider(0.6f);
    step(10);
    EXPECT_EQ(code().insert, 2);  // held while the plunger stays past the middle
    pressSlider(0.49f);
    EXPECT_EQ(code().insert, 3);
    last = code().param;
    while (code().insert == 3) {
        step();
        if (code().insert == 3) {
            EXPECT_NEAR(last - code().param, 5.0f * frame, 1e-4f);
        }
        EXPECT_NEAR(weight("Blow_sad"), 100.0f * code().param, 1e-3f);
        last = code().param;
    }
    EXPECT_EQ(code().insert, 0);
    EXPECT_FLOAT_EQ(code().param, 0.0f);
    EXPECT_NEAR(weight("Mouth_Snarl_Upper_L"), 0.0f, 1e-3f);
}

TEST_F(ShowcaseFixture, DemoBStepButtonDoesNothingInMode0) {
    open("demoB");
    bringToolIn();
    auto& code = dynamic_cast<game::DemoBCode&>(controller());
    pressSlider(0.75f);
    releasePointer();
    tapButton("StepButton");
    EXPECT_EQ(code.step, 0);
    EXPECT_FLOAT_EQ(sliderValue(), 0.75f);
}

TEST_F(ShowcaseFixture, DemoBSyringeWincesAsItGoesInAndRelaxesBeforeTheSlider) {
    open("demoB");
    touch();
    auto& code = dynamic_cast<game::DemoBCode&>(controller());
    ASSERT_EQ(code.state, 1);
    step(60 * 2);  // still waiting for the needle
    EXPECT_EQ(code.insert, 0);
    EXPECT_FLOAT_EQ(weight("Blow_sad"), 0.0f);
    ASSERT_TRUE(stepUntil([&] { return code.state == 2; }, 60 * 5));
    EXPECT_EQ(code.insert, 1);
    EXPECT_GT(weight("Blow_sad"), 90.0f);
    EXPECT_FALSE(sliderEnabled());
    ASSERT_TRUE(stepUntil([&] { return code.state == 3; }, 61));
    EXPECT_TRUE(sliderEnabled());
    EXPECT_TRUE(object("SyringeSlide") != nullptr);
    EXPECT_EQ(object("SyringeIn"), nullptr);
    EXPECT_LT(weight("Blow_sad"), 5.0f);
}

}  // namespace
}  // namespace showcase_test
