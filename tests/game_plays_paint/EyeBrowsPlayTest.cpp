// The eyebrows play through the pointer: the shaver erases the open brow's
// canvas, each brow is scored against its target at every release, the first
// OK turns to the right brow and the second judges both; a perfect brow leaves
// the scene as its exact target. The autopilot's plan reaches both verdicts on
// the bundled package's eyebrow days.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/SceneManager.h"
#include "game/autopilot/plays/EyeBrowsPlan.h"
#include "game/plays/Play2_EyeBrowsCode.h"
#include "tests/game_plays_paint/BrowPictures.h"
#include "tests/game_plays_paint/PaintPlayFixture.h"

namespace paint_play_test {
namespace {

using game::Play2_EyeBrowsCode;
constexpr int kLeft = Play2_EyeBrowsCode::LEFT_SLOT;
constexpr int kRight = Play2_EyeBrowsCode::RIGHT_SLOT;

class EyeBrowsPlayTest : public PaintPlayFixture {
  protected:
    // Bundled day 7 (index 6): the eyebrows first, customer 6 with brow shape 0.
    void openDay(int dayIndex = 6, int stepIndex = 0) {
        bootMain();
        startDay(dayIndex);
        openPlay(stepIndex, "Play2_EyeBrowsCode");
        ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 120));
    }
    [[nodiscard]] static Play2_EyeBrowsCode& play() {
        return component<Play2_EyeBrowsCode>("Play2_EyeBrowsCode");
    }
    [[nodiscard]] static bool fadePlaying(const char* clip) {
        const auto* anim = main().objectUIFade->GetComponent<engine::Animation>();
        return anim && anim->IsPlaying(clip);
    }
    // First OK, then the camera turn until the right brow is open.
    void switchToRightBrow() {
        tapOk();
        ASSERT_EQ(play().mode, Play2_EyeBrowsCode::MODE_RIGHT);
        ASSERT_TRUE(stepUntil([] { return play().timer == 0.0f; }, 120));
        step(20);
    }
    // The right brow prepared perfect and released on, then the final OK.
    void finishWithPerfectRightBrow() {
        BrowPictures::install(canvas(kRight), 300, 600);
        touchAndRelease();
        ASSERT_EQ(canvas(kRight).score, 100);
        tapOk();
        ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED);
    }
};

// ---- the target scoring's thresholds, judged by the play ------------------------------------

struct ThresholdCase {
    const char* name;
    int insideShaved;   // of 1000 target pixels
    int outsideShaved;  // of 1000 hair pixels outside the target
    bool perfect;
};

class BrowThresholdTest : public EyeBrowsPlayTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(BrowThresholdTest, LeftBrowDecidesTheVerdict) {
    const ThresholdCase& c = GetParam();
    openDay();
    BrowPictures::install(canvas(kLeft), c.insideShaved, c.outsideShaved);
    touchAndRelease();
    EXPECT_FLOAT_EQ(canvas(kLeft).inside, static_cast<float>(c.insideShaved) / 1000.0f);
    EXPECT_FLOAT_EQ(canvas(kLeft).outside, static_cast<float>(c.outsideShaved) / 1000.0f);
    EXPECT_EQ(canvas(kLeft).score, c.perfect ? 100 : 0);

    switchToRightBrow();
    finishWithPerfectRightBrow();
    EXPECT_EQ(play().success, c.perfect);
    EXPECT_EQ(main().play_score_list[0], c.perfect ? 1 : 0);
    EXPECT_EQ(logged("success play 2"), c.perfect);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BrowThresholdTest,
                         ::testing::Values(ThresholdCase{"ExactlyThirtyInSixtyOut", 300, 600, true},
                                           ThresholdCase{"BeyondThirtyInAllOut", 301, 1000, false},
                                           ThresholdCase{"JustUnderSixtyOut", 300, 599, false},
                                           ThresholdCase{"NothingShaved", 0, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- which score counts ----------------------------------------------------------------------

TEST_F(EyeBrowsPlayTest, TheLastReleaseBeforeTheFirstOkCounts) {
    openDay();
    BrowPictures::install(canvas(kLeft), 0, 1000);
    touchAndRelease();
    ASSERT_EQ(canvas(kLeft).score, 100);
    // Shaving on into the guide: the next release scores the brow again.
    BrowPictures::shave(canvas(kLeft), 0, 400);
    touchAndRelease();
    EXPECT_EQ(canvas(kLeft).score, 0);

    switchToRightBrow();
    finishWithPerfectRightBrow();
    EXPECT_FALSE(play().success);
}

TEST_F(EyeBrowsPlayTest, NothingAfterTheFirstOkChangesTheLeftBrow) {
    openDay();
    BrowPictures::install(canvas(kLeft), 0, 1000);
    touchAndRelease();
    switchToRightBrow();
    // The left brow is locked and no longer scored: even its pixels changing
    // does not change its score through the right brow's releases.
    EXPECT_TRUE(canvas(kLeft).process_lock);
    BrowPictures::shave(canvas(kLeft), 0, 1000);
    touchAndRelease();
    EXPECT_EQ(canvas(kLeft).score, 100);
    finishWithPerfectRightBrow();
    EXPECT_EQ(canvas(kLeft).score, 100);
    EXPECT_TRUE(play().success);
}

// ---- the switch to the right brow ------------------------------------------------------------

TEST_F(EyeBrowsPlayTest, FirstOkTurnsToTheRightBrow) {
    openDay();
    EXPECT_TRUE(woman().objectFacePainter->FindChild("EyeBrowsGuide0")->activeSelf() ||
                woman().objectFacePainter->FindChild("EyeBrowsGuide1")->activeSelf());
    EXPECT_FALSE(canvas(kLeft).process_lock);
    EXPECT_TRUE(canvas(kRight).process_lock);
    touchAndRelease();
    tapOk();

    EXPECT_EQ(play().mode, Play2_EyeBrowsCode::MODE_RIGHT);
    EXPECT_FALSE(play().first);
    EXPECT_GT(play().timer, 1.4f);
    EXPECT_TRUE(canvas(kLeft).process_lock);
    EXPECT_TRUE(canvas(kRight).process_lock);
    EXPECT_FALSE(woman().objectFacePainter->FindChild("EyeBrowsGuide0")->activeSelf());
    EXPECT_FALSE(woman().objectFacePainter->FindChild("EyeBrowsGuide1")->activeSelf());

    stepSeconds(1.05f);  // the covering fade has started, the brows are still locked
    EXPECT_TRUE(fadePlaying("anim_fade_in"));
    EXPECT_TRUE(canvas(kRight).process_lock);
    stepSeconds(0.5f);  // 1.5 s: the camera turns and the right brow opens under the reveal
    EXPECT_TRUE(fadePlaying("anim_fade_out"));
    EXPECT_TRUE(play().objectCamera->GetComponent<engine::Animation>()->IsPlaying(
        Play2_EyeBrowsCode::CAMERA_CLIP));
    EXPECT_FALSE(canvas(kRight).process_lock);
    EXPECT_TRUE(canvas(kLeft).process_lock);
    EXPECT_EQ(painter().ERASE_INDEX, kRight);

    // OK is offered again only after a new touch; touching without shaving fails.
    step(30);
    EXPECT_FALSE(okShowing());
    touchAndRelease();
    EXPECT_TRUE(okShowing());
    EXPECT_EQ(canvas(kRight).score, 0);
    tapOk();
    EXPECT_EQ(play().state, game::PlayCode::STATE_FINISHED);
    EXPECT_FALSE(play().success);
}

// ---- what the result screen shows ------------------------------------------------------------

TEST_F(EyeBrowsPlayTest, APerfectBrowLeavesAsItsTargetAndAShavedOneAsShaved) {
    openDay(10);  // bundled day 11: the eyebrows alone, then the result screen
    BrowPictures::install(canvas(kLeft), 300, 600);
    touchAndRelease();
    switchToRightBrow();
    BrowPictures::install(canvas(kRight), 301, 1000);
    touchAndRelease();
    const engine::Texture2DPtr leftShown = canvas(kLeft).erase_texture;
    const engine::Texture2DPtr leftTarget = canvas(kLeft).success_texture;
    const engine::Texture2DPtr rightShown = canvas(kRight).erase_texture;
    const std::vector<engine::Color32> rightShaved = rightShown->GetPixels32();
    tapOk();

    ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("result"); }, 300));
    EXPECT_TRUE(main().param_eye_brows) << "the result screen shows the treated brows";
    EXPECT_TRUE(BrowPictures::samePixels(*leftShown, *leftTarget));
    EXPECT_EQ(rightShown->GetPixels32(), rightShaved);
}

// ---- the plan an autopilot runs ---------------------------------------------------------

struct PlanCase {
    const char* name;
    int dayIndex;
    game::EyeBrowsPlan::Goal goal;
    bool success;
};

class EyeBrowsPlanTest : public EyeBrowsPlayTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(EyeBrowsPlanTest, PointerOnlyPlanReachesItsVerdict) {
    const PlanCase& c = GetParam();
    bootMain();
    startDay(c.dayIndex);
    openPlay(0, "Play2_EyeBrowsCode");
    game::EyeBrowsPlan plan(c.goal);
    ASSERT_TRUE(runPlan(plan));
    playInput();

    ASSERT_EQ(play().state, game::PlayCode::STATE_FINISHED) << "both OKs were pressed";
    EXPECT_EQ(canvas(kLeft).score == 100, c.success)
        << canvas(kLeft).inside << " " << canvas(kLeft).outside;
    EXPECT_EQ(canvas(kRight).score, 100) << canvas(kRight).inside << " " << canvas(kRight).outside;
    if (!c.success) {
        EXPECT_GT(canvas(kLeft).inside, 0.3f) << "the fail plan shaves into the guide";
    }
    EXPECT_EQ(main().play_score_list[0], c.success ? 1 : 0);
    EXPECT_EQ(logged("success play 2"), c.success);

    const engine::Texture2DPtr left = canvas(kLeft).erase_texture;
    const engine::Texture2DPtr leftTarget = canvas(kLeft).success_texture;
    const engine::Texture2DPtr right = canvas(kRight).erase_texture;
    const engine::Texture2DPtr rightTarget = canvas(kRight).success_texture;
    ASSERT_TRUE(stepUntil([] { return !engine::GameObject::Find("Play2_EyeBrowsCode"); }, 300));
    EXPECT_EQ(BrowPictures::samePixels(*left, *leftTarget), c.success);
    EXPECT_TRUE(BrowPictures::samePixels(*right, *rightTarget));
}

INSTANTIATE_TEST_SUITE_P(
    BundledDays, EyeBrowsPlanTest,
    ::testing::Values(PlanCase{"TutorialDayShape1Success", 1, game::EyeBrowsPlan::Goal::Success,
                               true},
                      PlanCase{"Shape0Success", 6, game::EyeBrowsPlan::Goal::Success, true},
                      PlanCase{"Shape1Fail", 10, game::EyeBrowsPlan::Goal::Fail, false},
                      PlanCase{"Shape0Fail", 6, game::EyeBrowsPlan::Goal::Fail, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace paint_play_test
