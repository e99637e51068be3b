// The breast play through the pointer: the left side fills, the first OK
// switches sides (camera and syringe move over, the syringe empties, the left
// amount stays on the body), the right side fills, and the second OK judges
// both against the day's band. The autopilot's plan does the same.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animation.h"
#include "game/autopilot/plays/BreastPlan.h"
#include "game/plays/Play6_BreastCode.h"
#include "game/plays/SyringeMechanics.h"
#include "tests/game_plays_shape/ShapePlayFixture.h"

namespace shape_play_test {
namespace {

using game::Play6_BreastCode;

// Fills the two sides one after the other and checks the amounts, the guides and the verdict. The
// play has one live amount, param, for the side being filled: fillTo raises it to a chosen value,
// and switchSides presses the first OK and waits out the pause, after which old_param holds the
// left amount and param starts again from zero. The main record keeps the two sides apart. A full
// run is therefore fillTo, switchSides, fillTo and tapOk, in that order.
class BreastPlayTest : public ShapePlayFixture {
  protected:
    static constexpr int kKind = 6;

    [[nodiscard]] static Play6_BreastCode& play() {
        return component<Play6_BreastCode>("Play6_BreastCode");
    }
    [[nodiscard]] static engine::GameObject* skin(int i) {
        return play().objectSyringe->FindChild("skin_cylinder_" + std::to_string(i));
    }
    [[nodiscard]] static bool clipPlaying(engine::GameObject* go, const char* clip) {
        return go->GetComponent<engine::Animation>()->IsPlaying(clip);
    }

    // Fills the current side to exactly `target` (or just above) and lifts.
    void fillTo(float target) {
        // A target of zero still needs a touch, or OK would not show; a tap is too short for the
        // plunger to finish its travel, so nothing is injected.
        if (target <= 0.0f) {
            input->tap(kFree);
            playInput();
            return;
        }
        input->press(kFree);
        step();
        // Nothing flows until push has come down to PUSH_FULL, so those frames are stepped
        // whatever the target. After that a frame adds 0.5, at 30 a second, and whole frames go on
        // while the next one would stay below the target.
        while (play().push > game::SyringeMechanics::PUSH_FULL ||
               play().param + 30.0f * kFrame < target)
            step();
        // The last frame is cut to the gap: 0.3 missing gives 0.01 s. Rounding could still land a
        // hair below, which would fail a band edge such as 40, so dt grows by the smallest float
        // step until the sum reaches the target.
        float dt = (target - play().param) / 30.0f;
        while (play().param + 30.0f * dt < target && play().param < 100.0f)
            dt = std::nextafter(dt, 1.0f);
        if (dt > 0.0f) world->step(dt);
        input->release();
        playInput();
    }
    // The first OK, then the pause until the right side can be filled.
    void switchSides() {
        ASSERT_TRUE(okShowing());
        tapOk();
        // The syringe empties during the pause, and the right side has to start from an empty one.
        ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 120));
    }
};

TEST_F(BreastPlayTest, FirstOkSwitchesSidesAndEmptiesTheSyringeLeavingTheLeftAmount) {
    openPlayReady(kKind, 1);
    ASSERT_EQ(woman().current_wear_skin, 6) << "the breast play's gown";
    fillTo(50.0f);
    EXPECT_NEAR(main().param_breast_left, 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(main().param_breast_right, 0.0f);
    EXPECT_NEAR(weight(body(), "chest_L_big"), 0.0f, 1e-3f) << "50 is the neutral breast";
    EXPECT_TRUE(green(woman().objectBreastGuides[0]));
    EXPECT_GT(woman().face_data_param0, 0.0f) << "she winces while it fills";

    const glm::vec3 cameraBefore = play().objectCamera->transform().position();
    ASSERT_TRUE(okShowing());
    tapOk();
    EXPECT_EQ(play().mode, 1);
    EXPECT_EQ(play().green, 1);
    // param is about to be emptied and reused, so the left amount is kept here for the final
    // judgement.
    EXPECT_NEAR(play().old_param, 50.0f, 0.01f);
    EXPECT_EQ(play().state, game::PlayCode::STATE_PLAYING) << "nothing is scored yet";
    EXPECT_GT(play().timer, 0.8f) << "a one-second pause";
    EXPECT_TRUE(clipPlaying(play().objectCamera, Play6_BreastCode::CAMERA_CLIP));
    EXPECT_TRUE(clipPlaying(play().objectSyringe, Play6_BreastCode::SYRINGE_CLIP));
    EXPECT_FALSE(logged("success play 6"));

    // The syringe empties at 200 a second while the camera moves over.
    stepSeconds(0.3f);
    EXPECT_GT(play().param, 0.0f);
    EXPECT_LT(play().param, 50.0f);
    EXPECT_NEAR(weight(skin(0), "push"), play().param, 1e-3f);
    ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 60));
    EXPECT_FLOAT_EQ(play().param, 0.0f);
    EXPECT_FLOAT_EQ(weight(skin(0), "push"), 0.0f);
    EXPECT_NEAR(main().param_breast_left, 50.0f, 0.01f) << "the left side keeps its amount";
    EXPECT_GT(glm::distance(play().objectCamera->transform().position(), cameraBefore), 0.1f);
    step(3);
    EXPECT_FALSE(okShowing()) << "OK again only after another touch";

    fillTo(45.0f);
    EXPECT_NEAR(main().param_breast_right, 45.0f, 0.01f);
    EXPECT_NEAR(main().param_breast_left, 50.0f, 0.01f);
    // The weight is twice the distance below the neutral 50, so 45 gives 10.
    EXPECT_NEAR(weight(body(), "chest_R_small"), 10.0f, 0.05f);
    EXPECT_TRUE(green(woman().objectBreastGuides[1]));
    tapOk();
    EXPECT_EQ(play().state, game::PlayCode::STATE_FINISHED);
    EXPECT_TRUE(play().success);
    EXPECT_TRUE(logged("success play 6"));
    EXPECT_TRUE(logged("### score:1"));
    EXPECT_EQ(main().current_step_index, 1);
}

struct SidesCase {
    const char* name;
    int data;
    float left;
    float right;
    bool success;
};

class BreastBandTest : public BreastPlayTest, public ::testing::WithParamInterface<SidesCase> {};

TEST_P(BreastBandTest, BothSidesMustLieInTheDaysBand) {
    const SidesCase& c = GetParam();
    openPlayReady(kKind, c.data);
    fillTo(c.left);
    switchSides();
    fillTo(c.right);
    ASSERT_TRUE(okShowing());
    tapOk();
    // One side outside the band is enough to fail, whichever it is; the message prints the left
    // amount, then the right.
    EXPECT_EQ(play().success, c.success) << play().old_param << " / " << play().param;
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
    EXPECT_EQ(logged("### score:" + std::to_string(c.success ? 1 : 0)), true);
}

// The fraction is cut off before the comparison: 60.9 counts as 60 and passes, 61.0 fails, and
// 39.9 counts as 39 and fails. Data 2 wants full sides, so 99.5 is short, and data 7 wants empty
// ones, so 10 is too much.
INSTANTIATE_TEST_SUITE_P(
    Bands, BreastBandTest,
    ::testing::Values(SidesCase{"LeftAt39Point9Fails", 1, 39.9f, 50.0f, false},
                      SidesCase{"RightAt39Point9Fails", 0, 50.0f, 39.9f, false},
                      SidesCase{"SixtyPointNineBothSucceeds", 1, 60.9f, 60.9f, true},
                      SidesCase{"FortyBothSucceeds", 0, 40.0f, 40.0f, true},
                      SidesCase{"SixtyOneFails", 1, 61.0f, 50.0f, false},
                      SidesCase{"Data2FullBothSucceeds", 2, 100.0f, 100.0f, true},
                      SidesCase{"Data2RightShortFails", 2, 100.0f, 99.5f, false},
                      SidesCase{"Data2LeftAtSixtyFails", 2, 60.0f, 100.0f, false},
                      SidesCase{"OtherDataEmptySucceeds", 7, 0.0f, 0.0f, true},
                      SidesCase{"OtherDataFilledFails", 7, 0.0f, 10.0f, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BreastPlayTest, AFullSideTakesAboutThreeAndAHalfSecondsAndStopsVibrating) {
    openPlayReady(kKind, 2);
    input->press(kFree);
    // The plunger travels for about 0.2 s, then 100 at 30 a second takes 3.33 s, about 3.53 s
    // together. At 3.5 s the side is just short; at 3.6 s it is full and stays capped.
    stepSeconds(0.2f + 3.3f);
    EXPECT_LT(play().param, 100.0f);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(play().param, 100.0f);
    const int atFull = pulses();
    EXPECT_GT(atFull, 10);
    // The finger stays down for this second, so it is the full side, not a lifted finger, that
    // ends the pulses.
    stepSeconds(1.0f);
    EXPECT_EQ(pulses(), atFull);
    EXPECT_FLOAT_EQ(play().param, 100.0f);
}

struct PlanCase {
    const char* name;
    int data;
    game::BreastPlan::Goal goal;
};

class BreastPlanTest : public BreastPlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(BreastPlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    openPlay(kKind, c.data);
    game::BreastPlan plan(c.goal);
    // The plan has to press OK twice, since the first press just changes sides and leaves the play
    // running.
    ASSERT_TRUE(runPlan(plan));
    playInput();
    const bool success = c.goal == game::BreastPlan::Goal::Success;
    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "both OK presses landed";
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0)
        << play().old_param << " / " << play().param;
    // Finishing the play also leads on to the result scene, which is given 200 frames to load.
    EXPECT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("result"); }, 200));
}

INSTANTIATE_TEST_SUITE_P(
    Goals, BreastPlanTest,
    ::testing::Values(PlanCase{"SuccessData0", 0, game::BreastPlan::Goal::Success},
                      PlanCase{"SuccessData1", 1, game::BreastPlan::Goal::Success},
                      PlanCase{"SuccessData2", 2, game::BreastPlan::Goal::Success},
                      PlanCase{"SuccessOtherData", 3, game::BreastPlan::Goal::Success},
                      PlanCase{"FailData1", 1, game::BreastPlan::Goal::Fail},
                      PlanCase{"FailData2", 2, game::BreastPlan::Goal::Fail},
                      PlanCase{"FailOtherData", 3, game::BreastPlan::Goal::Fail}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace shape_play_test
