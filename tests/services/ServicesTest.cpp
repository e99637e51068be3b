/*
 * Checks the simulated versions of five game services: analytics, game analytics, remote config,
 * store review and vibration. Tests call a service through its shared instance and then look at
 * what it left behind: return codes, lines in a file, trace records or the simulated class's own
 * counters. The shared fixture gives each test a temporary data folder and a trace sink, then
 * resets the process-wide services and settings. Remote config and review answer later, so their
 * tests step a World frame by frame, while the JSON document cases poll a local service object
 * directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/GameAnalytics.h"
#include "services/GameAnalyticsSimulated.h"
#include "services/RemoteConfig.h"
#include "services/RemoteConfigSimulated.h"
#include "services/StoreReview.h"
#include "services/StoreReviewSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"
#include "tests/harness/JsonCases.h"

using namespace services;
using engine::Settings;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for each test, so the fields start empty, but settings,
// the trace sink and the service instances outlive it and must be undone in TearDown.
class ServicesTest : public ::testing::Test {
  protected:
    // A member rather than a free function, so that it can use the fixture while both JSON
    // document tests share it.
    void expectValuesFilesRead(const fs::path& casesDir);
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/glowfix-services-XXXXXX";
        dir = mkdtemp(tmpl);
        Settings::set("data.dir", dir.string());
        engine::Trace::setSink([this](const json& j) { traced.push_back(j); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it goes first: a record traced after the
        // fixture is gone would write into a dead vector.
        engine::Trace::clearSink();
        Analytics::resetInstance();
        RemoteConfig::resetInstance();
        GameAnalytics::resetInstance();
        StoreReview::resetInstance();
        Vibration::resetInstance();
        Settings::reset();
        fs::remove_all(dir);
    }
    void steps(engine::World& world, int frames) {
        // Each frame is 1/60 s, so 20 frames are about 0.33 s and 40 about 0.67 s.
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
    }

    fs::path dir;
    // Copies of the trace records, in the order the sink received them.
    std::vector<json> traced;
};

std::vector<json> readLines(const fs::path& file) {
    std::vector<json> out;
    std::ifstream in(file);
    // A line that isn't valid JSON makes parse throw and fails the calling test, so counting lines
    // also proves that each one parses. A file that can't be opened gives an empty list.
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
}

TEST_F(ServicesTest, AnalyticsWritesOneLinePerEventSent) {
    Analytics& analytics = Analytics::instance();
    EXPECT_EQ(analytics.CustomEvent("level_start", {{"level_index", 3}, {"dl_version", "1.0.0"}}),
              AnalyticsResult::Ok);
    EXPECT_EQ(analytics.CustomEvent("game_end", {{"game_mode", "ope"}}), AnalyticsResult::Ok);
    // From here events are refused: the third call must add nothing to the file, the count or the
    // trace, which all stay at 2.
    analytics.setEnabled(false);
    EXPECT_EQ(analytics.CustomEvent("game_start", {{"stage_no", 3}}),
              AnalyticsResult::AnalyticsDisabled);

    auto lines = readLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], json::parse(R"({"event":"level_start",
                                        "params":{"level_index":3,"dl_version":"1.0.0"}})"));
    EXPECT_EQ(lines[1], json::parse(R"({"event":"game_end","params":{"game_mode":"ope"}})"));
    // The JSON library treats 3 and 3.0 as equal, so the comparison above wouldn't notice an
    // integer written as a float.
    EXPECT_TRUE(lines[0]["params"]["level_index"].is_number_integer());

    // Casting to a reference throws if the instance is another implementation, which fails the
    // test instead of reading wrong data.
    auto& sim = dynamic_cast<AnalyticsSimulated&>(analytics);
    EXPECT_EQ(sim.count(), 2);
    EXPECT_EQ(sim.events()[1].name, "game_end");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["kind"], "analytics");
    EXPECT_EQ(traced[0]["event"], "level_start");
    EXPECT_EQ(traced[0]["params"]["level_index"], 3);
}

TEST_F(ServicesTest, AnalyticsRefusesWhenNotStartedOrRejecting) {
    Settings::set("analytics.initialize_on_startup", "0");
    Analytics& a = Analytics::instance();
    EXPECT_EQ(a.CustomEvent("x", {}), AnalyticsResult::NotInitialized);
    a.ResumeInitialization();
    EXPECT_EQ(a.CustomEvent("x", {}), AnalyticsResult::Ok);
    // Changed while the service is alive: the next call must already follow the new value.
    Settings::set("analytics.reject", "1");
    EXPECT_EQ(a.CustomEvent("x", {}), AnalyticsResult::InvalidData);
    // Bytes that are not UTF-8 still give a readable line.
    Settings::set("analytics.reject", "0");
    EXPECT_EQ(a.CustomEvent("bad", {{"t", std::string("\xff\xfe")}}), AnalyticsResult::Ok);
    // Four calls were made, but only the two that returned Ok left a line.
    EXPECT_EQ(readLines(dir / "analytics.jsonl").size(), 2u);
}

// A run of any length: the record in memory stays at its cap and keeps the
// latest events, while the file gets every one.
TEST_F(ServicesTest, AnalyticsKeepsOnlyTheLatestEventsInMemory) {
    auto& sim = dynamic_cast<AnalyticsSimulated&>(Analytics::instance());
    // Goes well past the cap, so old events must be dropped. With a cap of 10 this would send 35
    // events, n from 0 to 34, and keep 25 to 34.
    const int sent = static_cast<int>(AnalyticsSimulated::kKept) * 3 + 5;
    for (int i = 0; i < sent; ++i)
        ASSERT_EQ(sim.CustomEvent("day", {{"n", i}}), AnalyticsResult::Ok);
    ASSERT_EQ(sim.events().size(), AnalyticsSimulated::kKept);
    EXPECT_EQ(std::get<int>(sim.events().front().params.at("n")),
              sent - static_cast<int>(AnalyticsSimulated::kKept));
    EXPECT_EQ(std::get<int>(sim.events().back().params.at("n")), sent - 1);
    EXPECT_EQ(readLines(dir / "analytics.jsonl").size(), static_cast<std::size_t>(sent));
}

// A dimension is set once a day, so the record of calls is capped too.
TEST_F(ServicesTest, GameAnalyticsKeepsOnlyTheLatestCalls) {
    auto& sim = dynamic_cast<GameAnalyticsSimulated&>(GameAnalytics::instance());
    const int days = static_cast<int>(GameAnalyticsSimulated::kKept) * 4;
    for (int day = 1; day <= days; ++day) sim.SetCustomDimension01("day_" + std::to_string(day));
    ASSERT_EQ(sim.calls().size(), GameAnalyticsSimulated::kKept);
    EXPECT_EQ(sim.calls().back(), "SetCustomDimension01:day_" + std::to_string(days));
    // Days count from 1, hence the extra 1: with a cap of 10, 40 days are set and the oldest one
    // kept is day 31.
    EXPECT_EQ(sim.calls().front(),
              "SetCustomDimension01:day_" +
                  std::to_string(days - static_cast<int>(GameAnalyticsSimulated::kKept) + 1));
}

// Missing values -> Default; a file -> Remote; the file gone -> Cached, also in
// a new service (a new start) that reads the cache from the data folder.
TEST_F(ServicesTest, RemoteConfigReportsWhereItsValuesCameFrom) {
    engine::World world;
    const fs::path values = dir / "remote.json";
    Settings::set("remote_config.file", values.string());
    Settings::set("remote_config.delay", "0.5");
    std::vector<ConfigOrigin> origins;
    // Handlers belong to one service object, so this is called again after the instance is reset.
    auto subscribe = [&] {
        RemoteConfig::instance().addFetchCompleted(
            [&](const ConfigResponse& r) { origins.push_back(r.requestOrigin); });
    };
    subscribe();
    RemoteConfig& rc = RemoteConfig::instance();

    rc.FetchConfigs(json::object(), json::object());
    // About 0.33 s, short of the 0.5 s delay; the next 20 frames pass it.
    steps(world, 20);
    EXPECT_TRUE(origins.empty()) << "delivered before the delay";
    steps(world, 20);
    ASSERT_EQ(origins, std::vector<ConfigOrigin>{ConfigOrigin::Default});
    EXPECT_EQ(rc.appConfig().GetFloat("android_interstitial_distance_time", 0.0f), 0.0f);

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // fetch.
    std::ofstream(values) << R"({"android_interstitial_distance_time": 45, "use_sheet": "B",
                                 "ratio": 0.25, "on": true})";
    rc.FetchConfigs(json::object(), json::object());
    steps(world, 40);
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_EQ(origins[1], ConfigOrigin::Remote);
    EXPECT_EQ(rc.appConfig().GetFloat("android_interstitial_distance_time", 0.0f), 45.0f);
    EXPECT_EQ(rc.appConfig().GetInt("android_interstitial_distance_time", 0), 45);
    EXPECT_EQ(rc.appConfig().GetString("use_sheet", ""), "B");
    // A missing key gives the caller's fallback, as does a value of the wrong type on the next
    // line.
    EXPECT_EQ(rc.appConfig().GetString("test_name", "none"), "none");
    EXPECT_EQ(rc.appConfig().GetFloat("use_sheet", 7.0f), 7.0f);  // wrong type
    EXPECT_EQ(rc.appConfig().GetFloat("ratio", 0.0f), 0.25f);
    EXPECT_TRUE(rc.appConfig().GetBool("on", false));

    // Opening the file truncates it, so the good values are gone and the text left can't be
    // parsed. The service must report Cached and keep the earlier values.
    std::ofstream(values) << "{ not json";
    rc.FetchConfigs(json::object(), json::object());
    steps(world, 40);
    ASSERT_EQ(origins.size(), 3u);
    EXPECT_EQ(origins[2], ConfigOrigin::Cached);
    EXPECT_EQ(rc.appConfig().GetString("use_sheet", ""), "B");

    // rc was bound to the old object, so the lines below ask for the instance again.
    RemoteConfig::resetInstance();
    origins.clear();
    subscribe();
    Settings::set("net.offline", "1");
    RemoteConfig::instance().FetchConfigs(json::object(), json::object());
    steps(world, 40);
    EXPECT_EQ(origins, std::vector<ConfigOrigin>{ConfigOrigin::Cached});
    EXPECT_EQ(RemoteConfig::instance().appConfig().GetFloat("android_interstitial_distance_time"),
              45.0f);
}

// Every document is taken or refused as a values file, never crashing:
// objects are Remote, anything else Default.
void ServicesTest::expectValuesFilesRead(const fs::path& casesDir) {
    Settings::set("remote_config.delay", "0");
    std::optional<ConfigOrigin> last;
    for (const auto& document : testing_support::JsonCases::read(casesDir)) {
        const std::string& name = document.name;
        Settings::set("remote_config.file", (casesDir / name).string());
        Settings::set("remote_config.cache_file", "");
        // Cleared so that the previous document's answer can't pass for this one's.
        last.reset();
        // A local object, not the shared instance, so no values carry over in memory between
        // documents. With no delay, a single poll must deliver the answer.
        RemoteConfigSimulated fresh;
        fresh.addFetchCompleted([&](const ConfigResponse& r) { last = r.requestOrigin; });
        fresh.FetchConfigs(json::object(), json::object());
        fresh.poll();
        // A failure here leaves only this helper and skips the remaining documents.
        ASSERT_TRUE(last.has_value()) << name;
        // The prefix tells what to expect: n_ documents must be refused and y_object ones
        // accepted. For other names, such as y_array, it is enough that an answer arrives.
        if (name.rfind("n_", 0) == 0) {
            EXPECT_EQ(last, ConfigOrigin::Default) << name;
        }
        if (name.rfind("y_object", 0) == 0) {
            EXPECT_EQ(last, ConfigOrigin::Remote) << name;
        }
    }
}

TEST_F(ServicesTest, RemoteConfigSurvivesEveryHostileJsonCase) {
    // Guards against an empty folder, where the loop would check nothing and still pass.
    ASSERT_GT(testing_support::JsonCases::read(testing_support::JsonCases::hostileDir()).size(),
              30u);
    expectValuesFilesRead(testing_support::JsonCases::hostileDir());
}

TEST_F(ServicesTest, RemoteConfigSurvivesThePublicJsonTestSuite) {
    if (!testing_support::JsonCases::havePublicSuite())
        GTEST_SKIP() << testing_support::JsonCases::noPublicSuite();
    expectValuesFilesRead(testing_support::JsonCases::publicSuiteDir());
}

TEST_F(ServicesTest, ReviewStepsEndAsTheStoreSays) {
    engine::World world;
    // One run of the review flow: the switch to turn on, or null for none, and the results
    // expected from both steps.
    struct Case {
        const char* setting;
        ReviewErrorCode requestError;
        ReviewErrorCode launchError;
        int shown;
    };
    // In the second row the failed request yields no valid review info, so launching with it gives
    // InvalidRequest and not a launch error.
    const Case cases[] = {
        {nullptr, ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1},
        {"review.request_fails", ReviewErrorCode::ErrorRequestingFlow,
         ReviewErrorCode::InvalidRequest, 0},
        {"review.launch_fails", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "no failure");
        // A new instance per case starts flowsShown from zero; both switches are then cleared so
        // that one case's failure doesn't leak into the next.
        StoreReview::resetInstance();
        Settings::set("review.request_fails", "0");
        Settings::set("review.launch_fails", "0");
        if (c.setting) Settings::set(c.setting, "1");
        StoreReview& review = StoreReview::instance();

        auto request = review.RequestReviewFlow();
        bool called = false;
        request->onCompleted([&](const ReviewOperation&) { called = true; });
        // The request must not finish inside the call, which leaves time to attach the handler
        // before the first frame.
        EXPECT_FALSE(request->isDone());
        steps(world, 10);
        ASSERT_TRUE(request->isDone());
        EXPECT_TRUE(called);
        EXPECT_EQ(request->error(), c.requestError);
        EXPECT_EQ(request->reviewInfo().valid(), c.requestError == ReviewErrorCode::NoError);

        // Launched even after a failed request, since that refusal is one of the cases.
        auto launch = review.LaunchReviewFlow(request->reviewInfo());
        steps(world, 10);
        ASSERT_TRUE(launch->isDone());
        EXPECT_EQ(launch->error(), c.launchError);
        EXPECT_EQ(dynamic_cast<StoreReviewSimulated&>(review).flowsShown(), c.shown);
    }
}

TEST_F(ServicesTest, VibrationAndGameAnalyticsRecordWhatTheyAreAsked) {
    Vibration::instance().Vibrate();
    Vibration::instance().Vibrate();
    auto& vib = dynamic_cast<VibrationSimulated&>(Vibration::instance());
    EXPECT_EQ(vib.count(), 2);
    EXPECT_EQ(vib.lastMilliseconds(), 50);
    // Checked before game analytics is used, so both records can only come from the Vibrate calls.
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["kind"], "vibrate");

    GameAnalytics& ga = GameAnalytics::instance();
    ga.SetEnabledEventSubmission(false);
    ga.Initialize();
    ga.SetCustomDimension01("test_1");
    auto& sim = dynamic_cast<GameAnalyticsSimulated&>(ga);
    // Submission was turned off before Initialize, and initializing must not turn it back on.
    EXPECT_FALSE(sim.eventSubmissionEnabled());
    EXPECT_TRUE(sim.isInitialized());
    EXPECT_EQ(sim.customDimension01(), "test_1");
    // The record keeps call order, and a false argument is written as 0.
    EXPECT_EQ(sim.calls(), (std::vector<std::string>{"SetEnabledEventSubmission:0", "Initialize",
                                                     "SetCustomDimension01:test_1"}));
}

}  // namespace
