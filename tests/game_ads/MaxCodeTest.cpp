/*
 * Drives MaxCode through its whole life against the simulated advert service: initialisation,
 * loading, showing, closing, failing and retrying. Loading the "main" scene creates the component,
 * which asks for "resource" once the service is ready and then lives on across scene loads. Each
 * test steps the world by a chosen time and compares MaxCode's four flags, the service's load
 * counts and views, and the captured log. The times are picked to fall just before or just after
 * the delays set in the fixture, so changing a delay means reworking the waits in the tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/ads/MaxCode.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"

using engine::Debug;
using engine::Settings;
using game::MaxCode;
using services::AdFormat;
using services::AdMediation;
using services::AdMediationSimulated;

namespace {

// The ids are all different, so a view or setting mixed up with another format's shows up, and
// each can be searched for in the log by itself.
const std::string kInterstitialId = "1111aaaa1111aaaa";
const std::string kRewardedId = "2222bbbb2222bbbb";
const std::string kBannerId = "3333cccc3333cccc";
const std::string kMrecId = "4444dddd4444dddd";
const std::string kSdkKey = "sdk-key-that-must-never-be-logged_0123456789";

// Fixture with a fixed timetable: ready at 0.5 s, both formats loaded at 1.0 s, interstitials
// lasting 2 s and rewarded adverts 4 s.
class MaxCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::reset();
        Settings::set("ads.sim.init_delay", "0.5");
        Settings::set("ads.sim.interstitial.load_latency", "0.5");
        Settings::set("ads.sim.rewarded.load_latency", "0.5");
        Settings::set("ads.sim.interstitial.show_seconds", "2");
        Settings::set("ads.sim.rewarded.show_seconds", "4");
        Settings::set(std::string(AdMediation::kSdkKeySetting), kSdkKey);
        Settings::set(std::string(AdMediation::kAndroidInterstitialSetting), kInterstitialId);
        Settings::set(std::string(AdMediation::kAndroidRewardedSetting), kRewardedId);
        Settings::set(std::string(AdMediation::kAndroidBannerSetting), kBannerId);
        Settings::set(std::string(AdMediation::kAndroidMrecSetting), kMrecId);
        AdMediation::install(std::make_unique<AdMediationSimulated>());
        // Capture starts before the scene is loaded, so the lines MaxCode logs during start-up are
        // kept too.
        Debug::setCapture(true);
        Debug::clearCaptured();

        engine::SceneManager::clearRegistry();
        // Runs at each load of "main" and points max at the newest component. It captures the
        // fixture, which is why TearDown clears the registry before the fixture dies.
        engine::SceneManager::registerScene("main", [this] {
            auto* obj = engine::GameObject::Create("MaxCode");
            engine::Object::DontDestroyOnLoad(obj);
            max = obj->AddComponent<MaxCode>();
        });
        engine::SceneManager::registerScene("resource",
                                            [] { engine::GameObject::Create("ResourceCode"); });
        world = std::make_unique<engine::World>();
        engine::SceneManager::LoadScene("main");
    }
    // The world is destroyed before the service, so MaxCode never outlives the service it works
    // with.
    void TearDown() override {
        world.reset();
        AdMediation::resetInstance();
        engine::SceneManager::clearRegistry();
        Debug::setCapture(false);
        Debug::clearCaptured();
        Settings::reset();
    }
    // Rounds to whole frames: 0.6 s is 36 steps, and 1/60 s is exactly one.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world->step(1.0f / 60);
    }
    // The cast holds because the tests install no other kind of service. Asking for the instance
    // on each call keeps it right after a test has installed a new one.
    AdMediationSimulated& sim() {
        return static_cast<AdMediationSimulated&>(AdMediation::instance());
    }
    // Initialised, "resource" loaded and both formats loaded.
    void startUp() {
        run(0.6f);
        ASSERT_TRUE(engine::SceneManager::isLoaded("resource"));
        run(0.6f);
        ASSERT_TRUE(max->checkInterstitial());
        ASSERT_TRUE(max->checkRewarded());
    }
    // All four flags compared at once, so a test also notices a flag that should not have moved.
    struct Flags {
        bool ip, id, rp, rd;
        friend bool operator==(const Flags&, const Flags&) = default;
    };
    // The initialiser is positional: this order must match the members of Flags and the literals
    // in the tests.
    Flags flags() const {
        return {max->interstitial_playing, max->interstitial_dismissed, max->rewarded_playing,
                max->rewarded_dismissed};
    }

    std::unique_ptr<engine::World> world;
    MaxCode* max = nullptr;
};

TEST_F(MaxCodeTest, StaysInMainUntilInitialisedThenCreatesViewsAndLoads) {
    // Still 0.1 s short of initialisation, yet the ids and the key have already been handed over.
    run(0.4f);
    EXPECT_FALSE(engine::SceneManager::isLoaded("resource"));
    EXPECT_EQ(max->interstitialAdUnitId, kInterstitialId);
    EXPECT_TRUE(sim().hasSdkKey());
    // Now at 0.6 s: the service is ready, but the loads it started are not finished.
    run(0.2f);
    EXPECT_TRUE(engine::SceneManager::isLoaded("resource"));
    EXPECT_TRUE(Debug::capturedContains("###:Max:SdkInitializedEvent"));
    for (const char* line : {"###:Max:initSdk", "###:Max:InitializeBannerAds",
                             "###:Max:InitializeMRecAds", "###:Max:InitializeInterstitialAds"})
        EXPECT_TRUE(Debug::capturedContains(line)) << line;

    // ASSERT rather than EXPECT, because the next lines dereference the result.
    ASSERT_TRUE(sim().banner(kBannerId));
    EXPECT_EQ(sim().banner(kBannerId)->position, services::AdViewPosition::BottomCenter);
    EXPECT_EQ(sim().banner(kBannerId)->background, engine::Color::clear());
    EXPECT_FALSE(sim().banner(kBannerId)->showing);
    ASSERT_TRUE(sim().mrec(kMrecId));
    EXPECT_EQ(sim().mrec(kMrecId)->position, services::AdViewPosition::Centered);
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(sim().loadRequests(AdFormat::Rewarded), 1);
}

TEST_F(MaxCodeTest, AServiceThatNeverInitialisesKeepsTheGameInMain) {
    // The fixture's world is already tied to a service that will initialise. It must go before
    // that service is replaced, and reloading "main" then builds a MaxCode that meets the new one.
    world.reset();
    Settings::set("ads.sim.init_delay", "-1");
    AdMediation::install(std::make_unique<AdMediationSimulated>());
    world = std::make_unique<engine::World>();
    engine::SceneManager::LoadScene("main");
    // Twenty times the usual delay, with no fallback that moves on to "resource".
    run(10.0f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "main");
    EXPECT_FALSE(max->checkInterstitial());
}

TEST_F(MaxCodeTest, InterstitialFlagsThroughShowAndClose) {
    startUp();
    max->interstitial_dismissed = true;  // left over from an earlier advert
    max->showInterstitial();
    // The stale dismissed flag has to be cleared by the show; otherwise the game would take the
    // old outcome for this advert's.
    EXPECT_EQ(flags(), (Flags{true, false, false, false}));
    // The waits end at 1.9 s and 2.1 s, on either side of the 2 s show.
    run(1.9f);
    EXPECT_TRUE(max->interstitial_playing);
    run(0.2f);
    EXPECT_EQ(flags(), (Flags{false, true, false, false}));
    EXPECT_TRUE(Debug::capturedContains("###:Max:OnInterstitialHiddenEvent"));
    // The next one is loaded right after the close.
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 2);
    run(0.6f);
    EXPECT_TRUE(max->checkInterstitial());
}

TEST_F(MaxCodeTest, ShowingWithNothingReadyChangesNoFlag) {
    startUp();
    max->showInterstitial();
    // At 2.2 s the first advert has closed, but the next needs until about 2.5 s to load.
    run(2.2f);
    // Cleared by hand, so that any flag raised by the refused show would be seen.
    max->interstitial_dismissed = false;
    max->showInterstitial();  // the next one is still loading
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
    EXPECT_TRUE(Debug::capturedContains("###:Max:showInterstitial"));
}

TEST_F(MaxCodeTest, InterstitialThatFailsToDisplayEndsLikeAClosedOne) {
    startUp();
    // The advert is already loaded, so the failure comes at display time and not from the load.
    Settings::set("ads.sim.interstitial.outcome", "display_fail");
    max->showInterstitial();
    // One frame is enough for the failure to arrive, and the replacement is requested at once.
    run(1.0f / 60);
    EXPECT_EQ(flags(), (Flags{false, true, false, false}));
    EXPECT_TRUE(Debug::capturedContains("###:Max:InterstitialFailedToDisplayEvent"));
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 2);
}

TEST_F(MaxCodeTest, FailedLoadsRetryThreeSecondsLater) {
    // Set before the service is ready, so the very first loads fail.
    Settings::set("ads.sim.interstitial.fill", "no_fill");
    Settings::set("ads.sim.rewarded.fill", "no_fill");
    run(1.2f);  // initialised at 0.5 s, both loads failed at 1.0 s
    EXPECT_FALSE(max->checkInterstitial());
    EXPECT_FALSE(max->checkRewarded());
    // Now at 3.9 s, just before the retry due at 1.0 + 3.0 = 4.0 s.
    run(2.7f);
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(sim().loadRequests(AdFormat::Rewarded), 1);
    // At 4.1 s the retry has been made, giving two requests each.
    run(0.2f);
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(sim().loadRequests(AdFormat::Rewarded), 2);

    Settings::set("ads.sim.interstitial.fill", "fill");
    Settings::set("ads.sim.rewarded.fill", "fill");
    // The request made at 4.0 s still fails, at 4.5 s. The third goes out at 7.5 s and fills at
    // 8.0 s, so the wait ends at 8.2 s.
    run(4.1f);  // the second retry fills
    EXPECT_TRUE(max->checkInterstitial());
    EXPECT_TRUE(max->checkRewarded());
    EXPECT_EQ(sim().loadRequests(AdFormat::Interstitial), 3);
}

TEST_F(MaxCodeTest, RewardedFlagsForEveryOutcome) {
    struct Case {
        const char* outcome;
        Flags after;
        const char* line;  // expected in the log, or null
    };
    // Only "reward" may leave the last flag set; closing early and failing to display both end
    // with every flag down.
    const Case cases[] = {
        {"reward", {false, false, false, true}, "###:Max:OnRewardedAdReceivedRewardEvent"},
        {"close_early", {false, false, false, false}, "###:Max:OnRewardedAdHiddenEvent"},
        {"display_fail", {false, false, false, false}, nullptr},
    };
    startUp();
    // One request was made at start-up; each case adds one, so the expected counts are 2, 3 and 4.
    int loads = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        Settings::set("ads.sim.rewarded.outcome", c.outcome);
        // Without this the reward line logged in the first case would still be found in the later
        // ones.
        Debug::clearCaptured();
        max->rewarded_dismissed = true;  // cleared by the show
        max->showRewarded();
        EXPECT_EQ(flags(), (Flags{false, false, true, false}));
        EXPECT_TRUE(Debug::capturedContains("###:Max:reward_show"));
        // Just past the 4 s show.
        run(4.1f);
        EXPECT_EQ(flags(), c.after);
        if (c.line) {
            EXPECT_TRUE(Debug::capturedContains(c.line));
        }
        // Checked both ways: the reward line must be there when a reward is due and absent when it
        // is not.
        EXPECT_EQ(Debug::capturedContains("###:Max:OnRewardedAdReceivedRewardEvent"), c.after.rd);
        EXPECT_EQ(sim().loadRequests(AdFormat::Rewarded), ++loads) << "next one loaded";
        run(0.6f);
        // The next case needs an advert ready to show, so going on without one would be pointless.
        ASSERT_TRUE(max->checkRewarded());
        max->rewarded_dismissed = false;
    }
}

TEST_F(MaxCodeTest, ViewOperationsReachTheService) {
    startUp();
    max->showBanner();
    // The view starts out centred, so a move to the bottom, made before it is shown, is visible in
    // the service.
    max->changeMrecBottom();
    max->showMrec();
    EXPECT_TRUE(sim().banner(kBannerId)->showing);
    EXPECT_TRUE(sim().mrec(kMrecId)->showing);
    EXPECT_EQ(sim().mrec(kMrecId)->position, services::AdViewPosition::BottomCenter);
    // Moves the view while it is showing; hiding it afterwards must keep the new position.
    max->changeMrecCenter();
    max->hideMrec();
    max->hideBanner();
    EXPECT_FALSE(sim().banner(kBannerId)->showing);
    EXPECT_FALSE(sim().mrec(kMrecId)->showing);
    EXPECT_EQ(sim().mrec(kMrecId)->position, services::AdViewPosition::Centered);
    for (const char* line :
         {"###:Max:showBanner", "###:Max:hideBanner", "###:Max:showMrec", "###:Max:hideMrec",
          "###:Max:changeMrecCenter", "###:Max:changeMrecBottom"})
        EXPECT_TRUE(Debug::capturedContains(line)) << line;
}

TEST_F(MaxCodeTest, KeyAndAdUnitIdsNeverReachTheLog) {
    startUp();
    max->showInterstitial();
    max->showBanner();
    // Long enough to take in the close at 2 s and the reload after it, so their log lines are
    // searched as well as those of start-up.
    run(2.5f);
    for (const std::string& secret : {kSdkKey, kInterstitialId, kRewardedId, kBannerId, kMrecId})
        EXPECT_FALSE(Debug::capturedContains(secret)) << secret;
}

}  // namespace

// A full-screen advert covers the game: no press reaches it while it shows,
// and a press held when it came counts only once released after it.
TEST_F(MaxCodeTest, AShowingAdvertTakesEveryPress) {
    // Shared with the input system, so the test can go on scripting presses after installing it.
    auto pointer = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(pointer);
    startUp();
    for (const char* format : {"interstitial", "rewarded"}) {
        SCOPED_TRACE(format);
        // Comparing as std::string compares the text; two const char pointers would compare
        // addresses.
        std::string(format) == "interstitial" ? max->showInterstitial() : max->showRewarded();
        int downs = 0;
        pointer->press({10.0f, 10.0f});
        // Pressed at frames 0, 20, 40 and so on, released ten frames later. The 300 frames (5 s)
        // are a cap; the loop normally ends when the advert does, after 2 s or 4 s.
        for (int frame = 0; frame < 60 * 5; ++frame) {
            if (frame % 20 == 10) pointer->release();
            if (frame % 20 == 0) pointer->press({10.0f, 10.0f});
            world->step(1.0f / 60);
            // Adds one for a frame with either edge, so releases are caught as well as presses.
            downs += engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0);
            if (!max->interstitial_playing && !max->rewarded_playing) break;
        }
        EXPECT_EQ(downs, 0) << "a press reached the game under the advert";
        EXPECT_FALSE(engine::Input::modal());
        // Drops the script and lets go, then waits, so that the next press is a fresh one. The 0.6
        // s also let the following advert load.
        pointer->clear();
        pointer->release();
        run(0.6f);
        pointer->press({10.0f, 10.0f});
        world->step(1.0f / 60);
        EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "the game takes presses again";
        pointer->release();
        run(0.6f);
    }
}

// An advert's outcome belongs to the scene that showed it: a scene loaded while
// it showed never sees "dismissed" or "reward granted".
TEST_F(MaxCodeTest, AnOutcomeNeverReachesASceneLoadedMeanwhile) {
    engine::SceneManager::registerScene("photo", [] { engine::GameObject::Create("PhotoCode"); });
    startUp();
    // Functions instead of plain values, because each must act on or read max at the moment it is
    // called.
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<bool()> outcome;
    };
    const Case cases[] = {
        {"interstitial", [this] { max->showInterstitial(); },
         [this] { return max->interstitial_dismissed; }},
        {"rewarded", [this] { max->showRewarded(); }, [this] { return max->rewarded_dismissed; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        // Loaded while the advert is still playing. MaxCode survives the change of scene, so a
        // flag raised at the close would reach the new scene.
        engine::SceneManager::LoadScene("photo");
        // Outlasts both formats, the 2 s and the 4 s one.
        run(4.1f);
        EXPECT_FALSE(c.outcome());
        EXPECT_FALSE(max->interstitial_playing || max->rewarded_playing);
        run(0.6f);
        // The scene that shows the next one gets its outcome.
        c.show();
        run(4.1f);
        // Dropping an outcome applies to that one show only; without a scene change the next is
        // reported as usual.
        EXPECT_TRUE(c.outcome());
        max->interstitial_dismissed = max->rewarded_dismissed = false;
        run(0.6f);
    }
}
