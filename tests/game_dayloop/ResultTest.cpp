// The result screen: stars, money, the outcome, the tripled money and booking the day.
#include <string>
#include <vector>

#include "DayLoopFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/dayloop/ResultCode.h"

namespace dayloop_test {
namespace {

// Sets up a played day by hand, opens the result scene on it and steps through the star show, the
// money count and the buttons, checking what the scene shows and what it books. playedDay has to
// run before the scene is opened, because the stars and the money come from the lists it fills.
// The scene's state then serves as the clock: 1 while the money counts, 2 once the count is done,
// 3 when the buttons take presses. Pressing a button books the money and the day and leads to the
// next scene.
class ResultTest : public DayLoopFixture {
  protected:
    static game::ResultCode& result() { return component<game::ResultCode>("ResultCode"); }

    // The day `row` as the plays leave it: these kinds, these scores.
    static void playedDay(int row, const std::vector<int>& kinds, const std::vector<int>& scores) {
        game::MainCode& m = main();
        m.data_current_day_index = row;
        m.current_day_index = row;
        // Both lists keep eight places, and the unplayed ones hold kind -1 and score 0. The loop
        // below runs on the size of kinds alone, so scores must be as long, and neither may exceed
        // eight.
        m.play_list.assign(8, -1);
        m.play_score_list.assign(8, 0);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            m.play_list[i] = kinds[i];
            m.play_score_list[i] = scores[i];
        }
        m.play_list_max = static_cast<int>(kinds.size());
        // The step stands past the last play, which marks the day as fully played: with five
        // kinds, both numbers are 5.
        m.current_step_index = m.play_list_max;
        // -1 means the day earned no item, so the way on leads to the photo. A test that wants the
        // reward scene sets an item after this call.
        m.current_get_reward_item_index = -1;
    }
    // Plays the screen up to its buttons.
    void reachButtons() {
        // 480 steps are eight seconds at 60 a second. A failed ASSERT leaves only this helper, so
        // the calling test still goes on to its presses.
        ASSERT_TRUE(stepUntil([] { return result().state == 3; }, 60 * 8));
    }
    static int starsOn() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += shown("Canvas/ResultBase/Star" + std::to_string(i) + "/On");
        return n;
    }
    // Whether the customer's animation was sent to `state`: it is fading or
    // playing there, or the animator reported the state missing from her controller.
    static bool outcomeAsked(const std::string& state) {
        auto* animator =
            result().objectWoman ? result().objectWoman->GetComponent<engine::Animator>() : nullptr;
        if (!animator) return false;
        // During a fade the target is the next state, and after it the current one, so both are
        // asked.
        if (animator->GetNextAnimatorStateInfo(0).IsName(state) ||
            animator->GetCurrentAnimatorStateInfo(0).IsName(state))
            return true;
        // The " on " ends the state's name: without it, a report about SUCCESS_TEETH would also
        // count for SUCCESS.
        return logCount("State could not be found: " + state + " on ") > 0;
    }
};

// Day row 0 pays 100 in the bundled table.
TEST_F(ResultTest, StarsFollowTheShareOfSuccessesWithATwentyPercentFloor) {
    // The gauge is the share of successes, at least 0.2. Five times the gauge gives the stars and
    // the day's pay times the gauge the money, both rounded down: 2 of 3 gives 3.33, so 3 stars,
    // and 66 of 100. From three stars on the outcome is a success, and kind 9 among the plays
    // turns it into the teeth variant.
    struct Case {
        const char* name;
        std::vector<int> kinds, scores;
        int stars;
        float gaugeMax;
        const char* outcome;
        int money;
    };
    const Case cases[] = {
        {"0 of 5", {0, 1, 2, 3, 7}, {0, 0, 0, 0, 0}, 1, 0.2f, "FAILED", 20},
        {"2 of 3", {0, 1, 7}, {1, 0, 1}, 3, 0.6666667f, "SUCCESS", 66},
        {"3 of 5", {0, 1, 2, 3, 7}, {1, 1, 0, 1, 0}, 3, 0.6f, "SUCCESS", 60},
        {"5 of 5 with the teeth", {0, 1, 9, 3, 7}, {1, 1, 1, 1, 1}, 5, 1.0f, "SUCCESS_TEETH", 100},
        {"2 of 5", {0, 1, 2, 3, 7}, {1, 1, 0, 0, 0}, 2, 0.4f, "FAILED", 40},
        {"1 of 3", {0, 1, 7}, {0, 0, 1}, 1, 0.33333337f, "FAILED", 33},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playedDay(0, c.kinds, c.scores);
        // outcomeAsked also counts log lines, so a report left from the case before would pass for
        // this one.
        engine::Debug::clearCaptured();
        open("result");
        // The targets and the customer's animation are settled on opening, while the stars and the
        // money catch up later. That is why those checks wait for state 2.
        EXPECT_EQ(result().star_max, c.stars);
        EXPECT_FLOAT_EQ(result().gauge_max, c.gaugeMax);  // single precision
        EXPECT_TRUE(outcomeAsked(c.outcome));
        for (const std::string other : {"SUCCESS", "SUCCESS_TEETH", "FAILED"})
            if (other != c.outcome) {
                EXPECT_FALSE(outcomeAsked(other)) << other;
            }
        ASSERT_TRUE(stepUntil([] { return result().state == 2; }, 60 * 5));
        EXPECT_EQ(starsOn(), c.stars);
        EXPECT_EQ(result().money, c.money);
        EXPECT_EQ(text("Canvas/GaugeText"), "+" + std::to_string(c.money));
        EXPECT_FLOAT_EQ(
            find("Canvas/ResultBase/Gauge/In")->GetComponent<engine::Image>()->fillAmount(),
            c.gaugeMax);
        EXPECT_TRUE(shown("Canvas/Faces/Face" + std::to_string(c.stars)));
        for (const char* rainbow : {"EffectRainbow0", "EffectRainbow1"})
            EXPECT_EQ(find(rainbow)->GetComponent<engine::ParticleSystem>()->isPlaying(),
                      c.stars >= 3)
                << rainbow;
        // The day's verdict sounds with its face, outside the effects' turn.
        const auto& jingle = component<engine::AudioSource>("AudioSE3");
        EXPECT_EQ(jingle.clip->name, c.stars >= 3 ? "se_success" : "se_fail");
        EXPECT_TRUE(jingle.isPlaying());
        EXPECT_LT(jingle.time(), 0.1f) << "started as the face appeared";
        reachButtons();
        EXPECT_TRUE(pressable(find("Canvas/ButtonNext")));
        EXPECT_TRUE(pressable(find("Canvas/ButtonNoThanks")));
    }
}

TEST_F(ResultTest, StarsAppearOneByOneAndTheCountLastsGaugeMaxSeconds) {
    start();
    playedDay(0, {0, 1, 2, 3, 7}, {1, 1, 1, 0, 0});
    open("result");
    EXPECT_EQ(text("Canvas/GaugeText"), "+0");
    // The checks fall 0.95, 1.75, 2.65 and 3.3 seconds after opening, between the scene's own
    // steps, so a change to its timing has to be carried over here.
    seconds(0.5f + 0.45f);
    EXPECT_EQ(starsOn(), 1);
    seconds(0.8f);
    EXPECT_EQ(starsOn(), 3);
    seconds(0.9f);  // the count has begun
    EXPECT_EQ(result().state, 1);
    // The count lasts gauge_max seconds, 0.6 for three of five, so 0.65 more ends it however
    // lately it began.
    seconds(0.65f);
    EXPECT_EQ(result().state, 2);
    // Multiplying comes first because the division is between ints: 100 * 3 / 5 is 60, while 3 / 5
    // alone would be 0.
    EXPECT_EQ(result().money, data().getDataDays_Money(0) * 3 / 5) << "three of five plays";
}

TEST_F(ResultTest, TheRewardedAdvertTriplesTheMoneyAndSaysSo) {
    start();
    playedDay(0, {0}, {1});
    // A balance other than zero tells adding from overwriting: one success of one pays 100,
    // tripled 300, so 307 is expected.
    main().data_money = 7;
    open("result");
    reachButtons();
    press("Canvas/ButtonNext");
    EXPECT_EQ(lastIntParam("watch_ad", "result"), 1);
    ASSERT_TRUE(stepUntil([] { return shown("MainCanvas/SystemWindow"); }, 60 * 5));
    const int tripled = 3 * data().getDataDays_Money(0);
    EXPECT_EQ(text("MainCanvas/SystemWindow/Window/Text"),
              "Get money!\n+" + std::to_string(tripled));
    seconds(0.3f);
    press("MainCanvas/SystemWindow/Window/Button");
    EXPECT_EQ(main().data_money, 7 + tripled);
    EXPECT_EQ(main().data_day_complete_count[0], 1);
    EXPECT_EQ(main().data_current_day_index, 1);
    EXPECT_TRUE(stepUntilScene("photo", 10));
}

TEST_F(ResultTest, NoThanksBooksThePlainMoneyCappedAndWrapsAfterTheLastDay) {
    start();
    const int last = data().USE_DAYS_MAX - 1;
    playedDay(last, {0}, {1});
    main().data_money = 99999950;
    const int pay = data().getDataDays_Money(last);
    // The balance is 49 below the cap of 99999999, so a smaller pay would never reach it and the
    // test would prove nothing.
    ASSERT_GT(pay, 49);
    open("result");
    reachButtons();
    press("Canvas/ButtonNoThanks");
    EXPECT_EQ(main().data_money, 99999999);
    EXPECT_EQ(main().data_current_day_index, 0);
    // The count belongs to the day just played, not to day 0, which the index has wrapped to.
    EXPECT_EQ(main().data_day_complete_count[static_cast<std::size_t>(last)], 1);
    EXPECT_FALSE(shown("MainCanvas/SafeArea/Money"));
    EXPECT_TRUE(stepUntilScene("photo", 10));
}

TEST_F(ResultTest, ADayWithAnItemLeadsToTheRewardSceneAndACompletedDaySendsNoLevelComplete) {
    start();
    playedDay(0, {0}, {1});
    main().current_get_reward_item_index = 10;
    // The day was completed twice before, so only game_end may be sent for it, not level_complete.
    main().data_day_complete_count[0] = 2;
    open("result");
    EXPECT_EQ(eventCount("level_complete"), 0);
    EXPECT_EQ(eventCount("game_end"), 1);
    reachButtons();
    main().interstitial_timer = 0.0f;  // due: the interstitial comes first
    press("Canvas/ButtonNoThanks");
    EXPECT_EQ(lastIntParam("watch_interstitial", "stage_no"), 1);
    // The booking waits for the interstitial to end: the count is still 2 right after the press
    // and 3 once the next scene is up.
    EXPECT_EQ(main().data_day_complete_count[0], 2);
    ASSERT_TRUE(stepUntilScene("reward_item", 60 * 5));
    EXPECT_EQ(main().data_day_complete_count[0], 3);
    EXPECT_EQ(main().data_money, data().getDataDays_Money(0));
}

}  // namespace
}  // namespace dayloop_test
