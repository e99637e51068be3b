/*
 * Gives each test its own preference store, simulated services and scene registry, then runs the
 * game in fixed steps of a sixtieth of a second. SetUp prepares all of this but creates no World;
 * a test calls boot for that, and again for each further run of the game. Stepping then drives the
 * scene, while the trace, the captured log and the raw service pointers show what it did. TearDown
 * puts the process-wide state back, so that tests do not affect each other.
 */
#pragma once
// Boots the real "main" scene headless on a preference file in a fresh
// temporary folder, with the simulated services recording what they are
// asked, the log captured and the trace collected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/MainCode.h"
#include "scenes/MainScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfig.h"
#include "services/StoreReview.h"
#include "services/StoreReviewSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"

class TempDir {
  public:
    // mkdtemp writes the final name over the X characters in place, so it needs a writable string.
    // If it fails, path_ stays empty and the destructor removes nothing.
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glowfix-main-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] std::string file(std::string_view name) const { return (path_ / name).string(); }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class MainSceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::reset();
        engine::Settings::set("app.version", "1.4.2");
        engine::Settings::set("device.language", "en");
        engine::Settings::set("ads.sim.init_delay", "1000");  // stay in "main"
        installServices();

        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        // The sink holds this fixture's address, so TearDown has to clear it before the fixture is
        // destroyed.
        engine::Trace::setSink([this](const nlohmann::json& line) { trace.push_back(line); });
        game::FixAspectFor2DCamera::resetStatics();

        engine::SceneManager::clearRegistry();
        scenes::registerMainScene();
        // These scenes build nothing. They are registered so that code under test can move to them
        // by name while the objects of "main" that survive a load stay available.
        for (const char* name :
             {"intro", "photo", "result", "play0_spots", "play1_lips", "play7_acne"})
            engine::SceneManager::registerScene(name, [] {});
        openStore();
    }

    void TearDown() override {
        // The World goes first, while the store, the trace sink and the services its components
        // use are still there.
        world.reset();
        engine::PlayerPrefs::close();
        engine::Trace::clearSink();
        engine::Debug::setCapture(false);
        engine::Debug::clearCaptured();
        resetServices();
        engine::Settings::reset();
    }

    // Fresh simulated services. A World torn down does not run OnDestroy, so
    // handlers its components subscribed would outlive them in a kept service.
    void installServices() {
        resetServices();
        auto a = std::make_unique<services::AnalyticsSimulated>();
        a->setOutputPath("");
        // The plain pointer is taken before ownership moves to the service. It is valid until the
        // next resetServices, which is why each install sets it again.
        analytics = a.get();
        services::Analytics::install(std::move(a));
        auto r = std::make_unique<services::StoreReviewSimulated>();
        review = r.get();
        services::StoreReview::install(std::move(r));
        auto v = std::make_unique<services::VibrationSimulated>();
        vibration = v.get();
        services::Vibration::install(std::move(v));
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
    }
    static void resetServices() {
        services::AdMediation::resetInstance();
        services::RemoteConfig::resetInstance();
        services::GameAnalytics::resetInstance();
        services::Vibration::resetInstance();
        services::StoreReview::resetInstance();
        services::Analytics::resetInstance();
    }

    // Only SetUp calls this and boot does not, so saved values carry over from one boot to the
    // next within a test.
    void openStore() { engine::PlayerPrefs::open(prefsPath()); }
    [[nodiscard]] std::string prefsPath() const { return dir.file("prefs.sqlite"); }

    // A new run of the game: a fresh World that loads "main" and runs `frames` frames.
    void boot(int frames = 1) {
        // The old World is dropped before its services are replaced. Trace lines and service
        // counts start afresh with each boot, but the captured log does not.
        world.reset();
        trace.clear();
        installServices();
        world = std::make_unique<engine::World>();
        engine::SceneManager::LoadScene("main");
        step(frames);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(1.0f / 60.0f);
    }
    // Rounds to the nearest whole frame: 0.35 s gives 21.5, cut to 21 frames.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Valid only after boot, since the object is looked up and used without a null check.
    [[nodiscard]] static game::MainCode& main() {
        return *engine::GameObject::Find("MainCode")->GetComponent<game::MainCode>();
    }

    [[nodiscard]] int eventCount(std::string_view name) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == name;
        return n;
    }
    [[nodiscard]] std::vector<nlohmann::json> traced(std::string_view kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : trace)
            if (line.value("kind", "") == kind) out.push_back(line);
        return out;
    }
    // Counts lines equal to the whole text; a line that merely contains it does not count.
    [[nodiscard]] static int logCount(std::string_view text) {
        int n = 0;
        for (const auto& line : engine::Debug::captured()) n += line == text;
        return n;
    }

    TempDir dir;
    std::unique_ptr<engine::World> world;
    // These three are owned by their services and not by the fixture.
    services::AnalyticsSimulated* analytics = nullptr;
    services::StoreReviewSimulated* review = nullptr;
    services::VibrationSimulated* vibration = nullptr;
    std::vector<nlohmann::json> trace;
};
