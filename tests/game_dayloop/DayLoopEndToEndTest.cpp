// One whole day by pointer input alone: home, the spots play, result, the
// free reward item, the box, the photo and the next home screen.
#include <algorithm>
#include <string>
#include <vector>

#include "DayLoopFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/autopilot/plays/SpotsPlan.h"
#include "game/dayloop/ResultCode.h"
#include "game/main/UtilityCode.h"

namespace dayloop_test {
namespace {

// Adds what a whole day needs beyond the fixture: something that plays the spots, and a view of
// the event log cut down to the day's own milestones.
class DayLoopEndToEndTest : public DayLoopFixture {
  protected:
    // Plays the spots by pointer sweeps until the result screen opens.
    bool playSpotsToSuccess() {
        // The plan lives outside the lambda, which captures it by reference, so it is the same
        // plan that carries on from frame to frame.
        game::SpotsPlan plan(game::SpotsPlan::Goal::Success);
        // The condition doubles as the driver: each check that does not yet find the result scene
        // feeds one more plan update into the pointer. The limit of 60 * 90 is 5400 frames, or 90
        // seconds at 60 frames a second.
        return stepUntil(
            [&] {
                if (engine::SceneManager::isLoaded("result")) return true;
                plan.update(input());
                return false;
            },
            60 * 90);
    }
    // Filters the log down to five names but keeps order and repeats, so a milestone sent twice or
    // out of turn breaks the comparison at the end of the test. Other events, such as those for
    // adverts, drop out.
    [[nodiscard]] std::vector<std::string> dayEvents() const {
        static const std::vector<std::string> kDay = {"level_start", "game_start", "level_complete",
                                                      "game_end", "get_skin"};
        std::vector<std::string> out;
        for (const std::string& name : eventNames())
            if (std::find(kDay.begin(), kDay.end(), name) != kDay.end()) out.push_back(name);
        return out;
    }
};

TEST_F(DayLoopEndToEndTest, ADayOfSpotsFromHomeToTheNextHome) {
    // Day 1 of the bundled table has more plays than the spots, and this test can only play that
    // one, hence the edited package.
    start(spotsOnly);
    EXPECT_EQ(text("Canvas/FaceWindow/ButtonStart/TMP"), "Day 1");

    press("Canvas/FaceWindow/ButtonStart");
    ASSERT_TRUE(stepUntilScene("play0_spots", 60));
    ASSERT_TRUE(playSpotsToSuccess()) << "the spots play never ended";
    EXPECT_EQ(main().play_score_list[0], 1);

    // The stars, the pay text and the button are only used once the result screen has reached
    // state 3, so the test waits up to 8 seconds for it.
    ASSERT_TRUE(
        stepUntil([] { return component<game::ResultCode>("ResultCode").state == 3; }, 60 * 8));
    EXPECT_EQ(component<game::ResultCode>("ResultCode").star_max, 5);
    // Read from the day table instead of written as a number, so the test follows the package. The
    // same value must later be the whole stored balance.
    const int pay = data().getDataDays_Money(0);
    EXPECT_EQ(text("Canvas/GaugeText"), "+" + game::UtilityCode::num2Str(pay));
    press("Canvas/ButtonNoThanks");
    // Whether or not an interstitial was due, the day leads on to its reward.
    ASSERT_TRUE(stepUntilScene("reward_item", 60 * 5));

    // A loaded scene does not yet mean a usable button, so the test polls until a tap would really
    // hit it.
    ASSERT_TRUE(stepUntil([] { return pressable(find("Canvas/ButtonRewardItemSimple")); }, 60));
    press("Canvas/ButtonRewardItemSimple");
    ASSERT_TRUE(stepUntilScene("reward_item_in_box", 10));
    // From the box on, nothing is pressed: the photo and the home screen must follow by
    // themselves.
    ASSERT_TRUE(stepUntilScene("photo", 60 * 6));
    ASSERT_TRUE(stepUntilScene("intro", 60 * 2));
    ASSERT_TRUE(stepUntil([] { return pressable(find("Canvas/FaceWindow/ButtonStart")); }, 120));
    EXPECT_EQ(text("Canvas/FaceWindow/ButtonStart/TMP"), "Day 2");

    // What the store holds after the day.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_money"), pay);
    // The index counts from zero while the button and the level events count from one: index 1 is
    // the day offered as "Day 2", and the day just played is logged as level 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_current_day_index"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_day_complete_count[0]"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_day_start_count[0]"), 1);
    // The first box slot is taken by item 10, the same number get_skin reports below, and the
    // second slot stays empty, so the item was stored once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_box_items_on[0]"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_box_items_index[0]"), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_box_items_on[1]"), 0);

    const std::vector<std::string> expected = {"level_start", "game_start", "level_complete",
                                               "game_end", "get_skin"};
    EXPECT_EQ(dayEvents(), expected);
    EXPECT_EQ(lastIntParam("level_complete", "level_index"), 1);
    EXPECT_EQ(lastIntParam("get_skin", "skin_index"), 10);
}

}  // namespace
}  // namespace dayloop_test
