/*
 * Runs the remote settings component against a scripted service that answers only when a test
 * tells it to. The fixture installs that service and two simulated analytics services, builds a
 * world with the component and its main controller, and steps one frame, which issues the fetch. A
 * test then sends answers through the service and calls updateParam, which turns the fetched
 * fields into the published settings and reports them. Results are read from the component's
 * fields, the captured debug log and the recorded analytics.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/UtilityCode.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/GameAnalytics.h"
#include "services/GameAnalyticsSimulated.h"
#include "services/RemoteConfig.h"
#include "services/RuntimeConfig.h"

using engine::Debug;
using game::RemoteConfigCode;
using services::ConfigOrigin;

namespace {

// Answers exactly what the test says, when it says.
class ScriptedRemoteConfig : public services::RemoteConfig {
  public:
    // Returns the id the handler was stored under: the first call stores and returns 1, the next
    // 2. Ids are not reused after a removal.
    int addFetchCompleted(FetchCompletedHandler handler) override {
        handlers[nextId] = std::move(handler);
        return nextId++;
    }
    void removeFetchCompleted(int id) override { handlers.erase(id); }
    // Records the request and returns without calling a handler, so the time between fetch and
    // answer is in the test's hands.
    void FetchConfigs(const nlohmann::json& user, const nlohmann::json& app) override {
        ++fetches;
        userAttributes = user;
        appAttributes = app;
    }
    [[nodiscard]] const services::RuntimeConfig& appConfig() const override { return config; }

    void answer(ConfigOrigin origin, nlohmann::json values) {
        // The new values go in before the handlers run, so a handler that reads appConfig() sees
        // this answer and not the previous one.
        config = services::RuntimeConfig(std::move(values));
        services::ConfigResponse response;
        response.requestOrigin = origin;
        response.status = services::ConfigRequestStatus::Success;
        // Iterates over a copy of the map, so a handler may add or remove registrations while it
        // is being called without invalidating the loop.
        for (auto& [id, h] : std::map(handlers)) h(response);
    }

    std::map<int, FetchCompletedHandler> handlers;
    int nextId = 1;
    int fetches = 0;
    nlohmann::json userAttributes, appAttributes;
    services::RuntimeConfig config;
};

// Each pair of ios and android values differs (45.5 and 30, 90 and 120), so a test can tell which
// platform's key was published.
const nlohmann::json kFetched = {{"ios_interstitial_distance_time", 45.5},
                                 {"android_interstitial_distance_time", 30},
                                 {"ios_idle_interstitial_distance_time", 90},
                                 {"android_idle_interstitial_distance_time", 120},
                                 {"use_sheet", "B"},
                                 {"test_name", "test_7"}};

class RemoteConfigCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto rc = std::make_unique<ScriptedRemoteConfig>();
        // The raw pointer is taken before ownership moves into install(); afterwards the
        // unique_ptr is empty.
        remote = rc.get();
        services::RemoteConfig::install(std::move(rc));
        auto a = std::make_unique<services::AnalyticsSimulated>();
        a->setOutputPath("");
        analytics = a.get();
        services::Analytics::install(std::move(a));
        auto ga = std::make_unique<services::GameAnalyticsSimulated>();
        gameAnalytics = ga.get();
        services::GameAnalytics::install(std::move(ga));
        Debug::setCapture(true);
        Debug::clearCaptured();

        world = std::make_unique<engine::World>();
        auto* obj = engine::GameObject::Create("RemoteConfigCode");
        config = obj->AddComponent<RemoteConfigCode>();
        // Only the fields the configuration reads; the main controller itself does not run.
        main = engine::GameObject::Create("MainCode")->AddComponent<game::MainCode>();
        main->enabled = false;
        // Both links are set before the first step, so the component has them when its start code
        // runs.
        main->utilityCode = obj->AddComponent<game::UtilityCode>();
        config->mainCode = main;
        world->step(1.0f / 60);  // first frame: start values and the fetch
    }
    void TearDown() override {
        // The world goes first, while the services are still installed, so components being
        // destroyed can still reach them.
        world.reset();
        services::RemoteConfig::resetInstance();
        services::Analytics::resetInstance();
        services::GameAnalytics::resetInstance();
        Debug::setCapture(false);
    }
    // Needs at least one recorded event, because back() on an empty list is undefined.
    const services::AnalyticsEvent& lastEvent() const { return analytics->events().back(); }

    std::unique_ptr<engine::World> world;
    // The pointers from here on do not own anything: the services or the world do, and they dangle
    // once TearDown has run.
    ScriptedRemoteConfig* remote = nullptr;
    services::AnalyticsSimulated* analytics = nullptr;
    services::GameAnalyticsSimulated* gameAnalytics = nullptr;
    RemoteConfigCode* config = nullptr;
    game::MainCode* main = nullptr;
};

TEST_F(RemoteConfigCodeTest, FetchesOnceWithEmptyAttributes) {
    EXPECT_EQ(remote->fetches, 1);
    // A default json value is null, which does not equal an empty object, so this also proves that
    // real objects were passed.
    EXPECT_EQ(remote->userAttributes, nlohmann::json::object());
    EXPECT_EQ(remote->appAttributes, nlohmann::json::object());
    EXPECT_EQ(remote->handlers.size(), 1u);
}

TEST_F(RemoteConfigCodeTest, BeforeAnyAnswerTheStartValuesApply) {
    config->updateParam();
    EXPECT_FLOAT_EQ(config->INTERSTITIAL_DISTANCE_TIME, 60.0f);
    EXPECT_FLOAT_EQ(config->IDLE_INTERSTITIAL_DISTANCE_TIME, 180.0f);
    EXPECT_EQ(config->USE_SHEET, "A");
    EXPECT_EQ(lastEvent().name, "remote_setting");
    EXPECT_EQ(std::get<std::string>(lastEvent().params.at("test_name")), "test_1");
    EXPECT_EQ(std::get<std::string>(lastEvent().params.at("use_sheet")), "A");
    EXPECT_EQ(gameAnalytics->customDimension01(), "test_1");
}

TEST_F(RemoteConfigCodeTest, OriginsDecideWhatIsStored) {
    // All origins are logged, but Default leaves the stored fields alone. With kFetched the
    // interstitial time therefore stays 60 after Default and becomes 30 after Cached or Remote.
    struct Case {
        ConfigOrigin origin;
        const char* prefix;
        bool stores;
    };
    const Case cases[] = {{ConfigOrigin::Default, "Default : ", false},
                          {ConfigOrigin::Cached, "Cached : ", true},
                          {ConfigOrigin::Remote, "Remote : ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Only these two fields are put back between cases. Default has to come first, since its
        // other expectations (180 and the ios 60) rely on start values that the later cases
        // overwrite.
        config->_android_interstitial_distance_time = 60.0f;
        config->_use_sheet = "A";
        Debug::clearCaptured();
        remote->answer(c.origin, kFetched);
        for (const char* value : {"45.5", "30", "90", "120", "B", "test_7"})
            EXPECT_TRUE(Debug::capturedContains(std::string(c.prefix) + value)) << value;
        config->updateParam();
        // The android value is the published one: 30 is expected here, although the ios field
        // holds 45.5 at the same time.
        EXPECT_FLOAT_EQ(config->INTERSTITIAL_DISTANCE_TIME, c.stores ? 30.0f : 60.0f);
        EXPECT_FLOAT_EQ(config->IDLE_INTERSTITIAL_DISTANCE_TIME, c.stores ? 120.0f : 180.0f);
        EXPECT_EQ(config->USE_SHEET, c.stores ? "B" : "A");
        EXPECT_FLOAT_EQ(config->_ios_interstitial_distance_time, c.stores ? 45.5f : 60.0f);
    }
}

TEST_F(RemoteConfigCodeTest, LaterAnswerWinsAndAbsentKeysTakeTheirDefaults) {
    remote->answer(ConfigOrigin::Cached, kFetched);
    // This answer replaces the whole configuration, so the five missing keys do not keep their
    // Cached values: numbers drop to 0 and the test name becomes "none".
    remote->answer(ConfigOrigin::Remote, {{"use_sheet", "C"}});
    EXPECT_TRUE(Debug::capturedContains("Remote : 0"));
    config->updateParam();
    EXPECT_FLOAT_EQ(config->INTERSTITIAL_DISTANCE_TIME, 0.0f);
    EXPECT_FLOAT_EQ(config->IDLE_INTERSTITIAL_DISTANCE_TIME, 0.0f);
    EXPECT_EQ(config->USE_SHEET, "A") << "an unknown sheet falls back to A";
    EXPECT_EQ(config->_test_name, "none");
    EXPECT_EQ(std::get<std::string>(lastEvent().params.at("use_sheet")), "C")
        << "the event reports the sheet as fetched";
    EXPECT_EQ(std::get<std::string>(lastEvent().params.at("test_name")), "none");
    EXPECT_EQ(gameAnalytics->customDimension01(), "none");
}

}  // namespace
