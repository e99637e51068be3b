/*
 * Checks when the pacing code lets an interstitial or a rewarded advert show, and what it records
 * and resets around one. The fixture puts simulated advert and analytics services behind a real
 * MaxCode and steps the world until both formats are loaded. Tests then write timers, counters and
 * flags straight into the components, call an AdPacing function and read back the flags, the
 * timers and the recorded events. Time moves only when a test calls run, so an advert that was
 * shown keeps playing until the world has been stepped past its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/ads/AdPacing.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/UtilityCode.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"

using game::AdPacer;
using game::AdPacing;
using game::AdWait;

namespace {

// The main controller's siblings with their fields set by hand (none of them
// runs its hooks) and a started MaxCode with both advert formats loaded.
class AdPacingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::reset();
        engine::Settings::set("ads.sim.init_delay", "0.1");
        engine::Settings::set("ads.sim.interstitial.load_latency", "0.1");
        engine::Settings::set("ads.sim.rewarded.load_latency", "0.1");
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        auto a = std::make_unique<services::AnalyticsSimulated>();
        a->setOutputPath("");
        // The raw pointer is taken before the move hands ownership to Analytics; it stays good
        // until resetInstance in TearDown.
        analytics = a.get();
        services::Analytics::install(std::move(a));
        engine::PlayerPrefs::DeleteAll();
        engine::SceneManager::clearRegistry();
        // An empty scene is enough: MaxCode's load needs a registered target, and nothing in it
        // can disturb the tests.
        engine::SceneManager::registerScene("resource", [] {});

        world = std::make_unique<engine::World>();
        auto* obj = engine::GameObject::Create("MainCode");
        // Survives the load of "resource" that MaxCode asks for once initialised.
        engine::Object::DontDestroyOnLoad(obj);
        main = obj->AddComponent<game::MainCode>();
        data = obj->AddComponent<game::DataCode>();
        remote = obj->AddComponent<game::RemoteConfigCode>();
        // The casts give the braced list one element type; three different pointer types would not
        // deduce. Disabling comes before the first step, so the timers a test sets are not changed
        // by these components' updates.
        for (engine::Component* c :
             {static_cast<engine::Component*>(main), static_cast<engine::Component*>(data),
              static_cast<engine::Component*>(remote)})
            c->enabled = false;
        main->dataCode = data;
        main->remoteConfigCode = remote;
        main->utilityCode = obj->AddComponent<game::UtilityCode>();
        main->data_dl_version = "1.2.0";
        // The two distances differ so that a test can tell from the value, 45 or 150, which one a
        // timer was restarted with.
        remote->INTERSTITIAL_DISTANCE_TIME = 45.0f;
        remote->IDLE_INTERSTITIAL_DISTANCE_TIME = 150.0f;
        auto* maxObj = engine::GameObject::Create("MaxCode");
        engine::Object::DontDestroyOnLoad(maxObj);
        max = maxObj->AddComponent<game::MaxCode>();
        // Initialisation takes 0.1 s and the loads another 0.1 s, so 0.4 s (24 frames) leaves a
        // margin.
        run(0.4f);
        // A fatal failure here makes gtest skip the test body, so no test runs without a loaded
        // advert.
        ASSERT_TRUE(max->checkInterstitial());
        ASSERT_TRUE(max->checkRewarded());
        // Drops whatever start-up recorded, so that the counts in the tests begin at zero.
        analytics->clear();
    }
    // The world goes first, while the services its components use are still installed. From then
    // on the raw component pointers of the fixture dangle.
    void TearDown() override {
        world.reset();
        services::AdMediation::resetInstance();
        services::Analytics::resetInstance();
        engine::SceneManager::clearRegistry();
        engine::PlayerPrefs::DeleteAll();
        engine::Settings::reset();
    }
    // Steps whole frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so a
    // product that lands just under 24 still gives 24 steps.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world->step(1.0f / 60);
    }

    // Owns the objects behind the component pointers below; they are borrowed and must not be
    // deleted.
    std::unique_ptr<engine::World> world;
    game::MainCode* main = nullptr;
    game::DataCode* data = nullptr;
    game::RemoteConfigCode* remote = nullptr;
    game::MaxCode* max = nullptr;
    services::AnalyticsSimulated* analytics = nullptr;
};

TEST_F(AdPacingTest, DayFlowInterstitialNeedsTimerAtZeroAndInterstitialsOn) {
    struct Case {
        float timer;
        int useInterstitial;
        bool shows;
    };
    // The case that shows comes last, because it leaves an advert playing and any case after it
    // would be refused for that reason alone. The first case, 0.01 s, pins the limit at zero and
    // not merely near it.
    const Case cases[] = {{0.01f, 1, false}, {0.0f, 0, false}, {5.0f, 0, false}, {0.0f, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.timer) + " use " + std::to_string(c.useInterstitial));
        main->interstitial_timer = c.timer;
        main->idle_interstitial_timer = 0.0f;  // the clinic's timer plays no part here
        data->USE_INTERSTITIAL = c.useInterstitial;
        EXPECT_EQ(AdPacing::tryInterstitial(*main, *max, "stage_no", 4), c.shows);
        EXPECT_EQ(max->interstitial_playing, c.shows);
        EXPECT_EQ(analytics->count(), c.shows ? 1 : 0);
    }
    const services::AnalyticsEvent& sent = analytics->events().back();
    EXPECT_EQ(sent.name, "watch_interstitial");
    EXPECT_EQ(std::get<int>(sent.params.at("stage_no")), 4);
    EXPECT_EQ(std::get<std::string>(sent.params.at("dl_version")), "1.2.0");

    // Showing: the next one is not ready, so the following opportunity falls through.
    EXPECT_FALSE(AdPacing::tryRewardItemInterstitial(*main, *max));
    // A refused opportunity sends no event.
    EXPECT_EQ(analytics->count(), 1);
}

TEST_F(AdPacingTest, StageAndClinicOpportunitiesSendTheirParameters) {
    data->allocateTables();
    // The table is flat, so this is column 1 of row 2. Its day, 3, differs from the index, 2,
    // which proves that the event carries the table's day.
    data->DATA_DAYS_TABLE_A[2 * game::DataCode::DAYS_TABLE_ROW + 1] = "3";
    main->current_day_index = 2;
    ASSERT_EQ(data->getDataDays_Day(2), 3);
    main->interstitial_timer = 0.0f;
    ASSERT_TRUE(AdPacing::tryStageInterstitial(*main, *max));
    EXPECT_EQ(std::get<int>(analytics->events().back().params.at("stage_no")), 3);
    // 216 frames cover the rest of the show and the 0.1 s load that follows it.
    run(3.6f);  // closed, next one loaded
    ASSERT_TRUE(max->checkInterstitial());

    // Each timer in turn is the only one at zero: 0 and 1 must be refused, 30 and 0 must show.
    main->interstitial_timer = 0.0f;
    main->idle_interstitial_timer = 1.0f;
    EXPECT_FALSE(AdPacing::tryIdleInterstitial(*main, *max)) << "the clinic uses its own timer";
    main->idle_interstitial_timer = 0.0f;
    main->interstitial_timer = 30.0f;
    ASSERT_TRUE(AdPacing::tryIdleInterstitial(*main, *max));
    EXPECT_EQ(std::get<int>(analytics->events().back().params.at("idle")), -1);
}

TEST_F(AdPacingTest, WaitReportsEachFlagInOrderAndResetsTheTimer) {
    main->interstitial_timer = 0.0f;
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::None);

    // All three flags are raised by hand, with no advert involved, to show the order in which poll
    // takes them: playing, then interstitial, then reward, one result per call.
    max->interstitial_playing = true;
    max->interstitial_dismissed = true;
    max->rewarded_dismissed = true;
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::Playing);
    EXPECT_TRUE(max->interstitial_dismissed) << "nothing is consumed while one plays";

    max->interstitial_playing = false;
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::InterstitialDismissed);
    EXPECT_FALSE(max->interstitial_dismissed);
    EXPECT_FLOAT_EQ(main->interstitial_timer, 45.0f);

    // Back to zero, so that the 45 seen further down can only come from the reward.
    main->interstitial_timer = 0.0f;
    max->rewarded_playing = true;
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::Playing);
    max->rewarded_playing = false;
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::RewardEarned);
    EXPECT_FALSE(max->rewarded_dismissed);
    EXPECT_FLOAT_EQ(main->interstitial_timer, 45.0f) << "a reward restarts the distance too";
    // Both dismissed flags are used up by now, so no outcome is reported twice.
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::None);

    main->interstitial_timer = 0.0f;
    main->idle_interstitial_timer = 0.0f;
    max->interstitial_dismissed = true;
    // The pacer argument picks the timer to restart: Clinic sets the idle one to 150 and leaves
    // the other at 0.
    EXPECT_EQ(AdPacing::poll(*main, *max, AdPacer::Clinic), AdWait::InterstitialDismissed);
    EXPECT_FLOAT_EQ(main->idle_interstitial_timer, 150.0f);
    EXPECT_FLOAT_EQ(main->interstitial_timer, 0.0f);
}

TEST_F(AdPacingTest, RewardedPlacementCountsSavesAndReportsThenShows) {
    // Starting from 4, the new count 5 must turn up in the field, in the saved preferences and in
    // the event.
    main->data_reward_show_count = 4;
    ASSERT_TRUE(AdPacing::tryRewarded(*main, *max, "item_skin_open"));
    EXPECT_EQ(main->data_reward_show_count, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_reward_show_count"), 5);
    const services::AnalyticsEvent& sent = analytics->events().back();
    EXPECT_EQ(sent.name, "watch_ad");
    EXPECT_EQ(std::get<int>(sent.params.at("item_skin_open")), 5);
    EXPECT_TRUE(max->rewarded_playing);

    // While it plays none is ready: nothing is counted.
    EXPECT_FALSE(AdPacing::tryRewarded(*main, *max, "upgrade"));
    EXPECT_EQ(main->data_reward_show_count, 5);
    EXPECT_EQ(analytics->count(), 1);
}

TEST_F(AdPacingTest, ARewardedAdvertClosedEarlyGrantsNothing) {
    // Set after loading but before the show, so the advert is ready and only its ending changes.
    engine::Settings::set("ads.sim.rewarded.outcome", "close_early");
    ASSERT_TRUE(AdPacing::tryRewarded(*main, *max, "reward_vip"));
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::Playing);
    run(3.0f);
    EXPECT_EQ(AdPacing::poll(*main, *max), AdWait::None);
    // Counting happens when the advert is shown, not when the reward is earned.
    EXPECT_EQ(main->data_reward_show_count, 1) << "the advert was still counted";
}

}  // namespace
