/*
 * Gives the day-loop tests a running game and the means to steer and inspect it. SetUp installs
 * the simulated services, then a test calls start or startWithCells, which both go through boot to
 * build a new GameHarness and step it to the home screen. One of these must come first, since
 * stepping, input and presses all go through that harness, which is null until then. After that a
 * test alternates presses with frame-limited waits and reads the outcome from live objects,
 * recorded analytics events and captured log lines. TearDown destroys the game before it resets
 * the services.
 */
#pragma once
// Boots the whole game headless on the bundled package (edited per test) with
// simulated services, runs it through loading and the photo scene to the home
// screen, and drives the day-loop screens by pointer taps on their buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxCode.h"
#include "game/data/BundledPackage.h"
#include "game/data/ConnectionCode.h"
#include "game/data/DataCode.h"
#include "game/data/PackageLayout.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "scenes/Play0SpotsScene.h"
#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"
#include "services/StoreReview.h"
#include "services/StoreReviewSimulated.h"
#include "services/Vibration.h"
#include "services/VibrationSimulated.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TestPackage.h"

namespace dayloop_test {

using testing_support::PackageEdit;
using testing_support::setCell;
using testing_support::spotsOnly;

// A failed ASSERT inside one of the void helpers returns from that helper only; the test body
// carries on unless it checks for itself.
class DayLoopFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto a = std::make_unique<services::AnalyticsSimulated>();
        a->setOutputPath("");
        // Taken before the move below empties `a`. Ownership goes to Analytics; this pointer only
        // reads and clears the recorded events.
        analytics = a.get();
        services::Analytics::install(std::move(a));
        services::StoreReview::install(std::make_unique<services::StoreReviewSimulated>());
        services::Vibration::install(std::make_unique<services::VibrationSimulated>());
        // logCount reads captured lines, so capture has to be on before the game boots and starts
        // logging.
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        engine::Application::reset();
    }

    void TearDown() override {
        // The game goes first, so that whatever it does while being destroyed still finds its
        // services installed.
        game_.reset();
        services::AdMediation::resetInstance();
        services::Vibration::resetInstance();
        services::StoreReview::resetInstance();
        services::Analytics::resetInstance();
        engine::Application::reset();
        engine::Debug::setCapture(false);
        engine::Debug::clearCaptured();
    }

    // Boots on the bundled package changed by `edit`, applies `settings` (they
    // must come after the harness has reset the settings) and plays on to the
    // home screen offering its day.
    void start(const PackageEdit& edit = {}, const std::function<void()>& settings = {}) {
        boot(edit, settings);
        ASSERT_TRUE(game_->stepUntilScene("intro", 60 * 30)) << "never reached the home screen";
        // The scene becomes active before its day window can be relied on, so up to 120 further
        // frames, 2 seconds, are allowed for it.
        ASSERT_TRUE(stepUntil([&] { return find("Canvas/FaceWindow") != nullptr; }, 120));
    }

    // One cell of a table, by its package sheet, row and column key.
    struct Cell {
        std::string sheet;
        // Counted from zero.
        int row;
        std::string column;
        std::string value;
    };

    // Boots on the bundled package and writes `cells` into the tables once it has loaded:
    // values the package loader refuses, for the readers' own fallbacks.
    void startWithCells(const std::vector<Cell>& cells,
                        const std::function<void()>& settings = {}) {
        boot({}, settings);
        ASSERT_TRUE(stepUntil(
            [] {
                // The component may not exist in the first frames, so a missing one counts as not
                // loaded yet instead of as a failure.
                auto* c = engine::GameObject::FindComponent<game::ConnectionCode>("ConnectionCode");
                return c && c->connection_status == game::ConnectionCode::CONNECTION_SUCCESS;
            },
            60 * 30))
            << "the package never loaded";
        // The moment matters: before the load has succeeded there is no filled table to change,
        // and once the home screen is up it may already have read the old values.
        for (const Cell& cell : cells) writeCell(cell);
        ASSERT_TRUE(game_->stepUntilScene("intro", 60 * 30)) << "never reached the home screen";
        ASSERT_TRUE(stepUntil([&] { return find("Canvas/FaceWindow") != nullptr; }, 120));
    }

    // Finds the sheet by its key, then the column within that sheet's family, and overwrites the
    // cell in the DataCode table the sheet points to. The row must exist in the table, as it is
    // not checked here.
    static void writeCell(const Cell& cell) {
        auto* data = engine::GameObject::FindComponent<game::DataCode>("DataCode");
        ASSERT_NE(data, nullptr);
        for (const game::PackageSheet& sheet : game::PackageLayout::allSheets()) {
            if (sheet.key != cell.sheet) continue;
            for (const game::PackageColumn& column : game::PackageLayout::columns(sheet.family)) {
                if (column.key != cell.column) continue;
                // One column key can stand for several table columns, and each of them gets the
                // value. The table is flat: with a width of 10, row 2 and column 1 land at index 2
                // * 10 + 1 = 21.
                for (int c : column.columns)
                    (data->*sheet.table)[static_cast<std::size_t>(cell.row * sheet.width + c)] =
                        cell.value;
                return;
            }
        }
        // Reached when the sheet or the column key matches nothing, so a misspelt key fails the
        // test instead of leaving the table quietly unchanged.
        FAIL() << "no column " << cell.column << " in " << cell.sheet;
    }

    // Can run several times in one test, as the looping tests do. Each run drops the old game,
    // then replaces the advert service and clears the events, so event counts start from zero
    // again.
    void boot(const PackageEdit& edit, const std::function<void()>& settings) {
        testing_support::GameHarness::Options options;
        options.packageText = testing_support::editedBundledPackage(edit);
        game_.reset();
        // A fresh run: a new advert service, no events yet.
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
        analytics->clear();
        game_ = std::make_unique<testing_support::GameHarness>(options);
        game_->boot();
        // Set after the harness has booted because it resets the settings. Short delays and
        // one-second adverts keep the waits in the tests well within their frame limits.
        engine::Settings::set("ads.sim.init_delay", "0.1");
        engine::Settings::set("ads.sim.interstitial.load_latency", "0.1");
        engine::Settings::set("ads.sim.rewarded.load_latency", "0.1");
        engine::Settings::set("ads.sim.interstitial.show_seconds", "1");
        engine::Settings::set("ads.sim.rewarded.show_seconds", "1");
        // Applied last, so a test can override the advert values set just above.
        if (settings) settings();
        // The check keeps a repeated boot from registering the scene a second time.
        if (!engine::SceneManager::hasScene("play0_spots")) scenes::registerPlay0SpotsScene();
    }

    // Jumps straight to a scene without the screens that normally lead there, then runs one more
    // frame on it before the test looks.
    void open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(game_->stepUntilScene(scene, 10)) << scene;
        step(1);
    }

    void step(int frames = 1) { game_->step(frames); }
    engine::ScriptedInput& input() { return game_->input(); }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
    // does not lose one: 0.3 seconds gives 18 frames. Meant for positive times.
    void seconds(float s) { step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Gives false when the condition has not come true within maxFrames; the default is 1200
    // frames, or 20 seconds.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 20) {
        return game_->stepUntil(condition, maxFrames);
    }
    bool stepUntilScene(const std::string& name, int maxFrames = 60 * 20) {
        return game_->stepUntilScene(name, maxFrames);
    }

    [[nodiscard]] static engine::GameObject* find(const std::string& path) {
        return engine::GameObject::Find(path);
    }
    // Returns a reference, so it cannot report a missing component by null: it throws, which
    // GoogleTest turns into a failure of the test. A stepUntil condition that uses it therefore
    // fails at once instead of waiting, so wait for the scene to load first.
    template <typename T>
    [[nodiscard]] static T& component(const std::string& objectName) {
        engine::GameObject* go = find(objectName);
        EXPECT_NE(go, nullptr) << objectName;
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no component on " + objectName);
        return *c;
    }
    [[nodiscard]] static game::MainCode& main() { return component<game::MainCode>("MainCode"); }
    [[nodiscard]] static game::DataCode& data() { return component<game::DataCode>("DataCode"); }
    [[nodiscard]] static game::MaxCode& max() { return component<game::MaxCode>("MaxCode"); }

    // Whether a tap at the centre of the object, on screen, would press its button.
    [[nodiscard]] static bool pressable(engine::GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        auto* button = go->GetComponent<engine::Button>();
        auto* r = go->GetComponent<engine::RectTransform>();
        if (!button || !r) return false;
        const glm::vec2 at = r->screenCenter();
        // The left and top limits are inclusive, the far ones exclusive: on a screen 1080 wide, x
        // = 1079.5 counts and x = 1080 does not.
        const bool onScreen = at.x >= 0.0f && at.y >= 0.0f &&
                              at.x < static_cast<float>(engine::Screen::width) &&
                              at.y < static_cast<float>(engine::Screen::height);
        // Asks the event system what a tap would hit instead of trusting visibility, so a button
        // whose centre belongs to another button is not pressable.
        return onScreen && engine::EventSystem::FindButtonAt(at) == button;
    }
    // Taps the button at `path` through the pointer and lets the press land.
    void press(const std::string& path) {
        engine::GameObject* go = find(path);
        ASSERT_TRUE(pressable(go)) << path << " cannot be pressed";
        game_->tapUi(go);
        // Three frames pass before returning, so callers can check the effect of the press on the
        // very next line.
        step(3);
    }
    // For buttons a test already holds as objects. Null is allowed and fails with a readable
    // message.
    void pressObject(engine::GameObject* go) {
        ASSERT_TRUE(pressable(go)) << (go ? go->path() : "null") << " cannot be pressed";
        game_->tapUi(go);
        step(3);
    }

    // Never fails by itself: a missing object or text comes back as a marker that shows up in the
    // failed comparison.
    [[nodiscard]] static std::string text(const std::string& path) {
        engine::GameObject* go = find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // False for a missing object as well as for a hidden one, so a check that something is not
    // shown also passes when its path is misspelt.
    [[nodiscard]] static bool shown(const std::string& path) {
        engine::GameObject* go = find(path);
        return go && go->activeInHierarchy();
    }

    // In the order recorded, with repeats kept.
    [[nodiscard]] std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }
    [[nodiscard]] int eventCount(std::string_view name) const {
        int n = 0;
        for (const auto& e : analytics->events()) n += e.name == name;
        return n;
    }
    // The integer parameter of the last event of that name; -999 when none.
    [[nodiscard]] int lastIntParam(std::string_view event, const std::string& param) const {
        // Later matches overwrite earlier ones. An event that lacks the parameter, or holds it as
        // another type, is passed over: values 1 and 2 followed by an event without the parameter
        // give 2.
        int value = -999;
        for (const auto& e : analytics->events())
            if (e.name == event)
                if (auto it = e.params.find(param); it != e.params.end())
                    if (const int* v = std::get_if<int>(&it->second)) value = *v;
        return value;
    }
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    [[nodiscard]] static int logCount(std::string_view needle) {
        int n = 0;
        for (const auto& line : engine::Debug::captured())
            n += line.find(needle) != std::string::npos;
        return n;
    }

    // Waits out a rewarded or interstitial advert the game has just shown.
    bool waitForAdvertToEnd() {
        // Call it after the advert has started; with both flags still false the condition already
        // holds.
        return stepUntil([] { return !max().rewarded_playing && !max().interstitial_playing; },
                         60 * 10);
    }

    // Not owned: usable from SetUp until TearDown resets the analytics service.
    services::AnalyticsSimulated* analytics = nullptr;

  private:
    // Null until boot has run, and replaced by each further boot.
    std::unique_ptr<testing_support::GameHarness> game_;
};

}  // namespace dayloop_test
