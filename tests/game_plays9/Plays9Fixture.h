#pragma once
// Boots the real "main" scene headless (simulated ad, analytics and vibration
// services, a preference file in a fresh folder), fills the day table as the
// data package would, gives the customer the day's flaws as the home screen
// does and opens one of the lips, nose-height, breast or acne scenes. Pointer
// input goes through a scripted source; frames are 1/60 s unless a test
// chooses a frame's length to land an amount on an exact value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/customer/WomanCode.h"
#include "game/data/DataCode.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/MainScene.h"
#include "scenes/Play1LipsScene.h"
#include "scenes/Play3NoseHeightScene.h"
#include "scenes/Play6BreastScene.h"
#include "scenes/Play7AcneScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/SimulatedAnalytics.h"
#include "services/SimulatedVibration.h"
#include "services/Vibration.h"

namespace plays9_test {

class Plays9Fixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A screen point in the middle of the screen, clear of every button.
    static constexpr glm::vec2 kFree{320.0f, 640.0f};

    void SetUp() override {
        char pattern[] = "/tmp/glowfix-plays9-XXXXXX";
        if (const char* made = mkdtemp(pattern)) dir_ = made;
        engine::Settings::reset();
        engine::Settings::set("device.language", "en");
        engine::Settings::set("ads.sim.init_delay", "0");
        auto a = std::make_unique<services::SimulatedAnalytics>();
        a->setOutputPath("");
        services::Analytics::install(std::move(a));
        auto v = std::make_unique<services::SimulatedVibration>();
        vibration = v.get();
        services::Vibration::install(std::move(v));
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        game::FixAspectFor2DCamera::resetStatics();

        engine::SceneManager::clearRegistry();
        scenes::registerMainScene();
        scenes::registerPlay1LipsScene();
        scenes::registerPlay3NoseHeightScene();
        scenes::registerPlay6BreastScene();
        scenes::registerPlay7AcneScene();
        for (const char* name : {"resource", "photo", "intro", "result", "play0_spots"})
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

    // Main up, a one-play day of `kind` with `data` (day number 3, so no
    // day-1 advert rule), the customer flawed for it, and the play scene open
    // past its first frame.
    void openPlay(int kind, int data, const std::function<void(game::MainCode&)>& before = {}) {
        world = std::make_unique<engine::World>();
        engine::SceneManager::LoadScene("main");
        ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("resource"); }, 120));
        startDay(kind, data);
        if (before) before(main());
        const std::string scene = game::MainCode::getPlaySceneName(kind);
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(stepUntil([&] { return engine::SceneManager::isLoaded(scene); }, 10));
        step();  // the play's first frame
    }

    // Opens the play and waits out its start pause.
    void openPlayReady(int kind, int data,
                       const std::function<void(game::MainCode&)>& before = {}) {
        openPlay(kind, data, before);
        stepSeconds(1.0f);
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
    // Drives an autopilot plan frame by frame until it is done.
    template <typename Plan>
    bool runPlan(Plan& plan, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!plan.update(*input)) return true;
            step();
        }
        return false;
    }

    // ---- the scene, read by name -------------------------------------------------------------
    template <typename T>
    [[nodiscard]] static T& component(const char* object) {
        engine::GameObject* go = engine::GameObject::Find(object);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error(std::string("no component on ") + object);
        return *c;
    }
    [[nodiscard]] static game::MainCode& main() { return component<game::MainCode>("MainCode"); }
    [[nodiscard]] static game::DataCode& dataCode() {
        return component<game::DataCode>("DataCode");
    }
    [[nodiscard]] static game::RayTouchCode& touch() {
        return component<game::RayTouchCode>("RayTouchCode");
    }
    [[nodiscard]] static game::WomanCode& woman() { return component<game::WomanCode>("Woman"); }
    [[nodiscard]] static engine::GameObject& okButton() { return *main().objectUIOkButton; }
    [[nodiscard]] static bool okShowing() { return okButton().activeInHierarchy(); }
    [[nodiscard]] static glm::vec2 okCentre() {
        return okButton().GetComponent<engine::RectTransform>()->screenCenter();
    }
    void tapOk() {
        input->press(okCentre());
        input->hold(1);
        input->release();
        playInput();
    }

    // The weight of a blend shape on an object's skinned mesh.
    [[nodiscard]] static float weight(const engine::GameObject* go, std::string_view shape) {
        const auto* smr = go ? go->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        return smr ? smr->GetBlendShapeWeight(smr->GetBlendShapeIndex(shape)) : -1.0f;
    }
    [[nodiscard]] static engine::GameObject* body() {
        return woman().objectWears[static_cast<std::size_t>(woman().current_wear_skin)];
    }
    [[nodiscard]] static bool green(const engine::GameObject* guide) {
        const auto* r = guide ? guide->GetComponent<engine::Renderer>() : nullptr;
        return r && !r->sharedMaterials().empty() &&
               r->sharedMaterials()[0] == woman().materialGuideGreen;
    }
    [[nodiscard]] static bool logged(std::string_view text) {
        for (const auto& line : engine::Debug::captured())
            if (line == text) return true;
        return false;
    }
    [[nodiscard]] int pulses() const { return vibration->count(); }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    services::SimulatedVibration* vibration = nullptr;

  private:
    // The day table as a package fills it and the day as the home screen starts it,
    // with the customer's flaws for the play.
    void startDay(int kind, int data) {
        game::DataCode& d = dataCode();
        setDay(d, 0, 0, "0");
        setDay(d, 0, 1, "3");
        setDay(d, 0, 2, "0");
        setDay(d, 0, 3, std::to_string(kind));
        setDay(d, 0, 4, std::to_string(data));
        game::MainCode& m = main();
        m.current_day_index = 0;
        m.data_current_day_index = 0;
        m.current_step_index = 0;
        m.play_list_max = 1;
        m.play_list.assign(m.play_list.size(), -1);
        m.play_list[0] = kind;
        m.play_score_list.assign(m.play_score_list.size(), 0);
        addFlaw(m, kind, data);
    }

    static void addFlaw(game::MainCode& m, int kind, int data) {
        switch (kind) {
            case 1:
                m.param_lips = 0.0f;
                m.param_lips_type = data;
                break;
            case 3:
                m.param_nose_height = 0.0f;
                m.param_nose_height_type = data;
                break;
            case 6:
                m.param_breast_left = m.param_breast_right = 0.0f;
                m.param_breast_type = data;
                break;
            case 7: {
                static const std::vector<std::vector<int>> patterns = {
                    {0, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 1, 1}};
                if (data < 0 || data > 3) break;
                m.param_acne = patterns[static_cast<std::size_t>(data)];
                m.param_acne_push.assign(6, 0.0f);
                m.param_acne_out.assign(6, 0.0f);
                break;
            }
            default:
                break;
        }
    }

    static void setDay(game::DataCode& d, int row, int col, std::string text) {
        d.DATA_DAYS_TABLE_A[static_cast<std::size_t>(row * game::DataCode::DAYS_TABLE_ROW + col)] =
            std::move(text);
    }
    std::filesystem::path dir_;
};

}  // namespace plays9_test
