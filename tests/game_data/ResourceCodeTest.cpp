// The loading scene: every kind of bad package or server ends in the
// connection error window, and confirming it retries; a good server then
// leads on to "photo" with the first advert delays set.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include "apps/glowfix/PackageServer.h"
#include "engine/core/Debug.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"
#include "game/data/BundledPackage.h"
#include "game/data/DataCode.h"
#include "game/data/ResourceCode.h"
#include "game/main/MainCode.h"
#include "scenes/MainScene.h"
#include "scenes/ResourceScene.h"
#include "tests/game_data/LoopbackServer.h"
#include "tests/game_data/MiniMain.h"
#include "tests/game_data/PackageTexts.h"

using game::ConnectionCode;
using nlohmann::ordered_json;

namespace {

// Stores the package address under the key the connection reads. Set it before the scene loads or
// the retry goes out; TearDown resets the settings, so no address leaks into the next test.
void setUrl(const std::string& url) {
    engine::Settings::set(std::string(ConnectionCode::kUrlSetting), url);
}

// A loopback port with nobody listening (connections are refused).
std::string refusedUrl() {
    // Starting and stopping a server yields a port number that was free a moment ago. The address
    // built from it is well formed, so the failure comes from the connection and not from parsing.
    glowfix::PackageServer closed;
    int port = closed.start();
    closed.stop();
    return "http://127.0.0.1:" + std::to_string(port) + "/glowfix/data_idle_v7.json";
}

// Splits a failed load into two halves that share one world: runToErrorWindow brings the scene to
// the window, and confirmAndReachPhoto presses it and follows the retry. The good server runs for
// the whole test, so a retry can be pointed at it at any time.
class ResourceCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        engine::PlayerPrefs::DeleteAll();
        engine::SceneManager::clearRegistry();
        scenes::registerResourceScene();
        // "photo" and "main" are stubs with one marker object each, so a test can see that a scene
        // was reached without running its real content.
        engine::SceneManager::registerScene("photo",
                                            [] { engine::GameObject::Create("PhotoCode"); });
        engine::SceneManager::registerScene("main",
                                            [] { engine::GameObject::Create("MainStart"); });
        // The sink captures this fixture and fills its vector, so TearDown clears it before the
        // fixture is destroyed.
        engine::Trace::setSink([this](const nlohmann::json& line) { trace.push_back(line); });
        ASSERT_TRUE(good.addBundledPackage());
        ASSERT_GT(good.start(), 0);
    }
    void TearDown() override {
        engine::Trace::clearSink();
        engine::Debug::setCapture(false);
        engine::Settings::reset();
        engine::SceneManager::clearRegistry();
    }

    // Opens "resource" in a fresh world against url and runs it to the error window.
    void runToErrorWindow(engine::World& world, MiniMain& m, bool realNetwork) {
        // The objects go into the caller's MiniMain, because the second half of the test works on
        // the same ones.
        m = MiniMain::build(world);
        engine::SceneManager::LoadScene("resource");
        world.step(1.0f / 60.0f);
        ASSERT_TRUE(engine::SceneManager::isLoaded("resource"));
        EXPECT_TRUE(m.main->objectUILoadingGauge->activeSelf()) << "logo and gauge shown";
        // The limit is 60 * 40 = 2400 frames, or 40 seconds at 60 frames a second, which leaves
        // room for a request that has to time out.
        stepUntil(
            world, [&] { return m.systemWindowOpen(); }, 60 * 40, realNetwork);
        ASSERT_TRUE(m.systemWindowOpen());
        EXPECT_EQ(m.windowText->text, m.lang->LANG_CONNECTION_ERROR[0]);
        EXPECT_EQ(m.connection->connection_status, ConnectionCode::CONNECTION_NULL)
            << "the result was taken";
    }

    // Confirms the window with a good server in place and runs on to "photo".
    void confirmAndReachPhoto(engine::World& world, MiniMain& m) {
        // The address has to change before the press, since the retry that follows must already
        // find the good server.
        setUrl(good.url(game::BundledPackage::kPath));
        // Dropping the earlier trace lines makes sure that a sound with id 0 found below comes
        // from this press.
        trace.clear();
        m.main->pushedSystemButton();
        world.step(1.0f / 60.0f);
        EXPECT_FALSE(m.main->input_system_button) << "the press was taken";
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const nlohmann::json& l) {
            return l.value("kind", "") == "sound" && l.value("id", -1) == 0;
        })) << "the confirm sound";
        // The clock starts after the frame that took the press. The status turning to
        // CONNECTION_START marks the retry, and the tolerance of 0.05 seconds is about three
        // frames.
        const float confirmedAt = engine::Time::time;
        stepUntil(
            world,
            [&] { return m.connection->connection_status == ConnectionCode::CONNECTION_START; },
            600);
        EXPECT_NEAR(engine::Time::time - confirmedAt, 2.0f, 0.05f) << "the retry waits two seconds";
        stepUntil(
            world, [&] { return engine::SceneManager::isLoaded("photo"); }, 1200);
        EXPECT_TRUE(engine::SceneManager::isLoaded("photo"));
    }

    glowfix::PackageServer good;
    std::vector<nlohmann::json> trace;
};

// One row of the failure table. A row with useServer false leaves arrange null, because no server
// takes part in it.
struct BadInput {
    const char* what;
    std::function<void(LoopbackServer&)> arrange;  // leaves the server answering badly
    bool realNetwork = true;
    bool useServer = true;  // false: the address refuses connections
};

// Each row gets a new server and a new world, fails once, and then recovers through the good
// server. The recovery shows that a bad body leaves nothing behind that spoils the next load.
TEST_F(ResourceCodeTest, EveryBadInputEndsInTheErrorWindowAndARetryGoesOn) {
    auto package = [](std::function<void(ordered_json&)> edit) {
        // The edit is captured by value because the returned function is called after package()
        // has ended.
        return [edit](LoopbackServer& s) { s.serve(editedPackage(edit)); };
    };
    // The padding is 24 << 20 = 25,165,824 characters in an otherwise complete package. It is
    // built once, outside the table, and its row refers to it, so this string has to outlive the
    // loop.
    std::string bigPackage =
        editedPackage([](ordered_json& d) { d["padding"] = std::string(24u << 20, 'x'); });
    // The rows fall into groups: leaves that are not strings, sheets, settings, rows or keys that
    // are absent, transport failures, and bodies that are cut short or extreme in shape or size.
    // The edited packages remain valid JSON, so they test the checks made after parsing.
    const BadInput cases[] = {
        {"body not JSON",
         [](LoopbackServer& s) { s.serve("<html><body>Service Unavailable</body></html>"); }},
        {"number leaf in a day row",
         package([](ordered_json& d) { d["dataPac_DaysA"]["element3"]["Money"] = 120; })},
        {"true leaf in the customers",
         package([](ordered_json& d) { d["dataPac_Customers"]["element0"]["Hair"] = true; })},
        {"false leaf in the settings", package([](ordered_json& d) { d["hide_idle"] = false; })},
        {"missing day sheet", package([](ordered_json& d) { d.erase("dataPac_DaysDEV"); })},
        {"missing clinic sheet", package([](ordered_json& d) { d.erase("dataPac_IdleInfoA"); })},
        {"missing setting", package([](ordered_json& d) { d.erase("review_days"); })},
        {"missing day row",
         package([](ordered_json& d) { d["dataPac_DaysB"].erase("element39"); })},
        {"missing shop row",
         package([](ordered_json& d) { d["dataPac_ShopInfoB"].erase("element29"); })},
        {"row without a key",
         package([](ordered_json& d) { d["dataPac_DaysReview"]["element0"].erase("ShowIdle"); })},
        {"refused connection", nullptr, true, false},
        {"HTTP 404", [](LoopbackServer& s) { s.fail(404); }},
        {"HTTP 500", [](LoopbackServer& s) { s.fail(500); }},
        {"server never answers", [](LoopbackServer& s) { s.hang(); }, false},
        {"body cut off in transfer", [](LoopbackServer& s) { s.cutOff(bundledPackageText()); }},
        {"truncated package",
         [](LoopbackServer& s) { s.serve(bundledPackageText().substr(0, 5000)); }},
        {"escaped quote in a text",
         [](LoopbackServer& s) {
             // This edits the raw text, not a parsed document, so it relies on the exact spelling
             // of the key with no space after the colon. The value then begins with say \"hi\",
             // which is valid JSON but is still expected to be refused.
             std::string text = bundledPackageText();
             std::string key = "\"pp_url\":\"";
             text.insert(text.find(key) + key.size(), "say \\\"hi\\\" ");
             s.serve(text);
         }},
        {"body nested thousands deep",
         [](LoopbackServer& s) {
             // The 50000 opening brackets are matched by 50000 closing ones, so the body is well
             // formed and only its depth is extreme. A parser that recurses once per level could
             // run out of stack here.
             s.serve("{\"dataPac_DaysA\":" + std::string(50000, '[') + std::string(50000, ']') +
                     "}");
         }},
        {"body of tens of MB", [&](LoopbackServer& s) { s.serve(bigPackage); }},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer bad;
        if (c.arrange) c.arrange(bad);
        setUrl(c.useServer ? bad.url() : refusedUrl());
        {
            // The inner scope ends the world before the bad server declared outside it, so the
            // server outlives whatever the world still has open.
            engine::World world;
            MiniMain m;
            runToErrorWindow(world, m, c.realNetwork);
            // A failed ASSERT inside a helper returns from that helper only. Without this check
            // the test would go on with a window that never opened.
            if (HasFatalFailure()) return;
            bad.release();
            confirmAndReachPhoto(world, m);
            // Row 39 holding day 40 shows that the retry filled the day table from the good
            // package.
            EXPECT_EQ(m.data->getDataDays_Day(39), 40);
        }
    }
}

// The two delays differ from each other, and one is zero, so swapped values or a zero treated as
// unset would show up in the timers.
TEST_F(ResourceCodeTest, SuccessCopiesTheFirstAdvertDelaysAndOpensPhoto) {
    glowfix::PackageServer custom;
    custom.addFile("/cfg/glowfix/data_idle_v7.json", editedPackage([](ordered_json& d) {
                       d["interstitial_first"] = "0";
                       d["idle_interstitial_first"] = "45";
                   }));
    ASSERT_GT(custom.start(), 0);
    // Both the longer path and the query have to reach the server as part of the configured
    // address.
    setUrl(custom.url("/cfg/glowfix/data_idle_v7.json?v=3"));
    engine::World world;
    MiniMain m = MiniMain::build(world);
    engine::SceneManager::LoadScene("resource");
    world.step(1.0f / 60.0f);
    auto* resource = engine::GameObject::Find("ResourceCode")->GetComponent<game::ResourceCode>();
    EXPECT_EQ(resource->state, 0);
    // One frame has been counted down from two seconds: 2 - 1/60 is about 1.983. The scene is
    // still waiting in state 0.
    EXPECT_FLOAT_EQ(resource->timer, 2.0f - 1.0f / 60.0f);
    stepUntil(
        world, [&] { return engine::SceneManager::isLoaded("photo"); }, 1200);
    ASSERT_TRUE(engine::SceneManager::isLoaded("photo"));
    EXPECT_FALSE(m.systemWindowOpen());
    // The package holds text, so "0" has to arrive as 0.0 and "45" as 45.0 in the timers of
    // MainCode.
    EXPECT_EQ(m.main->interstitial_timer, 0.0f);
    EXPECT_EQ(m.main->idle_interstitial_timer, 45.0f);
    EXPECT_EQ(m.data->INTERSTITIAL_FIRST, 0);
    // The status is back to null once the result is taken, just as after a failure.
    EXPECT_EQ(m.connection->connection_status, ConnectionCode::CONNECTION_NULL);
    EXPECT_TRUE(m.main->objectUILoadingGauge->activeSelf()) << "the photo scene hides the gauge";
}

// The real start: "main" waits for the advert service, then "resource" loads the
// package served on loopback and leads on to "photo".
TEST_F(ResourceCodeTest, TheStartGoesFromMainThroughResourceToPhoto) {
    // The real scene takes the name "main" over from the stub set in SetUp. This has to happen
    // before LoadScene asks for it.
    scenes::registerMainScene();
    setUrl(good.url(game::BundledPackage::kPath));
    engine::World world;
    engine::SceneManager::LoadScene("main");
    stepUntil(
        world, [] { return engine::SceneManager::isLoaded("resource"); }, 60 * 30);
    ASSERT_TRUE(engine::SceneManager::isLoaded("resource"));
    stepUntil(
        world, [] { return engine::SceneManager::isLoaded("photo"); }, 60 * 30);
    ASSERT_TRUE(engine::SceneManager::isLoaded("photo"));
    auto* data = engine::GameObject::Find("DataCode")->GetComponent<game::DataCode>();
    auto* main = engine::GameObject::Find("MainCode")->GetComponent<game::MainCode>();
    // These values come from the bundled package, so they show that its tables and settings were
    // read, not just that the scenes changed.
    EXPECT_EQ(data->getDataDays_Game(0, 2), 7);
    EXPECT_EQ(data->OPEN_IDLE_DAY, 5);
    EXPECT_EQ(main->idle_interstitial_timer, 60.0f);
    EXPECT_TRUE(main->objectUILoadingGauge->activeSelf());
}

TEST_F(ResourceCodeTest, OpenedWithoutTheMainObjectsItLoadsMain) {
    // No MiniMain is built here, so the scene finds none of the objects it works with. MainStart
    // exists only in the stub "main", which makes it proof that the stub was really built.
    engine::World world;
    engine::SceneManager::LoadScene("resource");
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    EXPECT_TRUE(engine::SceneManager::isLoaded("main"));
    EXPECT_NE(engine::GameObject::Find("MainStart"), nullptr);
}

}  // namespace
