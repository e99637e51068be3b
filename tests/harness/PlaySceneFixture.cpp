/*
 * Gives each play test a fresh game and takes it apart again. SetUp() prepares settings, services,
 * scene registry, preferences and input but creates no world; bootMain() does that and loads
 * "main". The table and day helpers look up live components, so they come after bootMain(),
 * followed by openPlayScene(). All waiting and input helpers end in step(), which advances the
 * world by kFrame.
 */
#include "tests/harness/PlaySceneFixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BundledPackage.h"
#include "game/data/PackageLayout.h"
#include "game/data/PackageLoader.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "scenes/MainScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/Vibration.h"

namespace testing_support {

void PlaySceneFixture::SetUp() {
    std::string pattern = "/tmp/glowfix-" + options_.folderTag + "-XXXXXX";
    // mkdtemp fills in the name inside pattern's own buffer. If it fails, dir_ stays empty and
    // TearDown() removes nothing.
    if (const char* made = mkdtemp(pattern.data())) dir_ = made;
    engine::Settings::reset();
    engine::Settings::set("device.language", "en");
    engine::Settings::set("ads.sim.init_delay", "0");
    if (options_.quickInterstitials) {
        engine::Settings::set("ads.sim.interstitial.load_latency", "0.1");
        engine::Settings::set("ads.sim.interstitial.show_seconds", "1");
    }
    installServices();
    engine::Debug::setCapture(true);
    engine::Debug::clearCaptured();
    game::FixAspectFor2DCamera::resetStatics();

    // The registry outlives a single test, so it is emptied before this test's scenes go in.
    engine::SceneManager::clearRegistry();
    scenes::registerMainScene();
    registerScenes();
    engine::PlayerPrefs::open((dir_ / "prefs.sqlite").string());
    engine::Input::setSource(input);
}

void PlaySceneFixture::installServices() {
    auto a = std::make_unique<services::AnalyticsSimulated>();
    a->setOutputPath("");
    // The raw pointer is taken before ownership moves to the installed service; it is valid until
    // TearDown() resets that service.
    analytics = a.get();
    services::Analytics::install(std::move(a));
    auto v = std::make_unique<services::VibrationSimulated>();
    vibration = v.get();
    services::Vibration::install(std::move(v));
    services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
}

void PlaySceneFixture::TearDown() {
    // Scene objects are destroyed while the input, preferences and services are still in place.
    world.reset();
    engine::Input::setSource(nullptr);
    engine::PlayerPrefs::close();
    engine::Debug::setCapture(false);
    engine::Debug::clearCaptured();
    services::AdMediation::resetInstance();
    services::Vibration::resetInstance();
    services::Analytics::resetInstance();
    analytics = nullptr;
    vibration = nullptr;
    engine::Settings::reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void PlaySceneFixture::registerEmptyScenes(std::initializer_list<const char*> names) {
    // The empty builder lets a load of the name succeed without creating any objects.
    for (const char* name : names) engine::SceneManager::registerScene(name, [] {});
}

void PlaySceneFixture::bootMain() {
    world = std::make_unique<engine::World>();
    engine::SceneManager::LoadScene("main");
    // 120 frames are two seconds of game time. A failed ASSERT leaves only this helper, so the
    // calling test carries on unless it checks for the failure.
    ASSERT_TRUE(stepUntil([] { return engine::SceneManager::isLoaded("resource"); }, 120));
}

// Columns 0 to 2 hold the row index, the day number and "0"; the steps follow as pairs. Step 2,
// for example, has its kind in column 7 and its data in column 8. Cells beyond the given steps
// keep what they had.
void PlaySceneFixture::fillDayTable(const std::vector<DayRow>& rows) {
    game::DataCode& data = dataCode();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        setDay(data, row, 0, std::to_string(r));
        setDay(data, row, 1, std::to_string(rows[r].day));
        setDay(data, row, 2, "0");
        for (std::size_t s = 0; s < rows[r].steps.size(); ++s) {
            const int col = 3 + 2 * static_cast<int>(s);
            setDay(data, row, col, std::to_string(rows[r].steps[s].first));
            setDay(data, row, col + 1, std::to_string(rows[r].steps[s].second));
        }
    }
}

void PlaySceneFixture::loadBundledPackage() {
    const game::PackageBuilder::Result built = game::BundledPackage::build();
    ASSERT_TRUE(built.ok());
    const nlohmann::json doc = nlohmann::json::parse(built.text);
    game::DataCode& data = dataCode();
    for (const game::PackageSheet& sheet : game::PackageLayout::daySheets()) {
        const nlohmann::json* rows = game::PackageLoader::findSheet(doc, sheet);
        ASSERT_NE(rows, nullptr);
        for (int r = 0; r < sheet.rows; ++r) game::PackageLoader::copyRow(*rows, sheet, r, data);
    }
    // copyUnitSheets() needs somewhere to put its count; the value is not used here.
    int count = 0;
    ASSERT_TRUE(game::PackageLoader::copyUnitSheets(doc, data, count));
    ASSERT_TRUE(game::PackageLoader::readSettings(doc, data));
}

// Slots without a given play become -1, and entries past the end of play_list are ignored.
// play_list_max is the last used slot plus one, so gaps count: {0, -1, 2} gives 3, and an empty
// list gives 0.
void PlaySceneFixture::beginDay(int dayIndex, int stepIndex, const std::vector<int>& plays) {
    game::MainCode& m = main();
    m.current_day_index = dayIndex;
    m.data_current_day_index = dayIndex;
    m.current_step_index = stepIndex;
    m.play_list_max = 0;
    for (std::size_t s = 0; s < m.play_list.size(); ++s) {
        m.play_list[s] = s < plays.size() ? plays[s] : -1;
        if (m.play_list[s] >= 0) m.play_list_max = static_cast<int>(s) + 1;
    }
    // Clears the scores but keeps the list's length.
    m.play_score_list.assign(m.play_score_list.size(), 0);
}

void PlaySceneFixture::openPlayScene(const std::string& scene,
                                     const std::function<bool()>& opened) {
    engine::SceneManager::LoadScene(scene);
    ASSERT_TRUE(stepUntil(opened, 10));
    step();  // the play's first frame
}

void PlaySceneFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) world->step(kFrame);
}

void PlaySceneFixture::stepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, as the cast alone would cut off: 0.33 s is 19.8
    // frames and runs 20.
    step(static_cast<int>(seconds * 60.0f + 0.5f));
}

bool PlaySceneFixture::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // The loop tests before each step, so the state after the last frame still needs this check.
    return done();
}

void PlaySceneFixture::playInput(int maxFrames) {
    for (int i = 0; i < maxFrames && !input->idle(); ++i) step();
    // This frame runs even if the script was already idle or maxFrames ran out.
    step();
}

void PlaySceneFixture::tapOk() {
    input->press(okCentre());
    input->hold(1);
    input->release();
    playInput();
}

glm::vec2 PlaySceneFixture::okCentre() {
    return okButton().GetComponent<engine::RectTransform>()->screenCenter();
}

bool PlaySceneFixture::logged(std::string_view text) {
    // The whole line has to match; a part of it does not count.
    for (const auto& line : engine::Debug::captured())
        if (line == text) return true;
    return false;
}

void PlaySceneFixture::setDay(game::DataCode& d, int row, int col, std::string text) {
    // The table is one flat list, row after row; DAYS_TABLE_ROW is the number of cells in a row,
    // not the number of rows.
    d.DATA_DAYS_TABLE_A[static_cast<std::size_t>(row * game::DataCode::DAYS_TABLE_ROW + col)] =
        std::move(text);
}

}  // namespace testing_support
