// The eyelashes play through the pointer: the tweezers' sensors feel a tray
// lash and a target spot on physics steps, the tips reach down and close on a
// lash, only the carried lash's own spot accepts it, each attachment makes the
// customer smile for a second and relax for a second, and OK wants all six.
// The autopilot's plan reaches both verdicts on the bundled package's days.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/autopilot/plays/EyeLashesPlan.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/plays/Play5_EyeLashesCode.h"
#include "tests/game_plays_paint/PaintPlayFixture.h"

namespace paint_play_test {
namespace {

using game::Play5_EyeLashesCode;

class EyeLashesPlayTest : public PaintPlayFixture {
  protected:
    // Bundled day 19 (index 18): the eyelashes first, not a tutorial.
    void openDay(int dayIndex = 18, int stepIndex = 0) {
        bootMain();
        startDay(dayIndex);
        openPlay(stepIndex, "Play5_EyeLashesCode");
        ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 120));
    }
    [[nodiscard]] static Play5_EyeLashesCode& play() {
        return component<Play5_EyeLashesCode>("Play5_EyeLashesCode");
    }
    // Presses and drags the tweezers over an object; the finger stays down.
    void dragOver(const engine::GameObject& target) {
        engine::GameObject* handle = painter().objectHandle;
        const game::HandleStrokePlanner planner(touch(), *handle);
        const glm::vec3 local =
            handle->transform().parent()->InverseTransformPoint(target.transform().position());
        input->press(kFree);
        input->dragTo(kFree + planner.fingerOffset(planner.handleRest(), {local.x, local.y}), 20);
        playInput();
    }
    // Moves over tray lash `i`, lifts the finger and waits until a lash is held.
    int pick(int i) {
        dragOver(*play().objectEyeLashes[static_cast<std::size_t>(i)]);
        input->release();
        playInput();
        stepUntil([] { return game::EyeLashesPlan::heldLash() >= 0; }, 120);
        return game::EyeLashesPlan::heldLash();
    }
    [[nodiscard]] static bool targetLive(int i) {
        const engine::GameObject* on = play().objectOn[static_cast<std::size_t>(i)];
        return on->activeInHierarchy() && on->GetComponent<engine::Collider>()->enabled;
    }
    [[nodiscard]] static float tipsClosed() {
        return game::PlanSupport::shapeWeight(
            game::PlanSupport::activeSkin(play().objectTweezers, "skin_tweezers_"),
            Play5_EyeLashesCode::GRAB_SHAPE);
    }
};

TEST_F(EyeLashesPlayTest, OnlyTheCarriedLashsOwnSpotAcceptsIt) {
    openDay();
    const int held = pick(2);
    ASSERT_EQ(held, 2);
    EXPECT_TRUE(play().grab);
    EXPECT_FLOAT_EQ(tipsClosed(), 100.0f) << "the tips closed by \"Key 1\"";
    EXPECT_FALSE(play().objectEyeLashes[2]->GetComponent<engine::Renderer>()->enabled);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(targetLive(i), i == held) << i;

    // Another lash's spot: nothing happens there.
    dragOver(*play().objectOn[3]);
    step(20);
    EXPECT_EQ(main().param_eye_lashes[3], 0);
    EXPECT_EQ(main().param_eye_lashes[2], 0);
    EXPECT_EQ(game::EyeLashesPlan::heldLash(), 2);
    input->release();
    playInput();

    // Its own spot takes it.
    dragOver(*play().objectOn[2]);
    EXPECT_EQ(main().param_eye_lashes[2], 1);
    EXPECT_FALSE(play().objectOn[2]->activeSelf());
    EXPECT_FALSE(play().objectEyeLashes[2]->activeSelf());
    EXPECT_FALSE(play().grab);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(targetLive(i), i != 2) << i;
    input->release();
    playInput();
}

// The smile after an attachment rises for a second and fades for a second.
TEST_F(EyeLashesPlayTest, AttachmentBringsASmileOfASecondEachWay) {
    openDay();
    ASSERT_EQ(pick(0), 0);
    dragOver(*play().objectOn[0]);
    ASSERT_EQ(main().param_eye_lashes[0], 1);
    input->release();
    EXPECT_EQ(play().face, Play5_EyeLashesCode::FACE_RISING);
    stepSeconds(0.5f);
    EXPECT_NEAR(woman().face_data_param2, 100.0f, 4.0f) << "joy climbs at 200 a second";
    stepSeconds(0.45f);
    EXPECT_EQ(play().face, Play5_EyeLashesCode::FACE_RISING);
    EXPECT_FLOAT_EQ(woman().face_data_param2, 100.0f);
    stepSeconds(0.1f);
    EXPECT_EQ(play().face, Play5_EyeLashesCode::FACE_FALLING);
    stepSeconds(0.45f);
    EXPECT_NEAR(woman().face_data_param2, 50.0f, 4.0f) << "and fades at 100 a second";
    stepSeconds(0.55f);
    EXPECT_EQ(play().face, Play5_EyeLashesCode::FACE_NONE);
    EXPECT_NEAR(woman().face_data_param2, 0.0f, 2.0f);
}

class EyeLashesTutorialTest : public EyeLashesPlayTest,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(EyeLashesTutorialTest, TutorialMarksEachPickedLashsPlaceGreen) {
    const bool tutorial = GetParam();
    if (tutorial)
        openDay(3, 1);  // bundled day 4: the eyelashes second, as a tutorial
    else
        openDay();
    EXPECT_EQ(play().tuto, tutorial);
    const int held = pick(4);
    ASSERT_EQ(held, 4) << play().mode << " " << play().grab << " " << play().push << " "
                       << play().hit_index;
    EXPECT_EQ(play().smrEyeLashes[4]->sharedMaterial() == play().materialEyeLashesGreen, tutorial);
    EXPECT_NE(play().smrEyeLashes[3]->sharedMaterial(), play().materialEyeLashesGreen);
}

INSTANTIATE_TEST_SUITE_P(Days, EyeLashesTutorialTest, ::testing::Bool(), [](const auto& testCase) {
    return testCase.param ? "Tutorial" : "Ordinary";
});

// ---- the plan an autopilot runs ---------------------------------------------------------

struct PlanCase {
    const char* name;
    int dayIndex;
    int stepIndex;
    game::EyeLashesPlan::Goal goal;
    int attached;
};

class EyeLashesPlanTest : public EyeLashesPlayTest,
                          public ::testing::WithParamInterface<PlanCase> {};

TEST_P(EyeLashesPlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    bootMain();
    startDay(c.dayIndex);
    openPlay(c.stepIndex, "Play5_EyeLashesCode");
    game::EyeLashesPlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan));
    playInput();

    const bool success = c.attached == 6;
    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    int on = 0;
    for (const int lash : main().param_eye_lashes) on += lash;
    EXPECT_EQ(on, c.attached) << "the attached lashes stay on";
    EXPECT_EQ(play().success, success);
    EXPECT_EQ(main().play_score_list[static_cast<std::size_t>(c.stepIndex)], success ? 1 : 0);
    EXPECT_EQ(logged("success play 5"), success);
}

INSTANTIATE_TEST_SUITE_P(
    BundledDays, EyeLashesPlanTest,
    ::testing::Values(PlanCase{"TutorialDaySuccess", 3, 1, game::EyeLashesPlan::Goal::Success, 6},
                      PlanCase{"Success", 18, 0, game::EyeLashesPlan::Goal::Success, 6},
                      PlanCase{"FiveLashesFail", 18, 0, game::EyeLashesPlan::Goal::Fail, 5},
                      PlanCase{"LaterDayFiveLashesFail", 23, 0, game::EyeLashesPlan::Goal::Fail,
                               5}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace paint_play_test
