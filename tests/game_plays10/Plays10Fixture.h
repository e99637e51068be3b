/*
 * Gives each test a fresh set of process-wide services, settings and scene registrations, then
 * leads it to an open play. SetUp prepares those globals but creates no world; a test calls
 * bootMain, startDay and openPlay in that order, each relying on what the one before left in
 * MainCode and DataCode. From then on pointer actions are only queued on the scripted input, and
 * time passes only when a helper steps the world by one fixed frame. TearDown undoes the globals
 * so that nothing carries over to the next test.
 */
#pragma once
// Boots the real "main" scene headless (simulated ad, analytics and vibration
// services, a preference file in a fresh folder), fills the data tables from
// the bundled package, sets the day up as the home screen does (a customer in
// "INTRO" mode dresses and gives her the day's flaws) and opens a play scene.
// Pointer input goes through a scripted source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/customer/WomanCode.h"
#include "game/data/BundledPackage.h"
#include "game/data/DataCode.h"
#include "game/data/PackageLayout.h"
#include "game/data/PackageLoader.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/MainCode.h"
#include "game/plays/RayTouchCode.h"
#include "scenes/MainScene.h"
#include "scenes/Play2EyeBrowsScene.h"
#include "scenes/Play4FaceLineScene.h"
#include "scenes/Play5EyeLashesScene.h"
#include "scenes/Play8UnwantedHairScene.h"
#include "scenes/Play9TeethScene.h"
#include "scenes/prefabs/CustomerPrefab.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/SimulatedAnalytics.h"
#include "services/SimulatedVibration.h"
#include "services/Vibration.h"

namespace plays10_test {

// Dresses the home screen's customer once her scene has woken.
class HomeScreenStub : public engine::Component {
  public:
    void Start() override {
        if (woman) woman->setup();
    }
    // Filled in by the "intro" scene builder right after the component is added, before Start
    // reads it. Not owned here.
    game::WomanCode* woman = nullptr;
};

class Plays10Fixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // mkdtemp writes the unique suffix into this buffer, so it has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/glowfix-plays10-XXXXXX";
        if (const char* made = mkdtemp(pattern)) dir_ = made;
        engine::Settings::reset();
        engine::Settings::set("device.language", "en");
        engine::Settings::set("ads.sim.init_delay", "0");
        engine::Settings::set("ads.sim.interstitial.load_latency", "0.1");
        engine::Settings::set("ads.sim.interstitial.show_seconds", "1");
        auto a = std::make_unique<services::SimulatedAnalytics>();
        a->setOutputPath("");
        services::Analytics::install(std::move(a));
        services::Vibration::install(std::make_unique<services::SimulatedVibration>());
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        game::FixAspectFor2DCamera::resetStatics();

        // The registry outlives a single test, so it is emptied before this test's own set of
        // scenes goes in.
        engine::SceneManager::clearRegistry();
        scenes::registerMainScene();
        scenes::registerPlay2EyeBrowsScene();
        scenes::registerPlay4FaceLineScene();
        scenes::registerPlay5EyeLashesScene();
        scenes::registerPlay8UnwantedHairScene();
        scenes::registerPlay9TeethScene();
        // These scenes have empty builders: they can be loaded by name but put nothing in the
        // world. "resource" is needed even so, because bootMain waits for it to be loaded as the
        // sign that "main" has started up.
        for (const char* name : {"resource", "photo", "result", "play0_spots", "play1_lips",
                                 "play3_nose_height", "play6_breast", "play7_acne"})
            engine::SceneManager::registerScene(name, [] {});
        // Stands in for the home screen with just the customer. The builder only stores the
        // pointer; dressing her waits for the stub's Start.
        engine::SceneManager::registerScene("intro", [] {
            const scenes::CustomerPrefab::Parts customer =
                scenes::CustomerPrefab::Build(nullptr, "INTRO");
            engine::GameObject::Create("IntroCode")->AddComponent<HomeScreenStub>()->woman =
                customer.womanCode;
        });
        engine::PlayerPrefs::open((dir_ / "prefs.sqlite").string());
        engine::Input::setSource(input);
    }

    void TearDown() override {
        // The world goes first, so its components are destroyed while the input source, the
        // preferences and the services are still in place.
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
        // Passing an error code makes a failed removal silent instead of throwing out of TearDown.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    // "main" starts and the tables are filled from the bundled package.
    void bootMain() {
        world = std::make_unique<engine::World>();
        engine::SceneManager::LoadScene("main");
        // Up to 120 frames, or two seconds of game time. A failed ASSERT leaves only this helper,
        // so the tables stay unfilled while the test body carries on.
        ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("resource"); }, 120));
        loadBundledPackage();
    }

    // The day as the home screen starts it: its play list, and the customer's flaws.
    void startDay(int dayIndex) {
        game::MainCode& m = main();
        const game::DataCode& data = dataCode();
        m.current_day_index = dayIndex;
        m.data_current_day_index = dayIndex;
        m.current_step_index = 0;
        m.play_list_max = 0;
        // A negative entry is an empty step. The maximum ends up one past the last filled step,
        // not the number of filled ones: {2, -1, 4, -1} gives 3.
        for (std::size_t s = 0; s < m.play_list.size(); ++s) {
            m.play_list[s] = data.getDataDays_Game(dayIndex, static_cast<int>(s));
            if (m.play_list[s] >= 0) m.play_list_max = static_cast<int>(s) + 1;
        }
        m.play_score_list.assign(m.play_score_list.size(), 0);
        // Loaded only after the day is set, because the customer takes her flaws from that day.
        engine::SceneManager::LoadScene("intro");
        ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("intro"); }, 10));
        step(2);
    }

    // Opens the play of step `stepIndex` of the day started.
    void openPlay(int stepIndex, const std::string& controller) {
        // Set before the load, so the play scene already finds its own step as the current one.
        // The step must hold a play, not a negative entry.
        main().current_step_index = stepIndex;
        engine::SceneManager::LoadScene(game::MainCode::getPlaySceneName(
            main().play_list[static_cast<std::size_t>(stepIndex)]));
        // Waits for the controller object itself, since the tests go on to look it up by name.
        ASSERT_TRUE(stepUntil([&] { return engine::GameObject::Find(controller) != nullptr; }, 10));
        step();  // the first frame of the play
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(kFrame);
    }
    // The added half rounds to the nearest whole frame: 0.26 s is 15.6 frames and runs 16.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool stepUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is checked before each frame and once more after the last one. If it
        // already holds, no frame is spent.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Runs the queued pointer script to its end, then one more frame.
    void playInput(int maxFrames = 6000) {
        // The frame cap ends the loop even if the script never runs dry; 6000 frames are 100
        // seconds of game time.
        for (int i = 0; i < maxFrames && !input->idle(); ++i) step();
        step();
    }
    // Runs a plan (anything with update(ScriptedInput&)) until it is done.
    template <typename Plan>
    bool runPlan(Plan& plan, int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames; ++i) {
            // The plan acts before each frame, so the frame sees what it has just queued. No frame
            // follows the update that reports the end; call playInput afterwards to run input
            // still waiting. False means the plan ran out of frames.
            if (!plan.update(*input)) return true;
            step();
        }
        return false;
    }

    // ---- the scene, read by name ------------------------------------------------------------
    [[nodiscard]] static game::MainCode& main() {
        // The lookup is dereferenced unchecked, here and in the accessors below, so the object
        // must already exist: call this only after bootMain.
        return *engine::GameObject::Find("MainCode")->GetComponent<game::MainCode>();
    }
    [[nodiscard]] static game::DataCode& dataCode() {
        return *engine::GameObject::Find("DataCode")->GetComponent<game::DataCode>();
    }
    template <typename T>
    [[nodiscard]] static T& controller(const char* name) {
        return *engine::GameObject::Find(name)->GetComponent<T>();
    }
    [[nodiscard]] static game::RayTouchCode& touch() {
        return *engine::GameObject::Find("RayTouchCode")->GetComponent<game::RayTouchCode>();
    }
    [[nodiscard]] static game::FaceTexturePainterCode& painter() {
        return *touch().faceTexturePainterCode;
    }
    [[nodiscard]] static game::EraseCode& canvas(int slot) {
        // The slot indexes the array directly and is not range-checked.
        return *touch().eraseCode[static_cast<std::size_t>(slot)];
    }
    [[nodiscard]] static game::WomanCode& woman() {
        return *engine::GameObject::Find("Woman")->GetComponent<game::WomanCode>();
    }
    [[nodiscard]] static engine::GameObject& okButton() { return *main().objectUIOkButton; }
    [[nodiscard]] static bool okShowing() { return okButton().activeInHierarchy(); }
    [[nodiscard]] static bool logged(std::string_view text) {
        // Matches a whole line exactly, not a part of one, among everything captured since SetUp.
        for (const auto& line : engine::Debug::captured())
            if (line == text) return true;
        return false;
    }

    // A screen point in the middle of the screen, clear of every button.
    static constexpr glm::vec2 kFree{320.0f, 640.0f};

    void tapOk() {
        // The button's position is read now, when the press is queued, so it should already be
        // showing. Nothing is pressed until playInput steps the frames.
        input->press(okButton().GetComponent<engine::RectTransform>()->screenCenter());
        input->hold(1);
        input->release();
        playInput();
    }
    // A touch without a drag: the tool stays where it rests.
    void touchAndRelease(int heldFrames = 2) {
        input->press(kFree);
        input->hold(heldFrames);
        input->release();
        playInput();
    }

    // Empty until bootMain creates it; stepping before that would dereference null.
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();

  private:
    static void loadBundledPackage() {
        const game::PackageBuilder::Result built = game::BundledPackage::build();
        // Checked before parsing, because the text is only worth reading from a build that
        // succeeded.
        ASSERT_TRUE(built.ok());
        const nlohmann::json doc = nlohmann::json::parse(built.text);
        game::DataCode& data = dataCode();
        for (const game::PackageSheet& sheet : game::PackageLayout::daySheets()) {
            const nlohmann::json* rows = game::PackageLoader::findSheet(doc, sheet);
            // copyRow takes the rows by reference, so a missing sheet has to stop the fill here.
            ASSERT_NE(rows, nullptr);
            for (int r = 0; r < sheet.rows; ++r)
                game::PackageLoader::copyRow(*rows, sheet, r, data);
        }
        int count = 0;
        ASSERT_TRUE(game::PackageLoader::copyUnitSheets(doc, data, count));
        ASSERT_TRUE(game::PackageLoader::readSettings(doc, data));
    }

    std::filesystem::path dir_;
};

}  // namespace plays10_test
