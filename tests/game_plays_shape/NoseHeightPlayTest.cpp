// The nose-height play through the pointer: the height follows the vertical
// drag from where the last drag left it, the face collider is baked again so
// the probe's ray and the pliers ride the raised nose, the pliers close and
// open with the finger, the verdict against the day's band, and the plan.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "assets/gen/FaceLayout.h"
#include "engine/anim/Animation.h"
#include "engine/core/Ray.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/autopilot/plays/NoseHeightPlan.h"
#include "game/plays/Play3_NoseHeightCode.h"
#include "game/plays/PliersRayCode.h"
#include "tests/game_plays_shape/ShapePlayFixture.h"

namespace shape_play_test {
namespace {

using game::Play3_NoseHeightCode;

// Drives the nose-height play with scripted touches and checks the height, the face mesh, the
// pliers, the guides and the verdict that follow from them. A test opens the play with the nose at
// 0 and presses and drags through dragBy, which leaves the finger down so that mid-drag state can
// be read. lift then ends the drag and fixes the base for the next one. Two parameterised suites
// build on this fixture, one judging chosen heights at OK and one letting a plan play the scene by
// itself.
class NoseHeightPlayTest : public ShapePlayFixture {
  protected:
    static constexpr int kKind = 3;
    // Screen pixels per unit of height: the touch camera shows 8 plane units
    // over the screen's 1136 pixels and the height is 50 x the plane drag.
    static constexpr float kPixelsPerHeight = 1136.0f / 8.0f / 50.0f;
    // Low enough that the longest upward drag, 120 units or about 341 pixels, ends near y = 641,
    // well inside the screen.
    static constexpr glm::vec2 kLow{320.0f, 300.0f};

    [[nodiscard]] static Play3_NoseHeightCode& play() {
        return component<Play3_NoseHeightCode>("Play3_NoseHeightCode");
    }
    // Presses at `from` and drags by `height` units of height; the finger stays down.
    void dragBy(float height, glm::vec2 from = kLow) {
        input->press(from);
        input->dragTo(from + glm::vec2(0.0f, height * kPixelsPerHeight), 20);
        playInput();
    }
    void lift() {
        input->release();
        playInput();
    }
    // The index matches the value in data_item_selected for this play: selecting 2 shows skin 2
    // and hides skin 0.
    [[nodiscard]] static engine::GameObject* pliersSkin(int i) {
        return play().objectPliers->FindChild("body/skin_pliers_" + std::to_string(i));
    }
    [[nodiscard]] static bool playing(int skin, const char* clip) {
        return pliersSkin(skin)->GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    // Where a ray straight into the face meets the nose ridge halfway down.
    [[nodiscard]] static glm::vec3 noseRidge() {
        const engine::Transform& head = *woman().objectFace->transform().parent();
        const glm::vec3 p = head.TransformPoint(assets::FaceLayout::surface({0.5f, 0.5f}));
        engine::RaycastHit hit;
        EXPECT_TRUE(engine::Physics::Raycast(
            engine::Ray(p - glm::vec3(0.0f, 0.0f, 0.05f), {0.0f, 0.0f, 1.0f}), hit, 0.2f));
        return hit.point;
    }
};

TEST_F(NoseHeightPlayTest, EachDragContinuesFromTheLastAndHoldsAtTheEnds) {
    openPlayReady(kKind, 1);
    dragBy(30.5f);
    EXPECT_NEAR(play().param, 30.5f, 0.05f);
    EXPECT_FLOAT_EQ(main().param_nose_height, play().param);
    lift();
    // param_sabun holds the height the next drag starts from; without this update the second drag
    // would start from 0 again.
    EXPECT_FLOAT_EQ(play().param_sabun, play().param);

    dragBy(-10.0f, {320.0f, 700.0f});
    EXPECT_NEAR(play().param, 20.5f, 0.05f) << "dragging down lowers it from where it was";
    lift();

    // Past the top it holds at 100; dragging back moves it at once.
    dragBy(120.0f);
    EXPECT_FLOAT_EQ(play().param, 100.0f);
    // The height is measured from the press point, not step by step: 20.5 + 60 = 80.5. Stepping
    // back from the held 100 would give 40 instead.
    input->dragTo(kLow + glm::vec2(0.0f, 60.0f * kPixelsPerHeight), 10);
    playInput();
    EXPECT_NEAR(play().param, 80.5f, 0.05f);
    lift();
    // Starts high because 150 units down is 426 pixels, which from kLow would run off the bottom.
    // 80.5 - 150 is below zero, so the height holds at 0.
    dragBy(-150.0f, {320.0f, 1000.0f});
    EXPECT_FLOAT_EQ(play().param, 0.0f);
    lift();
}

TEST_F(NoseHeightPlayTest, PliersCloseWhileDownAndRideTheRaisedNose) {
    openPlayReady(kKind, 1);
    const glm::vec3 lowRidge = noseRidge();
    // Kept to compare by identity after the drag: a new bake shows as a different mesh.
    const engine::MeshPtr bakedAtStart =
        woman().smrFace->GetComponent<engine::MeshCollider>()->sharedMesh();
    EXPECT_FALSE(play().grab);

    // A press without movement comes first, to show that touching alone closes the pliers. It
    // leaves the height at 0, so the next drag of 100 reaches the top exactly.
    input->press(kLow);
    input->hold(2);
    playInput();
    EXPECT_TRUE(play().grab);
    EXPECT_TRUE(playing(0, "anim_pliers_close"));
    input->release();
    playInput();
    dragBy(100.0f);
    EXPECT_NE(woman().smrFace->GetComponent<engine::MeshCollider>()->sharedMesh(), bakedAtStart)
        << "the face collider is baked again";
    const glm::vec3 highRidge = noseRidge();
    EXPECT_LT(highRidge.z, lowRidge.z - 0.008f) << "the raised nose stands out towards the viewer";
    // Body and face are separate skinned meshes and both must carry the shape. weight gives -1 for
    // an object without one, so that fails here too.
    EXPECT_NEAR(weight(body(), "nose_high"), 100.0f, 1e-3f);
    EXPECT_NEAR(weight(woman().objectFace, "nose_high"), 100.0f, 1e-3f);
    EXPECT_GT(woman().face_data_param0, 0.0f) << "she strains while the pliers pull";

    // The pliers sit where the probe's ray meets the face now.
    const engine::Transform& probe = play().pliersRayCode->transform();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(probe.position(), -probe.up()), hit, 0.2f));
    EXPECT_EQ(hit.collider->gameObject().name, "make_face");
    EXPECT_LT(glm::distance(play().objectPliers->transform().position(), hit.point), 1e-4f);

    lift();
    EXPECT_FALSE(play().grab);
    EXPECT_TRUE(playing(0, "anim_pliers_open"));
    // hit still holds the point found before the lift, so this also catches pliers that drift
    // during the second.
    stepSeconds(1.0f);
    EXPECT_LT(glm::distance(play().objectPliers->transform().position(), hit.point), 1e-4f)
        << "they stay on the nose while the finger is up";
    EXPECT_FLOAT_EQ(woman().face_data_param0, 0.0f) << "and she relaxes";
}

TEST_F(NoseHeightPlayTest, TheGoldAndPinkPliersUseTheirOwnClips) {
    // The selection is made before the play scene opens, so the scene starts with it.
    openPlayReady(kKind, 1, [](game::MainCode& m) { m.data_item_selected[kKind] = 2; });
    ASSERT_TRUE(pliersSkin(2)->activeSelf());
    ASSERT_FALSE(pliersSkin(0)->activeSelf());
    input->press(kLow);
    input->hold(3);
    playInput();
    EXPECT_TRUE(playing(2, "anim_pliers_close2"));
    lift();
    EXPECT_TRUE(playing(2, "anim_pliers_open2"));
}

struct BandCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    int data;
    float height;
    bool success;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's own.
class NoseBandTest : public NoseHeightPlayTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(NoseBandTest, TheHeightAtOkIsJudgedAgainstTheDaysBand) {
    const BandCase& c = GetParam();
    openPlayReady(kKind, c.data);
    dragBy(c.height);
    // A verdict on the wrong height would prove nothing, so stop here if the drag missed.
    ASSERT_NEAR(play().param, c.height, 0.05f);
    const auto band = Play3_NoseHeightCode::bandFor(c.data);
    // Read with the finger still down: the guides must have their colour before OK is pressed.
    EXPECT_EQ(green(woman().objectNoseHeightGuides[0]), c.success) << "the guides show the band";
    lift();
    ASSERT_TRUE(okShowing());
    tapOk();
    EXPECT_EQ(play().success, c.success) << band.lower << ".." << band.upper;
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
    EXPECT_EQ(logged("success play 3"), c.success);
}

// Heights sit half a unit off the whole numbers, so the 0.05 drag tolerance cannot change a
// verdict. For data 2, 59.5 fails and 60.5 passes, while 80.5 passes and 81.5 fails. The 0.0 case
// still presses and lifts, only without moving.
INSTANTIATE_TEST_SUITE_P(Bands, NoseBandTest,
                         ::testing::Values(BandCase{"Data2At59Fails", 2, 59.5f, false},
                                           BandCase{"Data2At60Succeeds", 2, 60.5f, true},
                                           BandCase{"Data2At80Succeeds", 2, 80.5f, true},
                                           BandCase{"Data2At81Fails", 2, 81.5f, false},
                                           BandCase{"Data0At50Succeeds", 0, 50.5f, true},
                                           BandCase{"Data1At70Succeeds", 1, 70.5f, true},
                                           BandCase{"Data1At49Fails", 1, 49.5f, false},
                                           BandCase{"Data1At71Fails", 1, 71.5f, false},
                                           BandCase{"OtherDataUntouchedSucceeds", 5, 0.0f, true},
                                           BandCase{"OtherDataRaisedFails", 5, 10.5f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct PlanCase {
    const char* name;
    int data;
    game::NoseHeightPlan::Goal goal;
};

class NosePlanTest : public NoseHeightPlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(NosePlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    // Opened without the one-second wait, so the plan has to cope with the start pause itself.
    openPlay(kKind, c.data);
    game::NoseHeightPlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan));
    playInput();
    const bool success = c.goal == game::NoseHeightPlan::Goal::Success;
    // Checked before the score, because an expected 0 could otherwise come from a play that never
    // finished.
    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "OK was pressed";
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0) << play().param;
}

INSTANTIATE_TEST_SUITE_P(
    Goals, NosePlanTest,
    ::testing::Values(PlanCase{"SuccessData0", 0, game::NoseHeightPlan::Goal::Success},
                      PlanCase{"SuccessData1", 1, game::NoseHeightPlan::Goal::Success},
                      PlanCase{"SuccessData2", 2, game::NoseHeightPlan::Goal::Success},
                      PlanCase{"SuccessOtherData", 4, game::NoseHeightPlan::Goal::Success},
                      PlanCase{"FailData1", 1, game::NoseHeightPlan::Goal::Fail},
                      PlanCase{"FailData2", 2, game::NoseHeightPlan::Goal::Fail},
                      PlanCase{"FailOtherData", 4, game::NoseHeightPlan::Goal::Fail}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace shape_play_test
