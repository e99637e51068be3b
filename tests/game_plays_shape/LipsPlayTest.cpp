// The lips play through the pointer: the plunger's travel before anything is
// injected, the amount's climb into and out of the guide's green band, the
// vibration pulses, the verdict at the band's edges, and the autopilot's plan.
#include <gtest/gtest.h>

#include <cmath>

#include "game/autopilot/plays/LipsPlan.h"
#include "game/data/DataCode.h"
#include "game/plays/Play1_LipsCode.h"
#include "game/plays/SyringeMechanics.h"
#include "tests/game_plays_shape/ShapePlayFixture.h"

namespace shape_play_test {
namespace {

using game::Play1_LipsCode;

// Times the injection in frames of a sixtieth of a second and checks the amount, the guide, the
// lip shapes and the verdict. A held finger first moves push from 0 to -2, and from then on param
// climbs at 30 a second; lifting brings push back but leaves param. Tests of timing step whole
// frames, while tests of the band use holdUntil to land on an amount. holdUntil leaves the finger
// down, so its caller releases before tapping OK.
class LipsPlayTest : public ShapePlayFixture {
  protected:
    static constexpr int kKind = 1;

    [[nodiscard]] static Play1_LipsCode& play() {
        return component<Play1_LipsCode>("Play1_LipsCode");
    }
    [[nodiscard]] static engine::GameObject* skin(int i) {
        return play().objectSyringe->FindChild("skin_cylinder_" + std::to_string(i));
    }
    [[nodiscard]] static bool guideGreen() { return green(woman().objectLipsGuides[0]); }

    // Holds the finger until the amount is exactly `target` or just above: whole
    // frames while they stay below it, then one frame cut to land on it.
    void holdUntil(float target) {
        input->press(kFree);
        step();
        // Whole frames run until the plunger has arrived and the next 0.5 would reach the target;
        // for 70.9 this ends between 70.4 and 70.9.
        while (play().push > game::SyringeMechanics::PUSH_FULL ||
               play().param + 30.0f * kFrame < target)
            step();
        // The rest is run as one short frame, 0.3 missing being 0.01 s. The amount must not end
        // below the target: 49.9999 would be cut to 49 and fail the case for 50, so dt is nudged
        // up by single float steps.
        float dt = (target - play().param) / 30.0f;
        while (play().param + 30.0f * dt < target) dt = std::nextafter(dt, 1.0f);
        if (dt > 0.0f) world->step(dt);
    }
};

TEST_F(LipsPlayTest, PlungerFirstThenTheLipsGrowIntoTheGreenBand) {
    openPlayReady(kKind, 1);
    ASSERT_TRUE(woman().objectLipsGuides[0]->activeInHierarchy()) << "variant 1 shows guide 0";
    EXPECT_FALSE(guideGreen());

    input->press(kFree);
    // The travel takes about 12 frames, so 11 are just too few and the 15 reached below are
    // enough.
    step(11);
    EXPECT_FLOAT_EQ(play().param, 0.0f) << "the plunger is still travelling";
    EXPECT_LT(play().push, 0.0f);
    EXPECT_NEAR(skin(0)->transform().localPosition.z, play().push, 1e-6f);
    step(4);  // 0.25 s held
    EXPECT_FLOAT_EQ(play().push, -2.0f);
    EXPECT_GT(play().param, 0.0f);

    // 1.8 s held: not yet 50. 1.95 s: in the band, the guide is green.
    step(108 - 15);
    EXPECT_LT(play().param, 50.0f);
    EXPECT_FALSE(guideGreen());
    step(9);
    EXPECT_GE(play().param, 50.0f);
    EXPECT_TRUE(guideGreen());
    // The lips the result screen will show, on the body and the face alike.
    EXPECT_FLOAT_EQ(main().param_lips, play().param);
    // This shape starts from the middle amount of 50 and gains two per point, so 52.5 gives 5.
    EXPECT_NEAR(weight(body(), "lip_big"), 2.0f * play().param - 100.0f, 1e-3f);
    EXPECT_NEAR(weight(woman().objectFace, "lip_thin"), 0.0f, 1e-3f);
    EXPECT_NEAR(weight(skin(0), "push"), play().param, 1e-4f) << "the plunger shows the amount";
    EXPECT_GT(woman().face_data_param0, 0.0f) << "she strains";

    // 2.5 s: still green; 2.6 s: past 71, and it never comes back down.
    step(150 - 117);
    EXPECT_TRUE(guideGreen());
    step(6);
    EXPECT_GE(play().param, 71.0f);
    EXPECT_FALSE(guideGreen());
    const float reached = play().param;
    input->release();
    playInput();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(play().param, reached);
    EXPECT_FLOAT_EQ(play().push, 0.0f) << "the plunger comes back";
}

TEST_F(LipsPlayTest, VibratesEveryPulseDistanceUntilTheSyringeIsFull) {
    openPlayReady(kKind, 1);
    const float distance = dataCode().VIB_DISTANCE;
    input->press(kFree);
    step(60);
    const int inOneSecond = pulses();
    // The distance is in seconds, with one pulse more or less allowed: 0.1 would accept 9 to 11.
    EXPECT_GE(inOneSecond, static_cast<int>(1.0f / distance) - 1);
    EXPECT_LE(inOneSecond, static_cast<int>(1.0f / distance) + 1);

    ASSERT_TRUE(stepUntil([] { return play().param == 100.0f; }, 60 * 5));
    step(2);
    const int atFull = pulses();
    step(60);
    EXPECT_EQ(pulses(), atFull) << "no pulse once the syringe is empty into the lips";
}

TEST_F(LipsPlayTest, AShortTapInjectsNothingButOffersOk) {
    openPlayReady(kKind, 1);
    EXPECT_FALSE(okShowing());
    input->press(kFree);
    // Four frames are well short of the plunger's travel, yet the touch alone brings up OK.
    input->hold(4);
    input->release();
    playInput();
    EXPECT_FLOAT_EQ(play().param, 0.0f);
    EXPECT_TRUE(okShowing());
    tapOk();
    EXPECT_FALSE(play().success);
    EXPECT_EQ(main().play_score_list[0], 0);
}

struct EdgeCase {
    const char* name;
    float amount;
    bool success;
};

class LipsEdgeTest : public LipsPlayTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LipsEdgeTest, TheBandIsFiftyToSeventyTruncated) {
    const EdgeCase& c = GetParam();
    openPlayReady(kKind, 1);
    holdUntil(c.amount);
    ASSERT_GE(play().param, c.amount);
    // Two cases lie just 0.1 apart, 70.9 and 71, so the landing is checked to 0.01 before the
    // verdict is read.
    ASSERT_LT(play().param, c.amount + 0.01f);
    input->release();
    playInput();
    ASSERT_TRUE(okShowing());
    tapOk();
    EXPECT_EQ(play().state, game::PlayCode::STATE_FINISHED);
    EXPECT_EQ(play().success, c.success);
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
    EXPECT_EQ(logged("success play 1"), c.success);
    EXPECT_EQ(main().current_step_index, 1);
    EXPECT_FLOAT_EQ(main().param_lips, play().param);
}

// The amount is cut to a whole number and held against 50 to 70: 70.9 counts as 70 and passes,
// while 71.0 and 49.9, which counts as 49, fail.
INSTANTIATE_TEST_SUITE_P(Edges, LipsEdgeTest,
                         ::testing::Values(EdgeCase{"Fifty", 50.0f, true},
                                           EdgeCase{"SeventyPointNine", 70.9f, true},
                                           EdgeCase{"SeventyOne", 71.0f, false},
                                           EdgeCase{"FortyNinePointNine", 49.9f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct PlanCase {
    const char* name;
    game::LipsPlan::Goal goal;
    int skin;
};

class LipsPlanTest : public LipsPlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(LipsPlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    // The skin is selected under this play's kind; the cases with 7 expect the same verdicts as
    // those with 0.
    openPlay(kKind, 1, [&](game::MainCode& m) { m.data_item_selected[kKind] = c.skin; });
    game::LipsPlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan));
    playInput();
    const bool success = c.goal == game::LipsPlan::Goal::Success;
    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0) << play().param;
    // The failing plan misses by filling too far, not by stopping early, so the amount has to be
    // past the band.
    if (!success) {
        EXPECT_GE(play().param, 71.0f);
    }
    EXPECT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("result"); }, 200));
}

INSTANTIATE_TEST_SUITE_P(
    Goals, LipsPlanTest,
    ::testing::Values(PlanCase{"Success", game::LipsPlan::Goal::Success, 0},
                      PlanCase{"Fail", game::LipsPlan::Goal::Fail, 0},
                      PlanCase{"SuccessWithNoSkinShown", game::LipsPlan::Goal::Success, 7},
                      PlanCase{"FailWithNoSkinShown", game::LipsPlan::Goal::Fail, 7}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace shape_play_test
