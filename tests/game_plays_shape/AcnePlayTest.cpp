// The acne play through the pointer: the pusher's tip trigger meets a
// pimple's collider on the fixed steps, the pusher snaps onto it, two seconds
// of pressing pop it (pus thrown out, splash, deflation over one second), a
// half-pressed pimple keeps its progress, the tutorial day offers OK only
// after the first pop, and the verdict counts the pops. The plan does the same.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/autopilot/plays/AcnePlan.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/Play7_AcneCode.h"
#include "tests/game_plays_shape/ShapePlayFixture.h"

namespace shape_play_test {
namespace {

using game::Play7_AcneCode;

// Drives the acne play with finger strokes and checks what they leave in the play, the pimple
// models and the main record. dragHandleTo turns a world point into a finger offset, and dragOnto
// and dragAway are built on it; it leaves the finger down, so pressing goes on during the steps
// that follow, until lift. Per pimple, param0 holds the pressing progress, param1 the deflation
// and cut the stage reached, while mode tells what the pusher is doing now.
class AcnePlayTest : public ShapePlayFixture {
  protected:
    static constexpr int kKind = 7;

    [[nodiscard]] static Play7_AcneCode& play() {
        return component<Play7_AcneCode>("Play7_AcneCode");
    }
    [[nodiscard]] static engine::GameObject& pimple(int i) {
        return *play().objectAcne[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] static engine::GameObject& handle() {
        return *touch().faceTexturePainterCode->objectHandle;
    }

    // Presses and drags the pusher's handle over a point; the finger stays down.
    void dragHandleTo(glm::vec3 target) {
        // The planner works in the space of the handle's parent, so the world target is converted
        // first; the offset is measured from the handle's rest position.
        game::HandleStrokePlanner planner(touch(), handle());
        const glm::vec3 local = handle().transform().parent()->InverseTransformPoint(target);
        const glm::vec2 offset = planner.fingerOffset(planner.handleRest(), {local.x, local.y});
        // Starting half the offset before the centre of the free area keeps both ends of the
        // stroke equally far from it: an offset of 200 to the right runs from 100 left of the
        // centre to 100 right of it.
        const glm::vec2 from = planner.freeArea().center() - offset * 0.5f;
        input->press(from);
        input->dragTo(from + offset, 20);
        playInput();
    }
    void dragOnto(int i) { dragHandleTo(pimple(i).transform().position()); }
    void lift() {
        input->release();
        playInput();
    }
    // Drags the handle off the pimples (to the middle of the forehead's top) and lifts.
    void dragAway() {
        // Pimple 0 serves as a landmark even on a day when it is inactive, since its transform can
        // still be read.
        const glm::vec3 away = pimple(0).transform().position() + glm::vec3(-0.03f, 0.03f, 0.0f);
        lift();
        dragHandleTo(away);
        lift();
    }
};

TEST_F(AcnePlayTest, TwoSecondsOfPressingPopThePimpleWhichDeflatesOverOneSecond) {
    openPlayReady(kKind, 1);  // pimples 1 and 4
    ASSERT_EQ(play().cut_max, 2);
    EXPECT_FALSE(pimple(0).activeInHierarchy());
    EXPECT_TRUE(pimple(1).activeInHierarchy());
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_FREE);

    dragOnto(1);
    ASSERT_EQ(play().mode, Play7_AcneCode::MODE_ON_ACNE) << "the tip's trigger met Acne1";
    ASSERT_EQ(play().acne, 1);
    // The drag itself already pressed for some steps. Their share is turned into seconds and taken
    // off the wait below: 5 points at 50 a second are 0.1 s, which leaves 1.8 s to reach 95.
    const float pressedFor = play().param0[1] / Play7_AcneCode::PRESS_SPEED;
    // The pusher model sits on the pimple's "Position" child, pressed in.
    engine::GameObject* position = pimple(1).FindChild("Position");
    EXPECT_LT(glm::distance(play().objectPusher->transform().position(),
                            position->transform().position()),
              1e-5f);
    EXPECT_LT(position->transform().localPosition.y, Play7_AcneCode::PUSH_REST);

    stepSeconds(1.9f - pressedFor);
    EXPECT_LT(play().param0[1], 100.0f);
    EXPECT_EQ(play().cut[1], Play7_AcneCode::CUT_NONE);
    EXPECT_FALSE(pimple(1).FindChild("Pus/model")->activeSelf());
    EXPECT_NEAR(main().param_acne_push[1], play().param0[1], 1e-4f);
    EXPECT_NEAR(weight(&pimple(1), "push"), play().param0[1], 1e-3f);
    EXPECT_GT(woman().face_data_param0, 0.0f) << "it hurts while pressed";
    EXPECT_GT(pulses(), 0);
    // About 5 points are missing here, 0.1 s or 6 frames, so 12 frames leave some room.
    ASSERT_TRUE(stepUntil([] { return play().cut[1] != Play7_AcneCode::CUT_NONE; }, 12));

    // The pop: pus shown and thrown towards the viewer, the splash plays.
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_POPPED);
    EXPECT_EQ(play().cut_count, 1);
    EXPECT_TRUE(pimple(1).FindChild("Pus/model")->activeSelf());
    auto* pus = pimple(1).FindChild("Pus")->GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(pus->isKinematic);
    step(2);
    EXPECT_LT(pus->velocity.z, 0.0f);
    EXPECT_TRUE(play().effectUmi[1]->isPlaying());
    EXPECT_TRUE(play()
                    .effectUmi[1]
                    ->gameObject()
                    .FindChild("Drops")
                    ->GetComponent<engine::ParticleSystem>()
                    ->isPlaying());

    // Deflation over one second, whatever the finger does.
    stepSeconds(0.5f);
    // The two steps and the half second make about 0.53 s since the pop, so about 53 of 100; the
    // wide bounds allow for a few frames either way.
    EXPECT_GT(play().param1[1], 40.0f);
    EXPECT_LT(play().param1[1], 70.0f);
    EXPECT_NEAR(weight(&pimple(1), "out"), play().param1[1], 1e-3f);
    // This brings it to about 1.13 s, past the one second, so the value must have stopped at 100.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(play().param1[1], 100.0f);
    EXPECT_EQ(play().cut[1], Play7_AcneCode::CUT_DONE);
    EXPECT_FLOAT_EQ(main().param_acne_out[1], 100.0f);

    // Still held after the pop: nothing more; lifting frees the pusher.
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_POPPED);
    lift();
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_FREE);
}

TEST_F(AcnePlayTest, AHalfPressedPimpleKeepsItsProgressAndAPoppedOneIgnoresThePusher) {
    openPlayReady(kKind, 1);
    dragOnto(4);
    ASSERT_EQ(play().acne, 4);
    stepSeconds(1.0f);
    ASSERT_GT(play().param0[4], 40.0f);

    // Off it (the press goes on until the tip leaves): the progress stays.
    dragAway();
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_FREE) << "the contact ended";
    // Read after the drag away, which may have added to it while the tip was still on the pimple.
    // The bound of 80 makes sure that a good part is left for the second press.
    const float half = play().param0[4];
    ASSERT_LT(half, 80.0f);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(play().param0[4], half);
    EXPECT_EQ(play().cut[4], Play7_AcneCode::CUT_NONE);
    // With the contact over, the pressed-in child is back at its rest height and the pusher model
    // at its parked depth, though the progress stays.
    EXPECT_FLOAT_EQ(pimple(4).FindChild("Position")->transform().localPosition.y,
                    Play7_AcneCode::PUSH_REST);
    EXPECT_FLOAT_EQ(play().objectPusher->transform().localPosition.z, Play7_AcneCode::PARKED_Z);

    // Back on it: it goes on from the progress made and pops within the rest.
    dragOnto(4);
    ASSERT_EQ(play().mode, Play7_AcneCode::MODE_ON_ACNE);
    // Not an equality, because the drag back may press for some steps before this line.
    EXPECT_GE(play().param0[4], half);
    // The limit covers the missing part alone: from 60 the rest is 40 points, 0.8 s or 48 frames,
    // plus 3 spare. Progress that had started again from zero would need about 120 frames and fail
    // here.
    ASSERT_TRUE(stepUntil([] { return play().cut[4] != Play7_AcneCode::CUT_NONE; },
                          static_cast<int>((100.0f - half) / 50.0f * 60.0f) + 3));
    lift();

    // A popped pimple does not take the pusher again.
    dragAway();
    dragOnto(4);
    EXPECT_EQ(play().mode, Play7_AcneCode::MODE_FREE);
    EXPECT_EQ(play().cut_count, 1);
    lift();
}

TEST_F(AcnePlayTest, TutorialDayOffersOkOnlyAfterTheFirstPop) {
    openPlayReady(kKind, 0);
    EXPECT_TRUE(play().tuto);
    EXPECT_TRUE(main().objectUIMugen->activeSelf());
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_TRUE(arrow->activeSelf());

    // The tap ends the objectUIMugen display, but on this day OK waits for a pop.
    input->tap(kFree);
    playInput();
    step(3);
    EXPECT_FALSE(okShowing()) << "a touch is not enough on a tutorial day";
    EXPECT_FALSE(main().objectUIMugen->activeSelf());

    dragOnto(1);
    ASSERT_TRUE(stepUntil([] { return play().cut[1] != Play7_AcneCode::CUT_NONE; }, 150));
    EXPECT_FALSE(play().tuto);
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(okShowing()) << "not while the finger is down";
    lift();
    step(2);
    EXPECT_TRUE(okShowing());
    tapOk();
    EXPECT_FALSE(play().success) << "one of two popped";
    EXPECT_EQ(main().play_score_list[0], 0);
}

// A touch brings up OK with 0 of 4 popped, so pressing it early is possible but gives a failed
// verdict.
TEST_F(AcnePlayTest, OtherDaysOfferOkAfterTheFirstTouch) {
    openPlayReady(kKind, 2);
    EXPECT_FALSE(play().tuto);
    for (engine::GameObject* arrow : play().objectArrow) EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(play().cut_max, 4);
    EXPECT_FALSE(okShowing());
    input->tap(kFree);
    playInput();
    EXPECT_TRUE(okShowing());
    tapOk();
    EXPECT_FALSE(play().success);
}

TEST_F(AcnePlayTest, NoPimplesSucceedsAtOnce) {
    // The callback clears the six flags before the play counts its pimples, so cut_max is 0 and no
    // pops are enough. A touch is still needed before OK shows.
    openPlayReady(kKind, 1, [](game::MainCode& m) { m.param_acne.assign(6, 0); });
    EXPECT_EQ(play().cut_max, 0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(pimple(i).activeInHierarchy());
    input->tap(kFree);
    playInput();
    ASSERT_TRUE(okShowing());
    tapOk();
    EXPECT_TRUE(play().success);
    EXPECT_EQ(main().play_score_list[0], 1);
    EXPECT_TRUE(logged("success play 7"));
}

TEST_F(AcnePlayTest, APimplePoppedJustBeforeOkStopsDeflatingWhereItIs) {
    openPlayReady(kKind, 1);
    for (const int i : {1, 4}) {
        dragOnto(i);
        ASSERT_TRUE(stepUntil([i] { return play().cut[static_cast<std::size_t>(i)] != 0; }, 150));
        lift();
        // Pimple 1 gets 1.2 s to finish its one second of deflation. Pimple 4 gets no such wait,
        // so OK finds it partly deflated.
        if (i == 1) stepSeconds(1.2f);
    }
    ASSERT_TRUE(okShowing());
    tapOk();
    EXPECT_TRUE(play().success);
    // Success counts pops, not finished deflations. Once the play is over the value is frozen, and
    // the main record holds the same amount.
    const float left = play().param1[4];
    EXPECT_LT(left, 100.0f);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(play().param1[4], left);
    EXPECT_FLOAT_EQ(main().param_acne_out[4], left);
    EXPECT_FLOAT_EQ(main().param_acne_out[1], 100.0f);
}

struct PlanCase {
    const char* name;
    // Passed to openPlay to pick the day's pimples; 1 gives two of them and 2 gives four.
    int data;
    game::AcnePlan::Goal goal;
};

class AcnePlanTest : public AcnePlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(AcnePlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    openPlay(kKind, c.data);
    game::AcnePlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan, 60 * 90));
    playInput();
    const bool success = c.goal == game::AcnePlan::Goal::Success;
    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0)
        << play().cut_count << " of " << play().cut_max;
    // A failing plan leaves exactly one pimple unpopped, so with four it stops at three, the
    // nearest miss the verdict has to reject.
    EXPECT_EQ(play().cut_count, success ? play().cut_max : play().cut_max - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, AcnePlanTest,
    ::testing::Values(PlanCase{"SuccessTutorial", 0, game::AcnePlan::Goal::Success},
                      PlanCase{"SuccessData1", 1, game::AcnePlan::Goal::Success},
                      PlanCase{"SuccessData2", 2, game::AcnePlan::Goal::Success},
                      PlanCase{"SuccessAllSix", 3, game::AcnePlan::Goal::Success},
                      PlanCase{"FailTutorial", 0, game::AcnePlan::Goal::Fail},
                      PlanCase{"FailData2", 2, game::AcnePlan::Goal::Fail},
                      PlanCase{"FailAllSix", 3, game::AcnePlan::Goal::Fail}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace shape_play_test
