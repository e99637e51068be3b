/*
 * Checks the simulated ad service by stepping a World through simulated time and comparing
 * callbacks, state and traced operations with what the settings ask for. Each test sets its
 * "ads.sim" values, makes a request and then runs just short of or just past the moment an outcome
 * is due. Callbacks feed local counters, while the trace sink collects operation names in ops to
 * show their order. Loads need a finished initialisation, so most tests call initialise first.
 * Tests that compare several configurations build a new service for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"

using engine::Settings;
using services::AdError;
using services::AdFormat;
using services::AdInfo;
using services::AdMediationSimulated;
using services::AdViewPosition;

namespace {

const std::string kUnit = "0123456789abcdef";

class AdMediationSimulatedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::reset();
        Settings::set("ads.sim.init_delay", "0.5");
        // Only lines of kind "ad" are kept, reduced to their operation name.
        engine::Trace::setSink([this](const nlohmann::json& line) {
            if (line["kind"] == "ad") ops.push_back(line["op"].get<std::string>());
        });
        world = std::make_unique<engine::World>();
        ads = std::make_unique<AdMediationSimulated>();
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp, so the service ends while its World and the
        // trace sink are still there.
        ads.reset();
        world.reset();
        engine::Trace::clearSink();
        Settings::reset();
    }
    // Turns seconds into whole frames, rounding to the nearest: 0.6 gives 36 steps and 1.0f / 60
    // gives one. Plain truncation could lose a frame to floating-point error.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world->step(1.0f / 60);
    }
    // 0.6 s passes the 0.5 s delay from SetUp. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    void initialise() {
        ads->initializeSdk();
        run(0.6f);
        ASSERT_TRUE(ads->isInitialized());
    }

    std::vector<std::string> ops;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<AdMediationSimulated> ads;
};

TEST_F(AdMediationSimulatedTest, InitialisesAfterItsDelayAndReportsAgainWhenAskedAgain) {
    int reports = 0;
    ads->onSdkInitialized.add([&] { ++reports; });
    ads->initializeSdk();
    ads->initializeSdk();  // a second request while initialising adds no report
    // The two runs add up to 0.4 s and 0.6 s, one on each side of the 0.5 s delay.
    run(0.4f);
    EXPECT_FALSE(ads->isInitialized());
    run(0.2f);
    EXPECT_TRUE(ads->isInitialized());
    EXPECT_EQ(reports, 1);

    ads->initializeSdk();
    EXPECT_EQ(reports, 1) << "reports arrive between frames, never inside the call";
    run(1.0f / 60);
    EXPECT_EQ(reports, 2);
}

TEST_F(AdMediationSimulatedTest, NegativeDelayNeverInitialises) {
    // The service already exists at this point, so the test also relies on the delay being read
    // after construction.
    Settings::set("ads.sim.init_delay", "-1");
    bool reported = false;
    ads->onSdkInitialized.add([&] { reported = true; });
    ads->initializeSdk();
    run(5.0f);
    EXPECT_FALSE(ads->isInitialized());
    EXPECT_FALSE(reported);
}

TEST_F(AdMediationSimulatedTest, LoadOutcomesFollowFillAndFailEvery) {
    struct Case {
        const char* fill;
        const char* failEvery;
        std::vector<int> expected;  // error code per load, 0 = loaded
    };
    // With "fail_every" at 2 the second and fourth loads fail, and at 1 they all do. An injected
    // failure reports -1, while "no_fill" reports 204.
    const std::vector<Case> cases = {
        {"fill", "0", {0, 0, 0}},
        {"no_fill", "0", {204, 204, 204}},
        {"fill", "2", {0, -1, 0, -1}},
        {"fill", "1", {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " every " + c.failEvery);
        // A new service starts its count of loads afresh, so the failures of one row do not shift
        // those of the next.
        ads = std::make_unique<AdMediationSimulated>();
        initialise();
        Settings::set("ads.sim.interstitial.fill", c.fill);
        Settings::set("ads.sim.interstitial.fail_every", c.failEvery);
        std::vector<int> got;
        ads->onInterstitialLoaded.add([&](const AdInfo& i) {
            EXPECT_EQ(i.adUnitId, kUnit);
            got.push_back(0);
        });
        ads->onInterstitialLoadFailed.add(
            [&](const std::string&, const AdError& e) { got.push_back(e.code); });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ads->loadInterstitial(kUnit);
            run(0.6f);
            EXPECT_EQ(ads->isInterstitialReady(kUnit), got.back() == 0);
            // Showing the ad uses it up, so the next load starts with nothing ready. After a
            // failed load there is nothing to show.
            if (got.back() == 0) {
                ads->showInterstitial(kUnit);
                run(3.1f);
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(AdMediationSimulatedTest, LoadBeforeInitialisationFails) {
    std::optional<int> code;
    ads->onRewardedLoadFailed.add([&](const std::string&, const AdError& e) { code = e.code; });
    ads->loadRewardedAd(kUnit);
    run(0.6f);
    // An empty optional equals no code, so this also fails if the callback never came.
    EXPECT_EQ(code, services::AdMediation::kErrorNotInitialised);
    EXPECT_FALSE(ads->isRewardedAdReady(kUnit));
}

TEST_F(AdMediationSimulatedTest, InterstitialShowsForItsTimeThenHides) {
    initialise();
    Settings::set("ads.sim.interstitial.show_seconds", "2");
    int displayed = 0, hidden = 0, revenue = 0;
    ads->onInterstitialDisplayed.add([&](const AdInfo&) { ++displayed; });
    ads->onInterstitialHidden.add([&](const AdInfo&) { ++hidden; });
    ads->onAdRevenuePaid.add([&](AdFormat f, const AdInfo&) {
        EXPECT_EQ(f, AdFormat::Interstitial);
        ++revenue;
    });
    // Drops the "initialized" entry, leaving ops to hold only what the shows add.
    ops.clear();
    ads->showInterstitial(kUnit);  // not loaded: nothing
    run(0.1f);
    EXPECT_TRUE(ops.empty());

    ads->loadInterstitial(kUnit);
    run(0.6f);
    ads->showInterstitial(kUnit);
    // The ad stops being ready as soon as it is shown, before any frame has run.
    EXPECT_FALSE(ads->isInterstitialReady(kUnit));
    // 1.9 s is just inside the 2 s show and the next 0.2 s ends it, so display and close are seen
    // apart.
    run(1.9f);
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(ads->fullscreenShowing());
    run(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(revenue, 1);
    EXPECT_FALSE(ads->fullscreenShowing());
    EXPECT_EQ(ops, (std::vector<std::string>{"show_interstitial", "hide_interstitial"}));
}

TEST_F(AdMediationSimulatedTest, RewardedOutcomes) {
    struct Case {
        const char* outcome;
        float watch;
        int rewards, hidden, displayFailed;
        std::vector<std::string> ops;
    };
    // Each watch time is long enough for its outcome to finish. A failed display gives neither a
    // reward nor a close, and an early close gives no reward.
    const std::vector<Case> cases = {
        {"reward", 5.1f, 1, 1, 0, {"show_rewarded", "reward_earned", "hide_rewarded"}},
        {"close_early", 2.6f, 0, 1, 0, {"show_rewarded", "hide_rewarded"}},
        {"display_fail", 0.1f, 0, 0, 1, {"show_rewarded", "rewarded_display_failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        ads = std::make_unique<AdMediationSimulated>();
        initialise();
        Settings::set("ads.sim.rewarded.outcome", c.outcome);
        int rewards = 0, hidden = 0, displayFailed = 0;
        ads->onRewardedReceivedReward.add([&](const services::AdReward&, const AdInfo&) {
            // hidden is still 0 only if the close callback has not run yet, which fixes the order
            // of the two.
            EXPECT_EQ(hidden, 0) << "the reward comes before the close";
            ++rewards;
        });
        ads->onRewardedHidden.add([&](const AdInfo&) { ++hidden; });
        ads->onRewardedDisplayFailed.add([&](const AdError&, const AdInfo&) { ++displayFailed; });
        ads->loadRewardedAd(kUnit);
        run(0.6f);
        ASSERT_TRUE(ads->isRewardedAdReady(kUnit));
        ops.clear();
        ads->showRewardedAd(kUnit);
        run(c.watch);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(displayFailed, c.displayFailed);
        EXPECT_EQ(ops, c.ops);
        EXPECT_FALSE(ads->fullscreenShowing());
    }
}

// "random" draws each show's outcome from a seed: every outcome comes up, and
// the same seed draws the same sequence.
TEST_F(AdMediationSimulatedTest, RandomRewardedOutcomesFollowTheSeed) {
    // Each call builds a new service and sets the seed again, so both draws start from the same
    // point.
    auto draw = [this] {
        ads = std::make_unique<AdMediationSimulated>();
        initialise();
        Settings::set("ads.sim.rewarded.outcome", "random");
        Settings::set("ads.sim.seed", "7");
        std::vector<std::string> ends;
        for (int i = 0; i < 24; ++i) {
            ads->loadRewardedAd(kUnit);
            run(0.6f);
            ops.clear();
            ads->showRewardedAd(kUnit);
            // 5.1 s covers the longest outcome, the full reward, so no show runs into the next
            // load.
            run(5.1f);
            // The first entry is "show_rewarded" in each case, so the second one tells the
            // outcomes apart: a reward, a close without one, or a failed display.
            ends.push_back(ops.size() > 1 ? ops[1] : "");
        }
        return ends;
    };
    const std::vector<std::string> first = draw();
    // Whether all three turn up depends on the seed and the 24 shows, so changing either can break
    // this check.
    for (const char* end : {"reward_earned", "hide_rewarded", "rewarded_display_failed"})
        EXPECT_NE(std::find(first.begin(), first.end(), end), first.end()) << end;
    EXPECT_EQ(draw(), first);
}

TEST_F(AdMediationSimulatedTest, ViewsKeepPositionColourAndVisibility) {
    initialise();
    ads->createBanner(kUnit, AdViewPosition::BottomCenter);
    // The colour is set before the banner has loaded and must still be there afterwards.
    ads->setBannerBackgroundColor(kUnit, engine::Color::clear());
    ads->createMRec("m", AdViewPosition::Centered);
    run(0.6f);
    ASSERT_TRUE(ads->banner(kUnit));
    EXPECT_TRUE(ads->banner(kUnit)->loaded);
    // Creating and loading a banner does not show it; that takes showBanner.
    EXPECT_FALSE(ads->banner(kUnit)->showing);
    EXPECT_EQ(ads->banner(kUnit)->background, engine::Color::clear());
    ads->showBanner(kUnit);
    ads->updateMRecPosition("m", AdViewPosition::BottomCenter);
    ads->showMRec("m");
    ads->hideMRec("m");
    EXPECT_TRUE(ads->banner(kUnit)->showing);
    EXPECT_EQ(ads->mrec("m")->position, AdViewPosition::BottomCenter);
    EXPECT_FALSE(ads->mrec("m")->showing);
    // Creating the views, colouring the banner and moving the other view leave no entry here; only
    // showing and hiding do.
    EXPECT_EQ(ops,
              (std::vector<std::string>{"initialized", "show_banner", "show_mrec", "hide_mrec"}));
}

TEST_F(AdMediationSimulatedTest, ConsentFlagsAndFlowForExistingUser) {
    EXPECT_FALSE(ads->isUserConsentSet());
    ads->setDoNotSell(true);
    ads->setHasUserConsent(false);
    EXPECT_TRUE(ads->isDoNotSell());
    EXPECT_FALSE(ads->hasUserConsent());
    // A refusal counts as set too: the flag tells whether an answer was given, not which.
    EXPECT_TRUE(ads->isUserConsentSet());

    // Must be set before initialise, as the first flow runs during initialisation.
    Settings::set("ads.sim.cmp.applies", "1");
    int flows = 0;
    ads->onConsentFlow = [&] { ++flows; };
    initialise();
    EXPECT_EQ(flows, 1);

    Settings::set("ads.sim.cmp.error", "1");
    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // error. A single optional could not tell "not yet" from "finished without error".
    std::optional<std::optional<AdError>> result;
    ads->showCmpForExistingUser([&](std::optional<AdError> e) { result = e; });
    // The flow is still open at 0.9 s and has ended by 1.1 s.
    run(0.9f);
    EXPECT_FALSE(result);
    run(0.2f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->has_value());
    // One flow came from initialisation and one from the call above, which counts although it
    // ended in an error.
    EXPECT_EQ(ads->consentFlowsShown(), 2);
}

TEST_F(AdMediationSimulatedTest, KeepsReportingInTheNextWorld) {
    ads->initializeSdk();
    run(0.2f);
    // The World ends with 0.2 s of the 0.5 s delay used up.
    world.reset();
    world = std::make_unique<engine::World>();
    EXPECT_FALSE(ads->isInitialized());  // polled, as a waiting caller does
    // 0.4 s in all is still too early; the next run brings it to 0.6 s.
    run(0.2f);
    EXPECT_FALSE(ads->isInitialized());
    run(0.2f);
    EXPECT_TRUE(ads->isInitialized()) << "the remaining 0.3 s run on in the new World";
}

TEST(AdMediationSettings, KeyAndAdUnitsAreSecret) {
    Settings::reset();
    services::AdMediation::registerSettings();
    Settings::set(std::string(services::AdMediation::kSdkKeySetting), "key-value");
    Settings::set(std::string(services::AdMediation::kAndroidRewardedSetting), "00ff00ff00ff00ff");
    const auto masked = Settings::masked();
    EXPECT_EQ(masked.at(std::string(services::AdMediation::kSdkKeySetting)), "***");
    EXPECT_EQ(masked.at(std::string(services::AdMediation::kAndroidRewardedSetting)), "***");
    // This setting was given no value here, so being secret belongs to the setting's name and not
    // to a stored value.
    EXPECT_TRUE(Settings::isSecret(services::AdMediation::kIosBannerSetting));
    Settings::reset();
}

}  // namespace
