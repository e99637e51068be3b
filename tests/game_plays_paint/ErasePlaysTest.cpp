// The unwanted-hair and teeth plays through the pointer: the tool's ray
// erases the play's canvas while the finger is down, the score after a release
// is the erased share of the picture, and OK wants 70. The face shaver rests
// on the skin turned like "Angle"; the brush reaches for the teeth and slides
// back at 30 a second, with foam while the finger is down. The autopilot's
// plans reach both verdicts on the bundled package's days.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Mathf.h"
#include "game/autopilot/plays/FaceProbe.h"
#include "game/autopilot/plays/HandleStrokePlanner.h"
#include "game/autopilot/plays/TeethPlan.h"
#include "game/autopilot/plays/UnwantedHairPlan.h"
#include "game/plays/Play8_UnwantedHairCode.h"
#include "game/plays/Play9_TeethCode.h"
#include "tests/game_plays_paint/PaintPlayFixture.h"

namespace paint_play_test {
namespace {

using game::Play8_UnwantedHairCode;
using game::Play9_TeethCode;

// Shared steps for both plays. Tests go through openDay before they touch a canvas or a play
// component, since the accessors look up live scene objects by name.
class ErasePlaysTest : public PaintPlayFixture {
  protected:
    // Returns void because gtest's ASSERT macros leave the enclosing function with a plain return.
    // dayIndex counts from 0, so 4 is bundled day 5.
    void openDay(int dayIndex, const char* controllerName) {
        bootMain();
        startDay(dayIndex);
        openPlay(0, controllerName);
        ASSERT_TRUE(stepUntil([] { return opened(); }, 120));
        step();  // the first frame of play
    }
    // Polled by stepUntil: while neither controller object exists it answers false, so waiting
    // goes on through the scene change until the opening timer has run down to 0.
    [[nodiscard]] static bool opened() {
        if (auto* hair = engine::GameObject::Find("Play8_UnwantedHairCode"))
            return hair->GetComponent<Play8_UnwantedHairCode>()->timer == 0.0f;
        if (auto* teeth = engine::GameObject::Find("Play9_TeethCode"))
            return teeth->GetComponent<Play9_TeethCode>()->timer == 0.0f;
        return false;
    }
    [[nodiscard]] static Play8_UnwantedHairCode& hairPlay() {
        return component<Play8_UnwantedHairCode>("Play8_UnwantedHairCode");
    }
    [[nodiscard]] static Play9_TeethCode& teethPlay() {
        return component<Play9_TeethCode>("Play9_TeethCode");
    }
    // Handle-to-hit distance x 100, as the plays measure it.
    [[nodiscard]] static float reach() {
        return glm::distance(painter().objectHandle->transform().position(),
                             painter().objectHit->transform().position()) *
               100.0f;
    }
    // Erases opaque pixels straight off the canvas until `left` of them remain.
    static void eraseUntil(game::EraseCode& canvas, int left) {
        engine::Texture2D& t = *canvas.erase_texture;
        int opaque = 0;
        // Any alpha above 0 counts as opaque, so half-transparent edge pixels are part of the
        // total too.
        for (const auto& c : t.GetPixels32()) opaque += c.a != 0 ? 1 : 0;
        // Goes row by row from pixel 0 and stops as soon as `left` opaque pixels remain. If there
        // are no more than that to begin with, nothing is erased.
        for (int i = 0; i < t.width() * t.height() && opaque > left; ++i) {
            const int x = i % t.width();
            const int y = i / t.width();
            // Already clear pixels must not lower the count, or the loop would stop with too many
            // opaque ones left.
            if (t.GetPixel32(x, y).a == 0) continue;
            t.SetPixel32(x, y, {0, 0, 0, 0});
            --opaque;
        }
        t.Apply();
    }
};

// ---- the score at OK: 69 fails, 70 succeeds -------------------------------------------------

struct ScoreCase {
    // Becomes the test's name suffix, so gtest needs it unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    int dayIndex;
    const char* controller;
    // The canvas this play erases; the other four of the five must stay locked.
    int slot;
    int score;
};

class EraseScoreTest : public ErasePlaysTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(EraseScoreTest, SeventyIsEnough) {
    const ScoreCase& c = GetParam();
    openDay(c.dayIndex, c.controller);
    // The local reference hides the fixture's canvas() method, hence `this->canvas` here and in
    // the loop.
    game::EraseCode& canvas = this->canvas(c.slot);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(this->canvas(slot).process_lock, slot != c.slot) << slot;
    }
    // Leave a share of the picture that scores c.score, then touch where the
    // tool rests (no picture there) and lift: the release scores the canvas.
    const int total = canvas.default_non_alpha_score;
    // The extra 0.5 aims at the middle of a percent step, so cutting the pixel count to an int
    // cannot tip the score to its neighbour. For 69, keep is 0.315 and about 68.5% is erased; for
    // 70, keep is 0.305 and about 69.5% is erased.
    const float keep = (100.0f - static_cast<float>(c.score) + 0.5f) / 100.0f;
    eraseUntil(canvas, static_cast<int>(keep * static_cast<float>(total)));
    touchAndRelease();
    // Checked before OK: the verdict below says something about the threshold only if the canvas
    // really scored the intended number.
    ASSERT_EQ(canvas.score, c.score);
    tapOk();

    const bool success = c.score >= 70;
    const int kind = main().play_list[0];
    EXPECT_EQ(main().play_score_list[0], success ? 1 : 0);
    // Works both ways: a score of 70 must log the success line, and 69 must not.
    EXPECT_EQ(logged("success play " + std::to_string(kind)), success);
}

// Each play is tried on both sides of the limit, with only the score differing within a pair.
INSTANTIATE_TEST_SUITE_P(Thresholds, EraseScoreTest,
                         ::testing::Values(ScoreCase{"Hair69", 4, "Play8_UnwantedHairCode", 2, 69},
                                           ScoreCase{"Hair70", 4, "Play8_UnwantedHairCode", 2, 70},
                                           ScoreCase{"Stain69", 2, "Play9_TeethCode", 3, 69},
                                           ScoreCase{"Stain70", 2, "Play9_TeethCode", 3, 70}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- the tools ----------------------------------------------------------------------------

TEST_F(ErasePlaysTest, FaceShaverRestsOnTheSkinAndErasesOnlyWhileHeld) {
    openDay(4, "Play8_UnwantedHairCode");  // bundled day 5: unwanted hair first
    const engine::GameObject* angle = engine::GameObject::Find("Angle");
    ASSERT_NE(angle, nullptr);
    ASSERT_TRUE(painter().hit_status);
    EXPECT_NEAR(hairPlay().push, reach(), 1e-3f) << "on the skin with the finger up";
    // The computed reach must also arrive at the visible tool, as its local z.
    EXPECT_NEAR(hairPlay().objectFaceShaver->transform().localPosition.z, reach(), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(hairPlay().objectFaceShaver->transform().localRotation,
                                        angle->transform().localRotation),
              0.01f);

    game::EraseCode& hair = canvas(Play8_UnwantedHairCode::HAIR_SLOT);
    // A copy by value, so later erasing on the canvas cannot change what it is compared with.
    const std::vector<engine::Color32> before = hair.erase_texture->GetPixels32();
    stepSeconds(0.5f);
    EXPECT_EQ(hair.erase_texture->GetPixels32(), before);
    // Down on the upper lip, where the hair grows: it goes under the shaver.
    const game::FaceProbe probe(*painter().objectHandle);
    const auto lip = probe.handleFor({0.44f, 0.362f});
    ASSERT_TRUE(lip.has_value());
    const game::HandleStrokePlanner planner(touch(), *painter().objectHandle);
    input->press(kFree);
    // The offset is how far the finger must travel to bring the handle from rest to the lip; it is
    // added to the press point because the drag is relative to it.
    input->dragTo(kFree + planner.fingerOffset(planner.handleRest(), *lip), 30);
    input->release();
    playInput();
    EXPECT_NE(hair.erase_texture->GetPixels32(), before);
    EXPECT_GT(hair.score, 0);
    EXPECT_NEAR(hairPlay().push, reach(), 1e-3f);
}

TEST_F(ErasePlaysTest, BrushReachesForTheTeethAndSlidesBackAtThirty) {
    openDay(2, "Play9_TeethCode");  // bundled day 3: the teeth first
    auto* foam = teethPlay().objectEffectTeeth->GetComponent<engine::ParticleSystem>();
    // Unlike the shaver, the brush starts fully drawn back, at 0.
    EXPECT_FLOAT_EQ(teethPlay().push, 0.0f);
    EXPECT_FALSE(foam->isEmitting());

    input->press(kFree);
    step();
    EXPECT_TRUE(foam->isEmitting()) << "foam as soon as the finger is down";
    input->hold(60);
    playInput();
    const float d = reach();
    // With hardly any distance to cover, reaching out and sliding back would prove nothing.
    ASSERT_GT(d, 1.0f);
    EXPECT_NEAR(teethPlay().push, d, 1e-3f) << "it reaches the teeth and stops there";
    EXPECT_NEAR(teethPlay().objectBlush->transform().localPosition.z, d, 1e-3f);

    input->release();
    step();
    EXPECT_FALSE(foam->isEmitting());
    // Taken after the release step, so the measured slide covers exactly the next six steps: 30 a
    // second for 6/60 s is 3.
    const float start = teethPlay().push;
    step(6);
    EXPECT_NEAR(teethPlay().push, start - 30.0f * 6.0f / 60.0f, 1e-3f);
    // Enough time for the whole way back on top of the steps already taken, so an exact 0 shows
    // that the slide stops there and does not go negative.
    stepSeconds(d / 30.0f);
    EXPECT_FLOAT_EQ(teethPlay().push, 0.0f);
}

// ---- the plans an autopilot runs --------------------------------------------------------

enum class Kind { Hair, Teeth };

// The eyebrows and eyelashes tests have their own PlanCase in the same named namespace; the
// unnamed namespace around each keeps them apart.
struct PlanCase {
    const char* name;
    Kind kind;
    int dayIndex;
    // Picks the goal given to the plan and is also the verdict expected from it.
    bool success;
};

class ErasePlanTest : public ErasePlaysTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(ErasePlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    const auto goal =
        c.success ? game::CanvasSweepPlan::Goal::Success : game::CanvasSweepPlan::Goal::Fail;
    bootMain();
    startDay(c.dayIndex);
    int slot = 0;
    // Set inside the branches because the two controllers are different types; the checks after
    // them are shared.
    bool finished = false;
    if (c.kind == Kind::Hair) {
        openPlay(0, "Play8_UnwantedHairCode");
        game::UnwantedHairPlan plan(goal);
        ASSERT_TRUE(runPlan(plan));
        playInput();
        slot = Play8_UnwantedHairCode::HAIR_SLOT;
        finished = hairPlay().state == game::PlayCode::STATE_FINISHED;
    } else {
        openPlay(0, "Play9_TeethCode");
        game::TeethPlan plan(goal);
        ASSERT_TRUE(runPlan(plan));
        playInput();
        slot = Play9_TeethCode::TEETH_SLOT;
        finished = teethPlay().state == game::PlayCode::STATE_FINISHED;
    }
    ASSERT_TRUE(finished) << "OK was pressed";
    EXPECT_EQ(canvas(slot).score >= 70, c.success) << canvas(slot).score;
    if (!c.success) {
        // A plan that never touched the picture would fail as well, so a failing run must still
        // have erased something.
        EXPECT_GT(canvas(slot).score, 0) << "the failing plan still works on the picture";
    }
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
}

// Index 19 for hair and 16 for teeth each run with both goals, so there the verdict depends on the
// plan and not on the day.
INSTANTIATE_TEST_SUITE_P(BundledDays, ErasePlanTest,
                         ::testing::Values(PlanCase{"HairType0Success", Kind::Hair, 4, true},
                                           PlanCase{"HairType1Success", Kind::Hair, 19, true},
                                           PlanCase{"HairFail", Kind::Hair, 19, false},
                                           PlanCase{"TeethType0Success", Kind::Teeth, 2, true},
                                           PlanCase{"TeethType1Success", Kind::Teeth, 16, true},
                                           PlanCase{"TeethFail", Kind::Teeth, 16, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace paint_play_test
