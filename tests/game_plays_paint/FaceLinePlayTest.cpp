// The face-line play through the pointer: the drill's tip sensor reports the
// jaw area it is in on every physics step, a held finger narrows that side at
// 20 a second while the painter's ray meets the face, the guides turn green in
// 30..60 and OK wants both sides there. The autopilot's plan reaches both
// verdicts on the bundled package's face-line days.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "game/autopilot/plays/FaceLinePlan.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "game/plays/RayTouchCode.h"
#include "tests/game_plays_paint/PaintPlayFixture.h"

namespace paint_play_test {
namespace {

using game::Play4_FaceLineCode;

class FaceLinePlayTest : public PaintPlayFixture {
  protected:
    // Bundled day 12 (index 11): the face line first.
    void openDay(int dayIndex = 11, int stepIndex = 0) {
        bootMain();
        startDay(dayIndex);
        openPlay(stepIndex, "Play4_FaceLineCode");
        ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 120));
    }
    [[nodiscard]] static Play4_FaceLineCode& play() {
        return component<Play4_FaceLineCode>("Play4_FaceLineCode");
    }
    [[nodiscard]] static bool sparking() {
        return play().objectEffectWhiteSpark->GetComponent<engine::ParticleSystem>()->isEmitting();
    }
    // Presses and drags the drill onto a jaw area; the finger stays down.
    void dragDrillOnto(const char* area) {
        engine::GameObject* handle = painter().objectHandle;
        const game::HandleStrokePlanner planner(touch(), *handle);
        const glm::vec3 target = engine::GameObject::Find(area)->transform().position();
        const glm::vec3 local = handle->transform().parent()->InverseTransformPoint(target);
        const glm::vec2 offset = planner.fingerOffset(planner.handleRest(), {local.x, local.y});
        input->press(kFree);
        input->dragTo(kFree + offset, 20);
        playInput();
    }
};

TEST_F(FaceLinePlayTest, DayStartsWideWithBothGuidesShown) {
    openDay();
    EXPECT_FLOAT_EQ(main().param_face_line_left, 100.0f);
    EXPECT_FLOAT_EQ(main().param_face_line_right, 100.0f);
    EXPECT_EQ(play().param[0], 100.0f);
    EXPECT_EQ(play().hit, Play4_FaceLineCode::HIT_NONE);
    EXPECT_TRUE(woman().objectFaceLineGuides[0]->activeSelf());
    EXPECT_TRUE(woman().objectFaceLineGuides[1]->activeSelf());
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(game::FaceLinePlan::guideGreen(0));
}

// From 100 a side enters the band once it is below 61 (after about 1.95 s) and
// leaves it below 30 (after 3.5 s); it never grows back.
TEST_F(FaceLinePlayTest, DrilledSideCrossesTheBandOnTime) {
    openDay();
    dragDrillOnto("FaceLineL");
    ASSERT_EQ(play().hit, Play4_FaceLineCode::HIT_LEFT) << "the tip sensor reports the left jaw";
    ASSERT_TRUE(painter().hit_status);
    ASSERT_TRUE(sparking());
    EXPECT_GT(woman().face_data_param0, 0.0f) << "the customer winces";

    // Time the held drill from where it stands now.
    const float start = play().param[0];
    ASSERT_LT(start, 100.0f);
    const int startFrame = static_cast<int>(std::lround((100.0f - start) * 3.0f));
    int entered = -1;
    int left = -1;
    float before = start;
    for (int frame = startFrame; frame < 60 * 5 && left < 0;) {
        step();
        ++frame;
        const float width = play().param[0];
        EXPECT_LT(width, before);
        // The guide is coloured before the frame's drilling.
        EXPECT_EQ(game::FaceLinePlan::guideGreen(0), Play4_FaceLineCode::inBand(before));
        EXPECT_FLOAT_EQ(main().param_face_line_left, width);
        if (Play4_FaceLineCode::inBand(width) && entered < 0) entered = frame;
        if (!Play4_FaceLineCode::inBand(width) && entered >= 0) left = frame;
        before = width;
    }
    EXPECT_NEAR(static_cast<float>(entered) / 60.0f, 1.95f, 0.04f);
    EXPECT_NEAR(static_cast<float>(left) / 60.0f, 3.5f, 0.04f);
    EXPECT_FLOAT_EQ(play().param[1], 100.0f) << "the other side is untouched";

    input->release();
    playInput();
    const float after = play().param[0];
    EXPECT_FALSE(sparking());
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(play().param[0], after) << "a width never grows back";
    EXPECT_LT(play().push, 0.0f) << "the drill backs off with the finger up";
}

// ---- the plan an autopilot runs ---------------------------------------------------------

struct PlanCase {
    const char* name;
    int dayIndex;
    int stepIndex;
    game::FaceLinePlan::Goal goal;
    bool success;
};

class FaceLinePlanTest : public FaceLinePlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(FaceLinePlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    bootMain();
    startDay(c.dayIndex);
    openPlay(c.stepIndex, "Play4_FaceLineCode");
    game::FaceLinePlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan));
    playInput();

    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    EXPECT_TRUE(Play4_FaceLineCode::inBand(play().param[0])) << play().param[0];
    EXPECT_EQ(Play4_FaceLineCode::inBand(play().param[1]), c.success) << play().param[1];
    EXPECT_FLOAT_EQ(main().param_face_line_left, play().param[0]);
    EXPECT_EQ(main().play_score_list[static_cast<std::size_t>(c.stepIndex)], c.success ? 1 : 0);
    EXPECT_EQ(logged("success play 4"), c.success);
}

INSTANTIATE_TEST_SUITE_P(
    BundledDays, FaceLinePlanTest,
    ::testing::Values(PlanCase{"TutorialDaySuccess", 4, 1, game::FaceLinePlan::Goal::Success, true},
                      PlanCase{"Success", 11, 0, game::FaceLinePlan::Goal::Success, true},
                      PlanCase{"OneJawOnlyFails", 11, 0, game::FaceLinePlan::Goal::Fail, false},
                      PlanCase{"LaterDayOneJawOnlyFails", 31, 0, game::FaceLinePlan::Goal::Fail,
                               false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace paint_play_test
