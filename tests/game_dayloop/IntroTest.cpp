// The home screen: the day's buttons, VIP days, skipping, the clinic lock,
// the settings window and the error window.
#include <nlohmann/json.hpp>
#include <string>

#include "DayLoopFixture.h"
#include "game/dayloop/IntroCode.h"
#include "game/main/LangCode.h"

namespace dayloop_test {
namespace {

constexpr const char* kStart = "Canvas/FaceWindow/ButtonStart";
constexpr const char* kVipStart = "Canvas/FaceWindow/ButtonVipStart";
constexpr const char* kNoThanks = "Canvas/FaceWindow/ButtonNoThanks";
// Ends in a slash so that tests can append the name of a control.
constexpr const char* kSettingsPanel = "MainCanvas/SettingsWindow/Window/";

// Day rows 0 and 1 are VIP days paying 50; the table is two days long.
void twoVipDays(nlohmann::ordered_json& doc) {
    for (int row : {0, 1}) {
        setCell(doc, "dataPac_DaysA", row, "Vip", "1");
        setCell(doc, "dataPac_DaysA", row, "VipMoney", "50");
    }
    // Two days are the shortest table that shows both a step to the next day and the wrap back to
    // the first.
    doc["use_days_max"] = "2";
}

// Most tests here read IntroCode's state directly: 1 while the day is on offer, 4 once a VIP
// advert has paid out.
class IntroTest : public DayLoopFixture {
  protected:
    static game::IntroCode& intro() { return component<game::IntroCode>("IntroCode"); }
    // Back on the home screen of the next day, offering it.
    void awaitHome() {
        // The photo scene is awaited first because the home screen being left is also called
        // "intro"; waiting for that name alone could succeed before anything had changed.
        ASSERT_TRUE(stepUntilScene("photo", 60 * 5));
        ASSERT_TRUE(stepUntilScene("intro", 120));
        ASSERT_TRUE(stepUntil([] { return intro().state == 1; }, 120));
    }
};

// An ordinary day offers a single start button, and the VIP pair stays hidden.
TEST_F(IntroTest, OffersTheDayWithItsNumber) {
    start();
    EXPECT_TRUE(pressable(find(kStart)));
    EXPECT_FALSE(shown(kVipStart));
    EXPECT_FALSE(shown(kNoThanks));
    EXPECT_EQ(text(std::string(kStart) + "/TMP"), "Day 1");
    EXPECT_EQ(text("MainCanvas/SafeArea/Money/TMP"), "0");
    press("Canvas/ButtonShop");
    EXPECT_TRUE(stepUntilScene("shop", 30));
}

TEST_F(IntroTest, ADayNumberThatDoesNotParseReadsAsZeroAndTheDayStillStarts) {
    // Written after loading because the package loader refuses such a value. The number is needed
    // for both the button and the level event, yet the bad cell is logged once.
    startWithCells({{"dataPac_DaysA", 0, "Day", "first"}});
    EXPECT_EQ(text(std::string(kStart) + "/TMP"), "Day 0");
    press(kStart);
    ASSERT_TRUE(stepUntilScene("play0_spots", 60));
    EXPECT_EQ(lastIntParam("level_start", "level_index"), 0);
    EXPECT_EQ(logCount("bad cell DATA_DAYS_TABLE_A row 0 column 1"), 1);
}

TEST_F(IntroTest, StartPressedTwiceStartsTheDayOnce) {
    start();
    press(kStart);
    // press insists that the button can still be hit, so the second tap really lands on it. The
    // single start must come from the game ignoring that tap, not from the button having gone.
    press(kStart);
    ASSERT_TRUE(stepUntilScene("play0_spots", 60));
    EXPECT_EQ(eventCount("level_start"), 1);
    EXPECT_EQ(eventCount("game_start"), 1);
    EXPECT_EQ(lastIntParam("game_start", "stage_no"), 1);
    EXPECT_EQ(main().data_day_start_count[0], 1);
    EXPECT_EQ(main().play_list_max, 3);  // day 1 of the bundled table: spots, lips, acne
    EXPECT_EQ(main().current_get_reward_item_index, 10);
}

// A damaged or edited save may hold any day index: the home screen plays row 0 then.
TEST_F(IntroTest, ASavedDayIndexOutsideTheTablePlaysRowZero) {
    // One value far above the table and one below zero, each on a newly booted game.
    for (int saved : {1000000000, -7}) {
        SCOPED_TRACE(saved);
        start();
        main().data_current_day_index = saved;
        // Cleared after the boot, so the count of 1 below covers only the visit that meets the bad
        // index.
        engine::Debug::clearCaptured();
        engine::SceneManager::LoadScene("photo");
        awaitHome();
        EXPECT_EQ(main().data_current_day_index, 0);
        EXPECT_EQ(
            logCount("### saved day index " + std::to_string(saved) + " is outside the day table"),
            1);
        // The repaired index must also be playable, not just displayed.
        press(kStart);
        ASSERT_TRUE(stepUntilScene("play0_spots", 60));
        EXPECT_EQ(eventCount("game_start"), 1);
    }
}

// A day row whose play is no play (the loader refuses such a table; this is what
// reaches the home screen if anything else fills it) never starts, whatever is pressed.
TEST_F(IntroTest, ADayWithoutAPlayableStepIsNeverStartedNorSavedPerPress) {
    for (const char* kind : {"42", "-1", ""}) {
        SCOPED_TRACE(std::string("Play0 = \"") + kind + "\"");
        // Boot messages of the previous round would otherwise add to the count of the "no play"
        // line below.
        engine::Debug::clearCaptured();
        startWithCells({{"dataPac_DaysA", 0, "Play0", kind}});
        // Taken after arrival, since reaching the home screen may save too; only saves caused by
        // the presses would make the later count differ.
        const int saves = logCount("=== SAVE DATA ===");
        for (int i = 0; i < 5; ++i) {
            press(kStart);
            // Half a second after each press leaves time for a wrongly started day to show itself.
            step(30);
        }
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "intro");
        EXPECT_EQ(eventCount("game_start"), 0);
        EXPECT_EQ(eventCount("level_start"), 0);
        EXPECT_EQ(logCount("=== SAVE DATA ==="), saves) << "no save per press";
        // One line in all, not one for each of the five presses.
        EXPECT_EQ(logCount("### day row 0 has no play to start"), 1);
        EXPECT_TRUE(pressable(find("Canvas/ButtonShop"))) << "the screen stays usable";
    }
}

TEST_F(IntroTest, VipDayWithAReadyAdvertPaysTheVipMoneyBeforeThePlays) {
    start(twoVipDays);
    EXPECT_TRUE(pressable(find(kVipStart)));
    EXPECT_FALSE(shown(kStart));
    EXPECT_EQ(text(std::string(kVipStart) + "/TMP_MONEY"), "50");
    // Nine below the cap: 99999990 + 50 would be 100000040, so the balance must stop at 99999999.
    main().data_money = 99999990;  // the cap holds
    press(kVipStart);
    // The counter and the event are already there a few frames after the press, while the
    // one-second advert still runs; the money comes only after it.
    EXPECT_EQ(main().data_reward_show_count, 1);
    EXPECT_EQ(lastIntParam("watch_ad", "reward_vip"), 1);
    ASSERT_TRUE(stepUntil([] { return intro().state == 4; }, 60 * 5));
    EXPECT_EQ(main().data_money, 99999999);
    EXPECT_TRUE(shown("Canvas/Cover"));
    // A finished rewarded advert also restarts the wait for the next interstitial. The tolerance
    // of 0.2 seconds, 12 frames, covers the time the timer has already run.
    EXPECT_NEAR(main().interstitial_timer, main().remoteConfigCode->INTERSTITIAL_DISTANCE_TIME,
                0.2f);
    ASSERT_TRUE(stepUntilScene("play0_spots", 60));
    EXPECT_EQ(eventCount("game_start"), 1);
}

TEST_F(IntroTest, VipDayWithoutAnAdvertCanOnlyBeSkipped) {
    // Without fill no rewarded advert becomes ready, so the VIP button has nothing to show. The
    // second of waiting below proves that the press leaves the screen, the counter and the log
    // unchanged.
    start(twoVipDays, [] { engine::Settings::set("ads.sim.rewarded.fill", "no_fill"); });
    press(kVipStart);
    seconds(1.0f);
    EXPECT_EQ(intro().state, 1);
    EXPECT_EQ(main().data_reward_show_count, 0);
    EXPECT_EQ(eventCount("watch_ad"), 0);
    EXPECT_TRUE(engine::SceneManager::isLoaded("intro"));
    // No interstitial is due yet: the day is skipped at once, and the last day wraps.
    press(kNoThanks);
    awaitHome();
    EXPECT_EQ(main().data_current_day_index, 1);
    press(kNoThanks);
    awaitHome();
    // With two days in the table, index 1 moves on to 2, which wraps to 0.
    EXPECT_EQ(main().data_current_day_index, 0);
    EXPECT_EQ(eventCount("watch_interstitial"), 0);
    // Skipping pays nothing, neither the VIP money nor the day's pay.
    EXPECT_EQ(main().data_money, 0);
}

TEST_F(IntroTest, SkippingWithAnInterstitialDueShowsItFirst) {
    start(twoVipDays);
    // A timer at zero makes an interstitial due, so the skip has to go through the advert.
    main().interstitial_timer = 0.0f;
    press(kNoThanks);
    EXPECT_EQ(eventCount("watch_interstitial"), 1);
    EXPECT_EQ(main().data_current_day_index, 0);  // not before the advert closes
    awaitHome();
    EXPECT_EQ(main().data_current_day_index, 1);
    // The timer was zero before the press, so a value above 50 shows that the advert started it
    // again.
    EXPECT_GT(main().interstitial_timer, 50.0f);
}

TEST_F(IntroTest, TheClinicStaysLockedUntilItsDayIsCompleted) {
    start();
    // The day tag appears twice so that the test notices if only the first one is filled in.
    main().langCode->LANG_IDLE_LOCK[0] = "Clear day <day>, then <day> opens it";
    press("Canvas/ButtonIdle");
    EXPECT_TRUE(shown("MainCanvas/SystemWindow"));
    EXPECT_EQ(text("MainCanvas/SystemWindow/Window/Text"),
              "Clear day " + std::to_string(data().OPEN_IDLE_DAY) + ", then " +
                  std::to_string(data().OPEN_IDLE_DAY) + " opens it");
    seconds(0.3f);  // the window pops in
    press("MainCanvas/SystemWindow/Window/Button");
    seconds(0.6f);
    EXPECT_FALSE(shown("MainCanvas/SystemWindow"));

    // Days count from one and the completion slots from zero, so day 5, for instance, is recorded
    // in slot 4.
    main().data_day_complete_count[static_cast<std::size_t>(data().OPEN_IDLE_DAY - 1)] = 1;
    press("Canvas/ButtonIdle");
    EXPECT_TRUE(stepUntilScene("idle", 60));
}

TEST_F(IntroTest, TheSettingsWindowTogglesSoundAndVibrationAndOpensOnlyWebAddresses) {
    // The query holds characters that mean something to a command shell; the address must still
    // arrive exactly as written in the package.
    start([](nlohmann::ordered_json& doc) {
        doc["pp_url"] = "https://glowfix.example/privacy?x=1;rm&y=$(id)";
    });
    press("Canvas/ButtonSettings");
    EXPECT_TRUE(shown("MainCanvas/SettingsWindow"));
    seconds(0.3f);
    const std::string panel = kSettingsPanel;
    // Each toggle is a pair of buttons named after the current state: pressing the "On" one
    // switches the sound off and puts the "Off" one in its place.
    press(panel + "ButtonSoundOn");
    EXPECT_FLOAT_EQ(main().data_volume, 0.0f);
    EXPECT_TRUE(pressable(find(panel + "ButtonSoundOff")));
    press(panel + "ButtonSoundOff");
    EXPECT_FLOAT_EQ(main().data_volume, 1.0f);
    press(panel + "ButtonVibOn");
    EXPECT_EQ(main().data_vib, 0);
    press(panel + "ButtonVibOff");
    EXPECT_EQ(main().data_vib, 1);
    // The consent controls sit in the window too, each pressable where shown.
    for (const char* control : {"CmpButton/Contents", "ApproveTrackingButton/Toggle"})
        if (shown(panel + control)) {
            EXPECT_TRUE(pressable(find(panel + control))) << control;
        }

    press(panel + "ButtonInfo");
    // An ASSERT, because the next line indexes the list and needs an entry there.
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0],
              "https://glowfix.example/privacy?x=1;rm&y=$(id)");
    press(panel + "ButtonClose");
    seconds(0.6f);
    EXPECT_FALSE(shown("MainCanvas/SettingsWindow"));
    EXPECT_TRUE(pressable(find(kStart)));

    // A second visit binds the toggles again without adding the controls twice.
    open("intro");
    ASSERT_TRUE(stepUntil([] { return intro().state == 1; }, 120));
    int controls = 0;
    for (auto* child : find("MainCanvas")->FindChild("SettingsWindow/Window")->children())
        controls += child->name == "CmpButton";
    // The window must not gather another set of controls on each visit to the home screen; adding
    // them again would give 2 here.
    EXPECT_EQ(controls, 1);
}

TEST_F(IntroTest, APrivacyAddressThatIsNotAWebAddressIsNeverOpened) {
    // A well-formed address of another scheme: the button can be pressed, but nothing may reach
    // openedUrls.
    start([](nlohmann::ordered_json& doc) { doc["pp_url"] = "file:///etc/passwd"; });
    press("Canvas/ButtonSettings");
    seconds(0.3f);
    press(std::string(kSettingsPanel) + "ButtonInfo");
    EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(IntroTest, SoundShowsOffForAnyVolumeButExactlyOne) {
    start();
    // Halfway between the two values the toggle itself writes, 0 and 1. The home scene is opened
    // again so that the toggles are bound to the new volume.
    main().data_volume = 0.5f;
    open("intro");
    // The window is closed: read its toggles through the screen layer.
    engine::GameObject* panel = find("MainCanvas")->FindChild("SettingsWindow/Window");
    // activeSelf reads each toggle's own flag; activeInHierarchy would be false for both while the
    // window around them is closed.
    EXPECT_TRUE(panel->FindChild("ButtonSoundOff")->activeSelf());
    EXPECT_FALSE(panel->FindChild("ButtonSoundOn")->activeSelf());
}

TEST_F(IntroTest, OfflineArrivalShowsTheErrorWindowWhoseButtonQuits) {
    start();
    // Cut off only after start, so the package loads normally and the next arrival at home is the
    // first to find no connection.
    engine::Settings::set("device.reachability", "none");
    open("intro");
    EXPECT_TRUE(shown("MainCanvas/ErrorWindow"));
    EXPECT_EQ(text("MainCanvas/ErrorWindow/Window/Text"),
              main().langCode->LANG_CONNECTION_ERROR_RESTART[0]);
    // A second and a half gives the day time to appear if the error window did not hold it back.
    seconds(1.5f);
    EXPECT_FALSE(shown(kStart)) << "the error window blocks the day";
    press("MainCanvas/ErrorWindow/Window/Button");
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace dayloop_test
