// The life every play shares, seen in the spots scene: the start pause, the OK
// button offered only after a released touch, the scoring on OK, and the way
// out: the day-1 rule, a due interstitial before the next scene, the wait
// behind the advert, and the fall-back to "main".
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/main/RemoteConfigCode.h"
#include "tests/game_plays/PlayFixture.h"

namespace play_test {
namespace {

class PlayLifecycleTest : public PlayFixture {
  protected:
    // A touch on the face and its release, then OK, all through the pointer.
    void touchThenOk() {
        input->press(kFree);
        input->hold(3);
        input->release();
        playInput();
        ASSERT_TRUE(okShowing());
        tapOk();
    }
};

TEST_F(PlayLifecycleTest, StartPauseThenOkOnlyAfterAReleasedTouch) {
    bootMain();
    startDay({{1, {{0, 0}, {1, 1}}}}, 0);
    openSpots();
    EXPECT_TRUE(main().objectUIMugen->activeSelf()) << "a tutorial step shows the hint";
    EXPECT_FALSE(okShowing());

    // During the pause the painter already erases, but the play does not react:
    // the laser goes from the forehead down over the left cheek.
    queueCheekScrub();
    playInput();
    EXPECT_TRUE(touch().touch_down);
    EXPECT_GT(play().timer, 0.0f);
    EXPECT_FALSE(play().first);
    EXPECT_FALSE(play().objectBeam->activeSelf());
    input->release();
    playInput();
    EXPECT_GT(spots().score, 0) << "the stroke during the pause erased the canvas";
    EXPECT_FALSE(okShowing()) << "no touch counted yet";

    stepSeconds(1.0f);
    ASSERT_FLOAT_EQ(play().timer, 0.0f);
    EXPECT_FALSE(okShowing());

    input->press(kFree);
    input->hold(3);
    playInput();
    EXPECT_TRUE(play().first);
    EXPECT_FALSE(main().objectUIMugen->activeSelf()) << "the first touch hides the hint";
    EXPECT_FALSE(okShowing()) << "hidden while the finger is down";
    EXPECT_TRUE(play().objectBeam->activeSelf());
    input->release();
    playInput();
    EXPECT_TRUE(okShowing());
    EXPECT_FALSE(play().objectBeam->activeSelf());

    // Down again: OK hides, and shows once more on release.
    input->press(kFree);
    input->hold(2);
    playInput();
    EXPECT_FALSE(okShowing());
    input->release();
    playInput();
    EXPECT_TRUE(okShowing());
}

TEST_F(PlayLifecycleTest, OkScoresTheStepStopsTouchAndLeadsToTheNextPlay) {
    bootMain();
    startDay({{1, {{0, 1}, {1, 1}}}}, 0);
    openSpots();
    stepSeconds(1.0f);
    touchThenOk();
    EXPECT_EQ(play().state, game::PlayCode::STATE_FINISHED);
    EXPECT_EQ(main().current_step_index, 1);
    EXPECT_EQ(main().play_score_list[0], 0) << "one touch leaves most spots";
    EXPECT_FALSE(touch().active);
    EXPECT_FALSE(main().input_ok_button);
    EXPECT_TRUE(main().objectUIPlayIcons->FindChild("Set0/Check")->activeSelf());

    // Touches after OK change nothing.
    const int score = spots().score;
    input->press(kFree);
    input->dragTo(kFree + glm::vec2(0.0f, 150.0f), 10);
    input->release();
    playInput();
    EXPECT_FALSE(touch().touch_down);
    EXPECT_EQ(spots().score, score);

    EXPECT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("play1_lips"); }, 160));
    EXPECT_EQ(eventCount("watch_interstitial"), 0);
}

// What follows OK: the reaction, the fade, then a due interstitial (waited out
// in the play scene) or the next scene at once.
struct LeaveCase {
    const char* name;
    DayRow day;
    int step;
    float timer;
    int useInterstitial;
    const char* outcome;  // simulated advert outcome
    bool advert;
    const char* next;
};

class PlayLeaveTest : public PlayLifecycleTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PlayLeaveTest, InterstitialRuleAndAdvertWait) {
    const LeaveCase& c = GetParam();
    engine::Settings::set("ads.sim.interstitial.outcome", c.outcome);
    bootMain();
    startDay({{5, {{0, 1}}}, c.day}, 1, c.step);
    ASSERT_TRUE(stepUntil([] { return maxCode().checkInterstitial(); }, 120));
    openSpots();
    dataCode().USE_INTERSTITIAL = c.useInterstitial;
    stepSeconds(1.0f);
    touchThenOk();

    // The pacing timer as it stands just before the decision after the fade.
    stepSeconds(2.0f + 0.3f - 0.2f);
    main().interstitial_timer = c.timer;
    EXPECT_TRUE(engine::SceneManager::isLoaded("play0_spots"))
        << "the reaction and the fade come first";
    EXPECT_FALSE(engine::SceneManager::isLoaded(c.next));
    const bool loadedNext = stepUntil(
        [&] { return engine::SceneManager::isLoaded(c.next) || maxCode().interstitial_playing; },
        30);
    ASSERT_TRUE(loadedNext);
    EXPECT_EQ(eventCount("watch_interstitial"), c.advert ? 1 : 0);
    if (!c.advert) {
        ASSERT_TRUE(stepUntil([&] { return engine::SceneManager::isLoaded(c.next); }, 2));
        return;
    }
    const auto& e = analytics->events().back();
    EXPECT_EQ(std::get<int>(e.params.at("stage_no")), c.day.day);
    EXPECT_EQ(std::get<std::string>(e.params.at("dl_version")), main().data_dl_version);

    if (std::string_view(c.outcome) == "close") {
        // Behind the advert the play scene stays.
        stepSeconds(0.5f);
        EXPECT_TRUE(maxCode().interstitial_playing);
        EXPECT_TRUE(engine::SceneManager::isLoaded("play0_spots"));
        EXPECT_FALSE(engine::SceneManager::isLoaded(c.next));
    }
    ASSERT_TRUE(stepUntil([&] { return engine::SceneManager::isLoaded(c.next); }, 120));
    EXPECT_NEAR(main().interstitial_timer, main().remoteConfigCode->INTERSTITIAL_DISTANCE_TIME,
                0.1f)
        << "the pacing restarts after the advert";
    EXPECT_FALSE(maxCode().interstitial_dismissed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayLeaveTest,
    ::testing::Values(
        // Day 1: never between its plays, even with the timer at 0...
        LeaveCase{
            "Day1BetweenPlays", {1, {{0, 0}, {1, 1}}}, 0, 0.0f, 1, "close", false, "play1_lips"},
        // ...and after its last play the rule makes one due, timer or not.
        LeaveCase{"Day1AfterLastPlay", {1, {{1, 1}, {0, 1}}}, 1, 30.0f, 1, "close", true, "result"},
        LeaveCase{"DueBeforeResult", {2, {{0, 1}}}, 0, 0.0f, 1, "close", true, "result"},
        LeaveCase{"FailedToShowMovesOn", {2, {{0, 1}}}, 0, 0.0f, 1, "display_fail", true, "result"},
        LeaveCase{"TimerStillRunning", {2, {{0, 1}}}, 0, 0.25f, 1, "close", false, "result"},
        LeaveCase{"SwitchedOffInTheData", {2, {{0, 1}}}, 0, 0.0f, 0, "close", false, "result"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlayLifecycleTest, OpenedWithoutMainTheGameRestartsFromMain) {
    world = std::make_unique<engine::World>();
    engine::SceneManager::LoadScene("play0_spots");
    step(2);
    EXPECT_TRUE(engine::SceneManager::isLoaded("main"));
    EXPECT_NE(engine::GameObject::Find("MainCode"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Play0_SpotsCode"), nullptr);
}

}  // namespace
}  // namespace play_test
