/*
 * Runs the launcher scene frame by frame without a window and lets a test inspect what the
 * services were told. SetUp replaces process-wide state (settings, preferences, log capture,
 * services and scene registry) with known values and points the tracking address at the local
 * server. A test then adjusts settings or the server's answer, calls startLauncher, and advances
 * time with step, steps or stepUntil, tapping UI objects on the way. The accessors return the
 * simulated services, and expectToolsInitialisedWith compares them and the captured log with one
 * opt-in value. Arrangements must come after SetUp and before startLauncher, because SetUp wipes
 * earlier ones.
 */
#pragma once
// A headless world with the launcher scene, fresh simulated services, an
// in-memory preference store and a loopback tracking server whose answer each
// test chooses.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "launcher/Basic/CmpService/CmpService.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingConsent.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"
#include "scenes/LauncherScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/Attribution.h"
#include "services/AttributionSimulated.h"
#include "services/ConsentString.h"
#include "services/GameAnalytics.h"
#include "services/GameAnalyticsSimulated.h"
#include "services/RemoteConfig.h"
#include "services/SocialAppEvents.h"
#include "services/SocialAppEventsSimulated.h"
#include "services/StoreReview.h"
#include "services/Vibration.h"
#include "tests/launcher/TrackingServer.h"

namespace launcher_test {

// Game time per step: 60 steps make one second, so the default limit of 3000 frames in stepUntil
// is 50 seconds of game time.
inline constexpr float kFrame = 1.0f / 60.0f;
// Used twice, as the setting the launcher reads and as the key by which attribution() finds the
// client; the two must stay equal or the lookup misses.
inline constexpr const char* kApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// A TCF v2 consent string whose purpose 1 has consent or not.
inline std::string tcString(bool purposeOneConsent) {
    // The string is built as text of 0s and 1s, one character per bit, and packed into letters at
    // the end.
    std::string bits(6, '0');
    bits.replace(4, 1, "1");  // version 2 = 000010
    // Fills the header up to bit 151, so that the next bit appended, at index 152, is purpose 1.
    bits.resize(152, '0');
    bits += purposeOneConsent ? "1" : "0";
    // The other 23 purposes are granted in both variants, so a rejection can come only from
    // purpose 1.
    bits += std::string(23, '1');
    // Pads to whole groups of six. Here 152 + 1 + 23 = 176 bits, 176 % 6 = 2, so four zeros bring
    // it to 180 bits, or 30 letters. The outer % 6 adds nothing when the length already fits.
    bits.resize(bits.size() + (6 - bits.size() % 6) % 6, '0');
    // The URL form of base64, with - and _ as the last two characters. The version group 000010
    // has the value 2 and becomes C.
    static const char* kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    for (std::size_t i = 0; i < bits.size(); i += 6)
        out += kAlphabet[std::stoi(bits.substr(i, 6), nullptr, 2)];
    return out + ".YAAAAAAAAAAA";
}

// A loopback port with nothing listening on it.
inline int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one when the socket is bound;
    // getsockname then reports which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The number was copied into address before the socket was closed, so it can still be read; it
    // is stored in network byte order and has to be converted.
    return ntohs(address.sin_port);
}

class LauncherFixture : public ::testing::Test {
  protected:
    // Settings are cleared first and filled afterwards. The server and the world are members and
    // already exist at this point, which is why the server's port can be used below.
    void SetUp() override {
        engine::Settings::reset();
        engine::PlayerPrefs::close();
        engine::PlayerPrefs::DeleteAll();
        engine::Application::reset();
        // The log checks in logCount read captured lines, so capturing must be on, and the list
        // empty, before the launcher runs.
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        resetServices();
        engine::Settings::set("app.headless", "1");  // links are recorded, never opened
        engine::Settings::set("device.language", "en");
        engine::Settings::set("ads.sim.init_delay", "0.2");
        engine::Settings::set("social.sim.init_delay", "0.1");
        engine::Settings::set("attribution.api_key", kApiKey);
        engine::Settings::set("consent.developer.name", "Kiwi Games");
        engine::Settings::set("consent.developer.privacy_policy_url",
                              "https://kiwi.example/privacy");
        engine::Settings::set("consent.developer.terms_of_service_url",
                              "https://kiwi.example/terms");
        // The local server is reached over plain http, whereas the tracking address uses https
        // unless told otherwise.
        engine::Settings::set("consent.tracking.scheme", "http");
        pointTrackingAt(server.port());
        engine::SceneManager::clearRegistry();
        scenes::registerLauncherScene();
        engine::SceneManager::registerScene("main", [] { engine::GameObject::Create("MainStub"); });
        engine::Input::setSource(input);
    }
    void TearDown() override {
        // The world goes first, while the services its objects may still use are in place;
        // resetServices then replaces them.
        world.reset();
        resetServices();
        engine::SceneManager::clearRegistry();
        engine::Debug::setCapture(false);
        engine::PlayerPrefs::DeleteAll();
        engine::Settings::reset();
    }
    static void resetServices() {
        KV::KVL::PrivacyTrackingConsent::Controller.reset();
        KV::CMP::CmpService::Controller.reset();
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        services::Attribution::install(std::make_unique<services::AttributionSimulated>());
        services::SocialAppEvents::install(std::make_unique<services::SocialAppEventsSimulated>());
        services::Analytics::install(std::make_unique<services::AnalyticsSimulated>());
        services::GameAnalytics::install(std::make_unique<services::GameAnalyticsSimulated>());
        // The game's scenes subscribe to these; a world that ends leaves no listener behind.
        services::RemoteConfig::resetInstance();
        services::StoreReview::resetInstance();
        services::Vibration::resetInstance();
    }
    // The port is part of the domain setting. A test may call this again to redirect the launcher,
    // as long as it does so before the scene starts.
    static void pointTrackingAt(int port) {
        engine::Settings::set("consent.developer.domain", "127.0.0.1:" + std::to_string(port));
    }

    // One frame; a request in flight gets a little wall time first, as the headless driver gives
    // it.
    void step() {
        if (engine::WebRequest::anyInFlight()) engine::WebRequest::waitForNetwork(0.005);
        world->step(kFrame);
    }
    // The condition is checked before each frame and once more after the last, so it may run
    // maxFrames + 1 times and can carry out actions of its own. False means that the limit was
    // reached.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    static bool inMain() { return engine::SceneManager::activeSceneName() == "main"; }
    static engine::GameObject* dialog() { return engine::GameObject::Find("ConsentDialog"); }

    void startLauncher() {
        engine::SceneManager::LoadScene(scenes::kLauncherSceneName);
        step();
    }
    // Taps the centre of a UI object through the pointer, as a player would.
    void tap(engine::GameObject* object) {
        // A failed assertion leaves only this function; the calling test goes on and fails later
        // at its own checks.
        ASSERT_NE(object, nullptr);
        tapAt(object->GetComponent<engine::RectTransform>()->screenCenter());
    }
    void tapAt(glm::vec2 point) {
        // This only scripts the tap; the frames that follow are what let the world see it.
        input->tap(point);
        steps(3);
    }

    // ---- what the services were told ---------------------------------------------------------
    static services::AdMediationSimulated& ads() {
        // The cast holds because resetServices installed the simulated class. The same goes for
        // the other accessors, so a test that installs a different implementation must not use
        // them.
        return static_cast<services::AdMediationSimulated&>(services::AdMediation::instance());
    }
    static services::SocialAppEventsSimulated& social() {
        return static_cast<services::SocialAppEventsSimulated&>(
            services::SocialAppEvents::instance());
    }
    static services::GameAnalyticsSimulated& gameAnalytics() {
        return static_cast<services::GameAnalyticsSimulated&>(services::GameAnalytics::instance());
    }
    static services::AnalyticsSimulated& analytics() {
        return static_cast<services::AnalyticsSimulated&>(services::Analytics::instance());
    }
    static const services::AttributionClientSimulated* attribution() {
        return static_cast<services::AttributionSimulated&>(services::Attribution::instance())
            .client(kApiKey);
    }
    // Matches anywhere inside a line, so a text that is the beginning of another message would
    // count both.
    static int logCount(std::string_view line) {
        int n = 0;
        for (const auto& l : engine::Debug::captured())
            if (l.find(line) != std::string::npos) ++n;
        return n;
    }

    // Every one of the five tools was initialised with optIn (and told so once).
    static void expectToolsInitialisedWith(bool optIn, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(social().autoLogAppEvents(), optIn) << "social app events";
        // The options are dereferenced below, so a missing value has to stop the checks here.
        ASSERT_TRUE(social().dataProcessingOptions().has_value());
        if (optIn) {
            EXPECT_TRUE(social().dataProcessingOptions()->empty());
        } else {
            EXPECT_EQ(*social().dataProcessingOptions(), std::vector<std::string>{"LDU"});
            EXPECT_EQ(social().dataProcessingCountry(), 0);
            EXPECT_EQ(social().dataProcessingState(), 0);
        }
        EXPECT_GE(social().activations(), 1);

        const auto& calls = gameAnalytics().calls();
        const std::string submission =
            std::string("SetEnabledEventSubmission:") + (optIn ? "1" : "0");
        EXPECT_NE(std::find(calls.begin(), calls.end(), submission), calls.end())
            << "game analytics";
        EXPECT_TRUE(gameAnalytics().isInitialized());

        ASSERT_NE(attribution(), nullptr);
        EXPECT_EQ(attribution()->optedIn(), optIn) << "attribution";
        EXPECT_EQ(attribution()->connects(), 1);
        EXPECT_EQ(attribution()->appStoreType(), services::AppStoreType::GooglePlay);
        EXPECT_TRUE(attribution()->subscribedToImpressions());

        EXPECT_TRUE(ads().isUserConsentSet()) << "ad mediation";
        EXPECT_EQ(ads().hasUserConsent(), optIn);
        // Two switches run against the others: do-not-sell here and limitUserTracking below are on
        // when the player has opted out.
        EXPECT_EQ(ads().isDoNotSell(), !optIn);

        EXPECT_EQ(analytics().enabled(), optIn) << "engine analytics";
        EXPECT_EQ(analytics().deviceStatsEnabled(), optIn);
        EXPECT_EQ(analytics().limitUserTracking(), !optIn);
        EXPECT_EQ(analytics().initializeOnStartup(), optIn);

        // The log texts are joined from tool name and suffix, for example "#KVL : MaxOptIn", and
        // must appear exactly once. The game analytics line is checked separately because its
        // opt-in and opt-out spellings differ.
        const char* suffix = optIn ? "OptIn" : "OptOut";
        for (const char* tool : {"Facebook", "Tenjin", "Max", "EngineAnalytics"})
            EXPECT_EQ(logCount(std::string("#KVL : ") + tool + suffix), 1) << tool;
        EXPECT_EQ(logCount(optIn ? "#KVL : GameAnalyticeOptIn" : "#KVL : GameAnalyticsOptOut"), 1);
    }

    TrackingServer server;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    // Optional so that TearDown can end the world at a chosen moment, before the services are
    // replaced, and not only when the fixture is destroyed.
    std::optional<engine::World> world{std::in_place};
};

}  // namespace launcher_test
