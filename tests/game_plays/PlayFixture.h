#pragma once
// Boots the real "main" scene headless (simulated ad, analytics and vibration
// services, a preference file in a fresh folder), fills the day table as the
// data package would, sets up the day as the home screen does and opens
// "play0_spots". Pointer input goes through a scripted source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/MaxCode.h"
#include "game/data/DataCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/MainCode.h"
#include "game/plays/Play0_SpotsCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/MainScene.h"
#include "scenes/Play0SpotsScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/SimulatedAnalytics.h"
#include "services/SimulatedVibration.h"
#include "services/Vibration.h"

namespace play_test {

// One day row of the table: its Day number and (kind, data) per step.
struct DayRow {
    int day = 1;
    std::vector<std::pair<int, int>> steps;
};

class PlayFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        char pattern[] = "/tmp/glowfix-plays-XXXXXX";
        if (const char* made = mkdtemp(pattern)) dir_ = made;
        engine::Settings::reset();
        engine::Settings::set("device.language", "en");
        engine::Settings::set("ads.sim.init_delay", "0");
        engine::Settings::set("ads.sim.interstitial.load_latency", "0.1");
        engine::Settings::set("ads.sim.interstitial.show_seconds", "1");
        auto a = std::make_unique<services::SimulatedAnalytics>();
        a->setOutputPath("");
        analytics = a.get();
        services::Analytics::install(std::move(a));
        services::Vibration::install(std::make_unique<services::SimulatedVibration>());
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        game::FixAspectFor2DCamera::resetStatics();

        engine::SceneManager::clearRegistry();
        scenes::registerMainScene();
        scenes::registerPlay0SpotsScene();
        for (const char* name : {"resource", "photo", "intro", "result", "play1_lips"})
            engine::SceneManager::registerScene(name, [] {});
        engine::PlayerPrefs::open((dir_ / "prefs.sqlite").string());
        engine::Input::setSource(input);
    }

    void TearDown() override {
        world.reset();
        engine::Input::setSource(nullptr);
        engine::PlayerPrefs::close();
        engine::Debug::setCapture(false);
        engine::Debug::clearCaptured();
        services::AdMediation::resetInstance();
        services::Vibration::resetInstance();
        services::Analytics::resetInstance();
        engine::Settings::reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    // "main" starts, the advert service initialises (MaxCode then opens "resource").
    void bootMain() {
        world = std::make_unique<engine::World>();
        engine::SceneManager::LoadScene("main");
        ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("resource"); }, 120));
    }

    // The day table as a package fills it, and the day started as the home screen starts it.
    void startDay(const std::vector<DayRow>& rows, int dayIndex, int stepIndex = 0) {
        game::DataCode& data = dataCode();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            setDay(data, static_cast<int>(r), 0, std::to_string(r));
            setDay(data, static_cast<int>(r), 1, std::to_string(rows[r].day));
            setDay(data, static_cast<int>(r), 2, "0");
            for (std::size_t s = 0; s < rows[r].steps.size(); ++s) {
                const int col = 3 + 2 * static_cast<int>(s);
                setDay(data, static_cast<int>(r), col, std::to_string(rows[r].steps[s].first));
                setDay(data, static_cast<int>(r), col + 1, std::to_string(rows[r].steps[s].second));
            }
        }
        game::MainCode& m = main();
        const auto& row = rows[static_cast<std::size_t>(dayIndex)];
        m.current_day_index = dayIndex;
        m.data_current_day_index = dayIndex;
        m.current_step_index = stepIndex;
        m.play_list_max = static_cast<int>(row.steps.size());
        for (std::size_t s = 0; s < m.play_list.size(); ++s)
            m.play_list[s] = s < row.steps.size() ? row.steps[s].first : -1;
        m.play_score_list.assign(m.play_score_list.size(), 0);
        // The home screen gives the customer the day's spots.
        for (const auto& [kind, data] : row.steps) {
            if (kind != 0) continue;
            m.param_spots = true;
            m.param_spots_type = data == 2 ? 1 : data == 3 ? 2 : 0;
        }
    }

    void openSpots() {
        engine::SceneManager::LoadScene("play0_spots");
        ASSERT_TRUE(
            stepUntil([] { return engine::GameObject::Find("Play0_SpotsCode") != nullptr; }, 10));
        step();  // the first frame of the play
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(kFrame);
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool stepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Runs the queued pointer script to its end, then one more frame.
    void playInput(int maxFrames = 6000) {
        for (int i = 0; i < maxFrames && !input->idle(); ++i) step();
        step();
    }

    // ---- the scene, read by name ------------------------------------------------------------
    [[nodiscard]] static game::MainCode& main() {
        return *engine::GameObject::Find("MainCode")->GetComponent<game::MainCode>();
    }
    [[nodiscard]] static game::DataCode& dataCode() {
        return *engine::GameObject::Find("DataCode")->GetComponent<game::DataCode>();
    }
    [[nodiscard]] static game::MaxCode& maxCode() {
        return *engine::GameObject::Find("MaxCode")->GetComponent<game::MaxCode>();
    }
    [[nodiscard]] static game::Play0_SpotsCode& play() {
        return *engine::GameObject::Find("Play0_SpotsCode")->GetComponent<game::Play0_SpotsCode>();
    }
    [[nodiscard]] static game::RayTouchCode& touch() {
        return *engine::GameObject::Find("RayTouchCode")->GetComponent<game::RayTouchCode>();
    }
    [[nodiscard]] static game::EraseCode& spots() { return *touch().eraseCode[0]; }
    [[nodiscard]] static engine::GameObject& okButton() { return *main().objectUIOkButton; }
    [[nodiscard]] static bool okShowing() { return okButton().activeInHierarchy(); }
    [[nodiscard]] static glm::vec2 okCentre() {
        return okButton().GetComponent<engine::RectTransform>()->screenCenter();
    }

    [[nodiscard]] int eventCount(std::string_view name) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == name;
        return n;
    }
    [[nodiscard]] static bool logged(std::string_view text) {
        for (const auto& line : engine::Debug::captured())
            if (line == text) return true;
        return false;
    }

    // A screen point in the middle of the screen, clear of every button.
    static constexpr glm::vec2 kFree{320.0f, 640.0f};

    // From a press at (320, 800) the laser goes down from its rest over the
    // left cheek, where every spot pattern has spots, and scrubs across it
    // (32 frames, within the start pause).
    void queueCheekScrub() {
        input->press({320.0f, 800.0f});
        input->dragTo({320.0f, 370.0f}, 8);
        for (int row = 0; row < 8; ++row) {
            const float x = row % 2 == 0 ? 180.0f : 460.0f;
            input->dragTo({x, 370.0f - 20.0f * static_cast<float>(row)}, 3);
        }
    }

    void tapOk() {
        input->press(okCentre());
        input->hold(1);
        input->release();
        playInput();
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    services::SimulatedAnalytics* analytics = nullptr;

  private:
    static void setDay(game::DataCode& d, int row, int col, std::string text) {
        d.DATA_DAYS_TABLE_A[static_cast<std::size_t>(row * game::DataCode::DAYS_TABLE_ROW + col)] =
            std::move(text);
    }
    std::filesystem::path dir_;
};

}  // namespace play_test
