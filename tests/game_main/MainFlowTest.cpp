// The main controller's own rules: first-frame set-up, timers, the step to the
// next play, the day-1 advert rule, the item box, the review request, the
// contact vibration, the shared buttons and the debug day controls.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "engine/ui/Button.h"
#include "game/data/DataCode.h"
#include "game/main/RemoteConfigCode.h"

namespace {

using game::MainCode;

// Looks the component up on each call, because a boot replaces the World and everything in it.
// There is no null check, so boot must have run first.
game::DataCode& data() {
    return *engine::GameObject::Find("DataCode")->GetComponent<game::DataCode>();
}

// The path is relative to the main canvas, for example "SafeArea/OkButton".
engine::GameObject* screen(std::string_view path) {
    return engine::GameObject::Find(scenes::kMainCanvasName)->FindChild(path);
}

// The day table is one flat list with DAYS_TABLE_ROW cells to a row, and the cell at offset 1
// holds the day as text. Call it after boot, since it edits the live DataCode.
void setDay(int row, const char* day) {
    data().DATA_DAYS_TABLE_A[static_cast<std::size_t>(row * game::DataCode::DAYS_TABLE_ROW + 1)] =
        day;
}

using MainFlowTest = MainSceneFixture;

TEST_F(MainFlowTest, FirstFrameSetsUpStateAndScreen) {
    boot(1);
    const MainCode& m = main();
    EXPECT_EQ(m.play_list.size(), 8u);
    EXPECT_EQ(m.play_score_list.size(), 8u);
    EXPECT_EQ(m.param_acne_push.size(), 6u);
    EXPECT_FLOAT_EQ(m.idle_interstitial_timer, 60.0f);
    EXPECT_FALSE(m.objectUIPlayIcons->activeSelf());
    EXPECT_FALSE(m.checkOkButton());
    EXPECT_FALSE(m.objectUIMugen->activeSelf());
    EXPECT_FALSE(m.objectUIMoney->activeSelf());
    EXPECT_FALSE(m.objectUISettingsWindow->activeSelf());
    EXPECT_FALSE(m.objectUISystemWindow->activeSelf());
    EXPECT_FALSE(m.objectUIErrorWindow->activeSelf());
    // The logo without the gauge is the state that setLoading(0) gives.
    EXPECT_TRUE(m.objectUILoadingLogo->activeSelf());
    EXPECT_FALSE(m.objectUILoadingGauge->activeSelf());
    EXPECT_FALSE(m.objectUIDebugText->activeSelf());
    EXPECT_FALSE(m.objectUIButtonDebugIntro->activeSelf());
    EXPECT_FALSE(m.objectUIButtonDebugForward->activeSelf());
    EXPECT_FALSE(m.objectUIButtonDebugBack->activeSelf());
    for (const char* name : {"MainCode", "DataCode", "SoundCode", "MaxCode", "ConnectionCode",
                             "RemoteConfigCode", "UtilityCode", "LangCode"})
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
}

TEST_F(MainFlowTest, LanguageIndexFollowsTheDevice) {
    for (auto [code, lang] : {std::pair{"ja", 1}, {"en", 0}, {"fr", 0}}) {
        // The setting goes in before the boot, so that the new World finds it on its first frame.
        // Any language without an index of its own, such as French here, falls back to 0.
        engine::Settings::set("device.language", code);
        boot(1);
        EXPECT_EQ(main().lang, lang) << code;
    }
}

TEST_F(MainFlowTest, DayFlowTimerCountsDownToZeroAndClinicTimerIsLeftAlone) {
    boot(1);
    main().interstitial_timer = 0.05f;
    main().vib_loop_timer = 0.02f;
    // Six frames are 0.1 s, longer than both timers. The exact comparison with zero shows that
    // they stop there and do not run below it.
    step(6);
    EXPECT_EQ(main().interstitial_timer, 0.0f);
    EXPECT_EQ(main().vib_loop_timer, 0.0f);
    EXPECT_FLOAT_EQ(main().idle_interstitial_timer, 60.0f);
}

TEST_F(MainFlowTest, NextPlayWalksThePlayListThenLoadsResult) {
    boot(1);
    MainCode& m = main();
    m.play_list = {0, 7, 1, -1, -1, -1, -1, -1};
    m.play_list_max = 3;
    m.setPlayIcons(true, 0);
    // The scene follows the kind stored at the step and not the step's number: step 1 holds kind 7
    // and loads play7_acne. Step 3 equals play_list_max, so the list is used up and the result
    // scene comes next.
    const char* expected[] = {"play0_spots", "play7_acne", "play1_lips", "result"};
    for (int s = 0; s <= 3; ++s) {
        main().current_step_index = s;
        main().nextPlay();
        // A requested scene is loaded during the next step, so the name can be checked only after
        // this frame.
        step(1);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), expected[s]);
    }
    EXPECT_FALSE(main().objectUIPlayIcons->activeSelf());
    EXPECT_NE(engine::GameObject::Find("MaxCode"), nullptr);  // survived every load
}

TEST(MainCodeScenes, PlayKindsMapToTheirScenes) {
    // The kinds on either side of the valid range, 10 and -1, give an empty name. This needs no
    // World, as the mapping is a static function.
    const std::pair<int, const char*> table[] = {{0, "play0_spots"},
                                                 {1, "play1_lips"},
                                                 {2, "play2_eye_brows"},
                                                 {3, "play3_nose_height"},
                                                 {4, "play4_face_line"},
                                                 {5, "play5_eye_lashes"},
                                                 {6, "play6_breast"},
                                                 {7, "play7_acne"},
                                                 {8, "play8_unwanted_hair"},
                                                 {9, "play9_teeth"},
                                                 {10, ""},
                                                 {-1, ""}};
    for (auto [kind, scene] : table) EXPECT_EQ(MainCode::getPlaySceneName(kind), scene) << kind;
}

TEST_F(MainFlowTest, DayOneHasNoInterstitialBetweenPlays) {
    boot(2);
    setDay(0, "1");
    setDay(1, "2");
    engine::GameObject::Find("RemoteConfigCode")
        ->GetComponent<game::RemoteConfigCode>()
        ->INTERSTITIAL_DISTANCE_TIME = 45.0f;
    MainCode& m = main();
    m.play_list_max = 3;
    m.current_day_index = 0;
    // After plays 1 and 2 of three the timer is set to the full 45 s, which holds an advert back.
    // After the third, finished equals play_list_max and the timer drops to 0. Starting from 7
    // each time shows that both values are really written.
    for (int finished = 1; finished <= 3; ++finished) {
        m.interstitial_timer = 7.0f;
        m.current_step_index = finished;
        m.nextCheckForDay1();
        EXPECT_FLOAT_EQ(m.interstitial_timer, finished < 3 ? 45.0f : 0.0f)
            << "after play " << finished;
    }
    m.current_day_index = 1;  // any other day: untouched
    m.current_step_index = 1;
    m.interstitial_timer = 7.0f;
    m.nextCheckForDay1();
    EXPECT_FLOAT_EQ(m.interstitial_timer, 7.0f);
}

TEST_F(MainFlowTest, ItemBoxKeepsOneOfEachAndAlwaysSaves) {
    boot(1);
    MainCode& m = main();
    // Counts the save lines traced since boot, so a test compares the number before and after a
    // call.
    auto saves = [this] { return traced("save").size(); };

    std::size_t before = saves();
    m.addItemBox(12);
    EXPECT_EQ(m.data_box_items_on[0], 1);
    EXPECT_EQ(m.data_box_items_index[0], 12);
    EXPECT_TRUE(m.checkItemBox(12));
    EXPECT_EQ(eventCount("get_skin"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_box_items_index[0]"), 12);

    for (int item : {12, -1}) {  // a duplicate and "no item": nothing added, still saved
        before = saves();
        m.addItemBox(item);
        EXPECT_EQ(saves(), before + 1) << item;
        EXPECT_EQ(m.data_box_items_on[1], 0) << item;
    }
    EXPECT_EQ(eventCount("get_skin"), 1);
    EXPECT_FALSE(m.checkItemBox(-1));
    EXPECT_FALSE(m.checkItemBox(0));  // free slots hold index 0 but are not occupied

    // One slot is already taken by item 12, so 29 more distinct items fill all thirty, and each of
    // them reports its own get_skin event.
    for (int item = 0; item < 29; ++item) m.addItemBox(100 + item);
    EXPECT_EQ(eventCount("get_skin"), 30);
    before = saves();
    m.addItemBox(5);  // the box is full: dropped silently, still saved
    EXPECT_EQ(saves(), before + 1);
    EXPECT_FALSE(m.checkItemBox(5));
    EXPECT_EQ(eventCount("get_skin"), 30);
}

TEST_F(MainFlowTest, ReviewIsAskedOnListedDaysOnly) {
    struct Case {
        const char* reviewDays;
        const char* day;
        int useReview;
        bool asked;
    };
    // An entry must be a whole number, though spaces around it are accepted. One bad entry, be it
    // a letter, an empty item or "2.0", turns the whole list off: "1,x,3" asks neither on day 3
    // nor on day 1. With useReview at 0 a listed day is not asked either.
    const Case cases[] = {
        {"1,2,3,4,5", "3", 1, true}, {"1,2,3,4,5", "6", 1, false}, {"1,2,3,4,5", "3", 0, false},
        {"1,x,3", "3", 1, false},    {"1,x,3", "1", 1, false},     {"7", "7", 1, true},
        {" 4 , 9", "9", 1, true},    {"", "1", 1, false},          {"1,,2", "1", 1, false},
        {"2.0", "2", 1, false},
    };
    boot(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reviewDays) + " day " + c.day);
        setDay(4, c.day);
        data().REVIEW_DAYS = c.reviewDays;
        data().USE_REVIEW = c.useReview;
        // Clearing the log limits the count below to this case. The request count keeps growing
        // across cases, so only its difference is compared.
        engine::Debug::clearCaptured();
        const int before = review->requestCount();
        main().checkAndReview(4);
        EXPECT_EQ(review->requestCount() - before, c.asked ? 1 : 0);
        // The setting is logged exactly once whether or not a review is asked for.
        EXPECT_EQ(logCount("### USE_REVIEW:" + std::to_string(c.useReview)), 1);
    }
}

TEST_F(MainFlowTest, ContactVibrationPulsesOncePerInterval) {
    boot(1);
    for (int vib : {1, 0}) {
        main().data_vib = vib;
        // Starting from zero lets the first call pulse straight away, without waiting for a timer
        // left over from the previous pass.
        main().vib_loop_timer = 0.0f;
        const int before = vibration->count();
        // The call is made on each of 60 frames, as if contact lasted a second. At one pulse per
        // 0.15 s that gives 1 / 0.15 = 6.7, hence six or seven.
        for (int frame = 0; frame < 60; ++frame) {
            main().setLoopVib();
            step(1);
        }
        const int pulses = vibration->count() - before;
        if (vib == 1) {
            EXPECT_GE(pulses, 6);  // one per 0.15 s over a second
            EXPECT_LE(pulses, 7);
        } else {
            EXPECT_EQ(pulses, 0);
        }
    }
}

TEST_F(MainFlowTest, ScreenButtonsSetTheirInputFlags) {
    boot(1);
    MainCode& m = main();
    m.showSettingsWindow(true);
    m.showSystemWindow(true, "a");
    m.showErrorWindow(true, "b");
    m.setOkButton(true);
    // Pairs each button's path with the MainCode flag it must raise, as pointers to members, so
    // that one loop can check all five.
    const std::pair<const char*, bool MainCode::*> table[] = {
        {"SafeArea/OkButton", &MainCode::input_ok_button},
        {"SettingsWindow/Window/ButtonClose", &MainCode::input_close_button},
        {"SettingsWindow/Window/ButtonInfo", &MainCode::input_info_button},
        {"SystemWindow/Window/Button", &MainCode::input_system_button},
        {"ErrorWindow/Window/Button", &MainCode::input_error_button},
    };
    for (auto [path, flag] : table) {
        // Flags stay up until they are cleared, so without this the previous button's flag would
        // spoil the comparison.
        m.clearInputFlags();
        engine::GameObject* go = screen(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_TRUE(go->GetComponent<engine::Button>()->click()) << path;
        // Compares the whole table, so a button that raises a second flag fails as well as one
        // that raises the wrong one.
        for (auto [other, otherFlag] : table)
            EXPECT_EQ(m.*otherFlag, otherFlag == flag) << path << " / " << other;
    }
    m.clearInputFlags();
    for (auto [path, flag] : table) EXPECT_FALSE(m.*flag) << path;
}

TEST_F(MainFlowTest, DebugDayControlsWorkOnTheHomeScreenOnly) {
    boot(1);
    data().USE_DAYS_MAX = 5;
    // With five days in use, index 4 is the last one, so a step forward from here has to wrap to
    // 0.
    main().data_current_day_index = 4;
    main().pushedDebugForwardButton();  // not on the home screen: nothing
    EXPECT_EQ(main().data_current_day_index, 4);

    engine::SceneManager::LoadScene("intro");
    step(1);
    main().pushedDebugForwardButton();
    EXPECT_EQ(main().data_current_day_index, 0);  // wrapped
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_current_day_index", -1), 0);
    // The button has asked for a load, and this step carries it out: a change of day starts again
    // from "photo".
    step(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "photo");

    engine::SceneManager::LoadScene("intro");
    step(1);
    main().pushedDebugBackButton();
    EXPECT_EQ(main().data_current_day_index, 4);  // wrapped the other way
    // Finishes the load requested by the back button, so that the pending load checked next can
    // only come from the intro button.
    step(1);

    main().pushedDebugIntroButton();  // away from the home screen: back to it through "photo"
    EXPECT_TRUE(world->loadPending());
    step(1);
    // Returns to the home screen with no load outstanding, which the last check relies on.
    engine::SceneManager::LoadScene("intro");
    step(1);
    main().pushedDebugIntroButton();  // on the home screen already: nothing
    EXPECT_FALSE(world->loadPending());
}

}  // namespace
