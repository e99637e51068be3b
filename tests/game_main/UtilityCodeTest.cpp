/*
 * Checks UtilityCode from two sides. The number and circle helpers are static and are called
 * straight from tables of cases. The member functions run on a component in a new world, with
 * simulated analytics, vibration and store review services installed behind it; a test calls the
 * utility, then reads what arrived through the fixture's raw pointers to those services. Settings
 * and the Debug capture are shared by the whole process, so tests put them back when done. World
 * time moves only when a test calls run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/main/UtilityCode.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/StoreReview.h"
#include "services/StoreReviewSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"

using engine::Debug;
using game::UtilityCode;

namespace {

TEST(UtilityCodeNum2Str, MoneyTexts) {
    // The unit is chosen before rounding: 999999 stays in K, where 999.999 becomes 1000.00 and
    // needs the group separator. Below 1000 the number is written plain, and 1000000000 is the
    // first large amount with an empty text.
    const std::pair<long long, const char*> cases[] = {
        {-5, "-5"},
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {1500, "1.50K"},
        {12345, "12.35K"},  // rounds half up
        {999999, "1,000.00K"},
        {1000000, "1.00M"},
        {99999999, "100.00M"},
        {123456789, "123.46M"},
        {999999999, "1,000.00M"},
        {1000000000, ""},
    };
    // The separators depend on the device language, so it is fixed before texts with commas and
    // points are compared.
    engine::Settings::set("device.language", "en_US.UTF-8");
    for (auto [num, text] : cases) EXPECT_EQ(UtilityCode::num2Str(num), text) << num;
    // A plain TEST has no TearDown, so the language is put back by hand. EXPECT_EQ does not leave
    // the function on a mismatch, so this line is still reached.
    engine::Settings::reset();
}

// The money text follows the device's number format.
TEST(UtilityCodeNum2Str, TheDevicesNumberFormat) {
    // Locales come with an encoding suffix, with a hyphen, or as a language alone. The region
    // counts too: de_DE groups with a point, de_CH with an apostrophe. French groups with a
    // no-break space, and the unknown "xx" gives the same form as English.
    const struct {
        const char* locale;
        long long num;
        const char* text;
    } cases[] = {
        {"ja_JP.UTF-8", 999999, "1,000.00K"},
        {"de_DE.UTF-8", 999999, "1.000,00K"},
        {"de_DE", 1500, "1,50K"},
        {"fr_FR.UTF-8", 1234567, "1,23M"},
        {"fr", 999999999, "1\u00a0000,00M"},
        {"de_CH", 999999, "1'000.00K"},
        {"pt-BR", 2500000, "2,50M"},
        {"xx", 1000, "1.00K"},
        {"de_DE", 999, "999"},
    };
    for (const auto& c : cases) {
        engine::Settings::set("device.language", c.locale);
        EXPECT_EQ(UtilityCode::num2Str(c.num), c.text) << c.locale << " " << c.num;
    }
    engine::Settings::reset();
}

TEST(UtilityCodeHitCheck, CirclesOverlapOnlyWhenCloserThanTheRadii) {
    struct Case {
        float ax, ay, ar, bx, by, br;
        bool hit;
    };
    // A hit needs a distance strictly below the sum of the radii. For the offset 3, 4 the distance
    // is 5, so radii of 1 and 3.9 miss while 1 and 4.1 hit. Two points in one place have distance
    // 0 and sum 0, which is no hit.
    const Case cases[] = {
        {0, 0, 1, 1.5f, 0, 1, true},     // overlapping
        {0, 0, 1, 2, 0, 1, false},       // touching: not a hit
        {0, 0, 1, 0, 1.99f, 1, true},    // on the other axis
        {0, 0, 1, 3, 4, 3.9f, false},    // distance 5, radii 4.9
        {0, 0, 1, 3, 4, 4.1f, true},     // radii 5.1
        {2, 2, 0.5f, 2, 2, 0, true},     // same centre
        {2, 2, 0, 2, 2, 0, false},       // two points
        {-3, -3, 1, -3.5f, -3, 1, true}  // negative coordinates
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilityCode::hitCheck(c.ax, c.ay, c.ar, c.bx, c.by, c.br), c.hit)
            << c.ax << "," << c.ay << " r" << c.ar << " vs " << c.bx << "," << c.by << " r" << c.br;
}

class UtilityCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::reset();
        auto analyticsService = std::make_unique<services::AnalyticsSimulated>();
        analyticsService->setOutputPath("");
        // The raw pointer is taken before the move, which leaves the unique_ptr null. It owns
        // nothing and must not be used once TearDown has reset the services.
        analytics = analyticsService.get();
        services::Analytics::install(std::move(analyticsService));
        auto vib = std::make_unique<services::VibrationSimulated>();
        vibration = vib.get();
        services::Vibration::install(std::move(vib));
        auto review = std::make_unique<services::StoreReviewSimulated>();
        store = review.get();
        services::StoreReview::install(std::move(review));
        Debug::setCapture(true);
        Debug::clearCaptured();
        // GameObject::Create is given no world, so the world is made before the object.
        world = std::make_unique<engine::World>();
        utility = engine::GameObject::Create("UtilityCode")->AddComponent<UtilityCode>();
    }
    void TearDown() override {
        // The world goes first, while the services its components may call are still installed.
        world.reset();
        services::Analytics::resetInstance();
        services::Vibration::resetInstance();
        services::StoreReview::resetInstance();
        Debug::setCapture(false);
        engine::Settings::reset();
    }
    // Each frame is 1/60 s, so run(30) is half a second of world time.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world->step(1.0f / 60);
    }

    std::unique_ptr<engine::World> world;
    UtilityCode* utility = nullptr;
    services::AnalyticsSimulated* analytics = nullptr;
    services::VibrationSimulated* vibration = nullptr;
    services::StoreReviewSimulated* store = nullptr;
};

TEST_F(UtilityCodeTest, SendersKeepParameterTypesAndLogTheirLine) {
    utility->sendUACustomEvent_INT_STR("level_start", "level_index", 7, "dl_version", "1.0.3");
    utility->sendUACustomEvent_STR_STR("remote_setting", "test_name", "test_1", "use_sheet", "C");
    utility->sendUACustomEvent_INT("watch_ad", "reward_vip", 3);
    // ASSERT stops the test here when an event is missing, before the lines below index the list.
    ASSERT_EQ(analytics->count(), 3);

    const services::AnalyticsEvent& start = analytics->events()[0];
    EXPECT_EQ(start.name, "level_start");
    EXPECT_EQ(start.params.size(), 2u);
    // std::get throws when the value was stored as another type, so a number sent as text would
    // fail here.
    EXPECT_EQ(std::get<int>(start.params.at("level_index")), 7);
    EXPECT_EQ(std::get<std::string>(start.params.at("dl_version")), "1.0.3");

    const services::AnalyticsEvent& remote = analytics->events()[1];
    EXPECT_EQ(std::get<std::string>(remote.params.at("test_name")), "test_1");
    EXPECT_EQ(std::get<std::string>(remote.params.at("use_sheet")), "C");

    const services::AnalyticsEvent& ad = analytics->events()[2];
    EXPECT_EQ(ad.params.size(), 1u);
    EXPECT_EQ(std::get<int>(ad.params.at("reward_vip")), 3);

    EXPECT_TRUE(Debug::capturedContains("level_start=level_index:7,dl_version:1.0.3"));
    EXPECT_TRUE(Debug::capturedContains("remote_setting=test_name:test_1,use_sheet:C"));
    EXPECT_TRUE(Debug::capturedContains("watch_ad=reward_vip:3"));
    EXPECT_FALSE(Debug::capturedContains("is error..."));
}

TEST_F(UtilityCodeTest, AFailedSendOnlyLogsAnError) {
    engine::Settings::set("analytics.reject", "1");
    // A refused event must not disturb the game: the caller sees no exception, only the log tells
    // of it.
    EXPECT_NO_THROW(utility->sendUACustomEvent_STR("game_end", "game_mode", "ope"));
    EXPECT_TRUE(Debug::capturedContains("game_end is error..."));
}

TEST_F(UtilityCodeTest, DeviceChecks) {
    const std::pair<const char*, int> languages[] = {
        {"ja", 1}, {"ja_JP.UTF-8", 1}, {"en", 0}, {"fr", 0}, {"", 0}};
    for (auto [code, lang] : languages) {
        engine::Device::setLanguage(code);
        EXPECT_EQ(utility->checkLang(), lang) << code;
    }

    // A version without a dot has a major number but -1 as minor, and the third part of 16.4.1 is
    // ignored. Other systems give -1 for both, even though "Android OS 13" holds a number.
    const std::tuple<const char*, int, int> systems[] = {
        {"iPhone OS 16.4.1", 16, 4},        {"iOS 17.0", 17, 0}, {"iOS 12", 12, -1},
        {"Android OS 13 / API-33", -1, -1}, {"", -1, -1},
    };
    for (auto [os, major, minor] : systems) {
        engine::Device::setOperatingSystem(os);
        EXPECT_EQ(utility->getiOSMajorVersion(), major) << os;
        EXPECT_EQ(utility->getiOSMinorVersion(), minor) << os;
    }

    engine::Device::setDeviceModel("iPad8,1");
    EXPECT_TRUE(utility->isIPad());
    engine::Device::setDeviceModel("iPhone14,2");
    EXPECT_FALSE(utility->isIPad());

    engine::Device::setOffline(true);
    EXPECT_FALSE(utility->checkNetwork());
    engine::Device::setOffline(false);
    // Mobile data counts as a network as well.
    engine::Device::setReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(utility->checkNetwork());
}

TEST_F(UtilityCodeTest, VibratesOnlyWhenSwitchedOn) {
    // The argument is a switch that must be exactly 1; 2 is neither a strength nor a count.
    utility->playVib(0);
    utility->playVib(2);
    EXPECT_EQ(vibration->count(), 0);
    utility->playVib(1);
    EXPECT_EQ(vibration->count(), 1);
    EXPECT_EQ(vibration->lastMilliseconds(), 50);
}

TEST_F(UtilityCodeTest, ReviewSequenceLaunchesAfterASuccessfulRequestEachTimeAsked) {
    utility->reviewFromAOS();
    // No frame passes between the two calls, so each needs a full sequence of its own for both
    // counts to reach 2.
    utility->reviewFromAOS();  // a second visit of the home screen asks again
    run(30);
    EXPECT_EQ(store->requestCount(), 2);
    EXPECT_EQ(store->launchCount(), 2);

    engine::Settings::set("review.request_fails", "1");
    utility->reviewFromAOS();
    run(30);
    EXPECT_EQ(store->requestCount(), 3);
    EXPECT_EQ(store->launchCount(), 2) << "a failed request ends the sequence";
}

TEST_F(UtilityCodeTest, ClipsRestartAtNormalSpeedAndCrossFadesTakeAThirdOfASecond) {
    auto* obj = engine::GameObject::Create("Fade");
    auto* clips = obj->AddComponent<engine::Animation>();
    clips->AddClip("anim_fade_in", 1.0f);
    // The speed of 3 is set first to show that setAnimation puts it back to 1.
    utility->setAnimationSpeed(obj, "anim_fade_in", 3.0f);
    utility->setAnimation(obj, "anim_fade_in");
    EXPECT_FLOAT_EQ(clips->state("anim_fade_in")->speed, 1.0f);
    run(30);
    EXPECT_TRUE(utility->checkIsPlayAnimation(obj, "anim_fade_in"));
    utility->setAnimation(obj, "anim_fade_in");  // from the start again
    // 45 frames are 0.75 s into the restarted 1 s clip. Without the restart it would stand at 1.25
    // s and have ended. The next 20 frames bring it to about 1.08 s, past the end.
    run(45);
    EXPECT_TRUE(utility->checkIsPlayAnimation(obj, "anim_fade_in"));
    run(20);
    EXPECT_FALSE(utility->checkIsPlayAnimation(obj, "anim_fade_in"));
    utility->setAnimation(obj, "unknown");  // an unknown clip changes nothing
    utility->setAnimation(nullptr, "anim_fade_in");

    auto* animator = obj->AddComponent<engine::Animator>();
    animator->addState("idle", 2.0f, true);
    animator->addState("walk", 1.0f, true);
    run(1);
    utility->crossFade(obj, "walk");
    // The fade lasts a third of a second, about 0.33 s, so it is probed on both sides: still
    // running after 12 frames, over after 21.
    run(12);  // 0.2 s
    EXPECT_TRUE(animator->IsInTransition(0));
    run(9);  // 0.35 s
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

}  // namespace
