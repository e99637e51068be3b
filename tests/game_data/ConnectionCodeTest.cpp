// The download into the tables, over a loopback server, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneManager.h"
#include "game/data/PackageDigest.h"
#include "game/data/PackageLayout.h"
#include "tests/game_data/LoopbackServer.h"
#include "tests/game_data/MiniMain.h"
#include "tests/game_data/PackageTexts.h"

using game::ConnectionCode;

namespace {

// Every row of every sheet of the layout, as the download counts them.
int allRows() {
    int rows = 0;
    for (const game::PackageSheet& sheet : game::PackageLayout::allSheets()) rows += sheet.rows;
    return rows;
}

class ConnectionCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Capture is switched on and emptied before the scene is built, so the log searches see
        // lines of the current test.
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        engine::PlayerPrefs::DeleteAll();
        engine::SceneManager::clearRegistry();
        // The address is set before the scene is built and dropped again in TearDown, so it does
        // not leak into other tests.
        engine::Settings::set(std::string(ConnectionCode::kUrlSetting), server.url());
        m = MiniMain::build(world);
        world.step(1.0f / 60.0f);
    }
    void TearDown() override {
        engine::Debug::setCapture(false);
        engine::Settings::reset();
    }
    int status() const { return m.connection->connection_status; }
    // An error status alone is not the end: the HttpAccess coroutine may still be running when it
    // is set, and the download counts as finished once that has stopped too.
    bool finished() const {
        return status() == ConnectionCode::CONNECTION_SUCCESS ||
               (status() == ConnectionCode::CONNECTION_ERROR &&
                !m.connection->isCoroutineRunning("HttpAccess"));
    }

    // Members are destroyed in reverse order, so the world goes before the server it talks to.
    LoopbackServer server;
    engine::World world;
    MiniMain m;
};

TEST_F(ConnectionCodeTest, LoadsThePackageRowByRowMovingTheGauge) {
    server.serve(bundledPackageText());
    m.connection->connectionDataTable();
    EXPECT_EQ(status(), ConnectionCode::CONNECTION_START);
    EXPECT_EQ(m.connection->count, 0);

    std::vector<float> gauge;
    std::set<int> countsSeen;
    // The condition doubles as a probe: it records gauge and count each time it is asked, then
    // says whether to stop. If 2000 runs out first, the ASSERT below fails.
    stepUntil(
        world,
        [&] {
            gauge.push_back(m.gauge->fillAmount());
            countsSeen.insert(m.connection->count);
            return finished();
        },
        2000);

    ASSERT_EQ(status(), ConnectionCode::CONNECTION_SUCCESS);
    EXPECT_EQ(m.connection->count, allRows()) << "day rows, then customers, clinic and shop rows";
    EXPECT_GE(countsSeen.size(), 160u) << "one day row per frame at most";
    EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
    EXPECT_FLOAT_EQ(gauge.back(), 1.0f);
    // The count is taken up to the first full value. In 64 equal steps there are 64 values below
    // 1, from 0/64 to 63/64, so the bound of 63 allows for one that was not sampled.
    auto firstFull = std::find(gauge.begin(), gauge.end(), 1.0f);
    EXPECT_GE(std::set<float>(gauge.begin(), firstFull).size(), 63u)
        << "the gauge fills over 64 rows";
    EXPECT_TRUE(std::regex_match(server.lastStamp(), std::regex(R"(\d{14})")))
        << server.lastStamp();
    // The log names the package by size and digest, never by its whole text.
    EXPECT_TRUE(engine::Debug::capturedContains(
        "data is:" + game::PackageDigest::describe(bundledPackageText())));
    EXPECT_FALSE(engine::Debug::capturedContains("data is:{"));
    EXPECT_TRUE(engine::Debug::capturedContains("USE_INTERSTITIAL:1"));
    EXPECT_TRUE(engine::Debug::capturedContains("max:64"));
    // The row index starts at 0 and the day number at 1, so row 39 is day 40.
    EXPECT_EQ(m.data->getDataDays_Day(39), 40);
    // The package stores this number as text. It is read from the same package here, so changing
    // the bundled data does not break the test.
    EXPECT_EQ(
        m.data->OPEN_IDLE_DAY,
        std::stoi(nlohmann::json::parse(bundledPackageText())["open_idle_day"].get<std::string>()));
    EXPECT_EQ(m.data->getDataShopInfo_Index(29), 29);

    // The status stays at success until it is put back by this call.
    m.connection->connectionNull();
    EXPECT_EQ(status(), ConnectionCode::CONNECTION_NULL);
}

// The loader keeps the rules of the validate command: a package with any fault it
// reports is refused before a cell is copied, each fault logged with sheet, row and key.
TEST_F(ConnectionCodeTest, APackageThatValidateRefusesNeverReachesTheTables) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* logged;
    };
    const Case cases[] = {
        {"a number where a text belongs",
         [](nlohmann::ordered_json& d) { d["dataPac_DaysA"]["element3"]["Money"] = 120; },
         "dataPac_DaysA element3 Money"},
        {"a play kind that is no play",
         [](nlohmann::ordered_json& d) { d["dataPac_DaysA"]["element0"]["Play0"] = "12"; },
         "dataPac_DaysA element0 Play0: play kind 12 outside 0..9"},
        {"a day with no play",
         [](nlohmann::ordered_json& d) {
             // A single filled cell would make the day valid, so the eight are emptied together.
             // The fault is then reported at the first, Play0.
             for (int s = 0; s < 8; ++s)
                 d["dataPac_DaysB"]["element5"]["Play" + std::to_string(s)] = "";
         },
         "dataPac_DaysB element5 Play0: the day has no play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Debug::clearCaptured();
        // The old cell is kept for comparison: together with a count of 0 it shows that a refused
        // package leaves the tables as they were.
        const int dayBefore = m.data->getDataDays_Day(3);
        server.serve(editedPackage(c.edit));
        m.connection->connectionDataTable();
        stepUntil(
            world, [&] { return finished(); }, 2000);
        EXPECT_EQ(status(), ConnectionCode::CONNECTION_ERROR);
        EXPECT_EQ(m.connection->count, 0) << "no row was copied";
        EXPECT_EQ(m.data->getDataDays_Day(3), dayBefore);
        EXPECT_TRUE(engine::Debug::capturedContains(std::string("### data refused: ") + c.logged));
        m.connection->connectionNull();
    }
}

TEST_F(ConnectionCodeTest, ANewDownloadDropsTheRunningOneAndStartsAfresh) {
    server.serve(bundledPackageText());
    m.connection->connectionDataTable();
    // Waits until 20 rows are copied, so the second call really interrupts a copy and does not
    // just follow a finished one.
    stepUntil(
        world, [&] { return m.connection->count >= 20; }, 500);
    m.connection->connectionDataTable();
    // Checked before another frame runs: the call itself resets the count, and rows from the
    // dropped download must not be added to the new total.
    EXPECT_EQ(m.connection->count, 0);
    EXPECT_EQ(status(), ConnectionCode::CONNECTION_START);
    stepUntil(
        world, [&] { return finished(); }, 2000);
    EXPECT_EQ(status(), ConnectionCode::CONNECTION_SUCCESS);
    EXPECT_EQ(m.connection->count, allRows());
    // The second download asks the server again and does not reuse the first answer.
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(ConnectionCodeTest, AServerThatNeverAnswersTimesOutAfterThirtySecondsOfEngineTime) {
    server.hang();
    m.connection->connectionDataTable();
    // Measured in engine time, which moves with the frames, so the test does not wait thirty real
    // seconds. The limit of 60 * 40 frames is 40 s at 60 frames a second, enough to pass the
    // timeout.
    const float start = engine::Time::time;
    stepUntil(
        world, [&] { return status() == ConnectionCode::CONNECTION_ERROR; }, 60 * 40, false);
    ASSERT_EQ(status(), ConnectionCode::CONNECTION_ERROR);
    EXPECT_NEAR(engine::Time::time - start, 30.0f, 0.1f);
    EXPECT_TRUE(engine::Debug::capturedContains("TimeOut"));
    // The held request is let go before the fixture is torn down.
    server.release();
}

// Any throw inside the download (here a trace writer that cannot take the logged
// body) must end in the failure the loading scene answers with its error window.
TEST_F(ConnectionCodeTest, AThrowInsideTheDownloadIsAFailedDownloadNotOneForEverRunning) {
    // The byte E9 followed by a plain character is not valid UTF-8, which is the kind of body a
    // strict writer refuses.
    server.serve("<html>caf\xe9</html>");
    const int sink = engine::Debug::addSink([](engine::LogLevel, std::string_view text) {
        // The sink throws for the line with the body and lets others through, so the failure
        // message itself can still be logged.
        if (text.rfind("data is:", 0) == 0) throw std::runtime_error("writer refused the line");
    });
    m.connection->connectionDataTable();
    stepUntil(
        world, [&] { return finished(); }, 600);
    // Removed before the checks, so the throwing sink does not outlive this test.
    engine::Debug::removeSink(sink);
    EXPECT_EQ(status(), ConnectionCode::CONNECTION_ERROR);
    // The coroutine must have ended as well. One left running would keep the download open behind
    // the error status.
    EXPECT_FALSE(m.connection->isCoroutineRunning("HttpAccess"));
    EXPECT_TRUE(
        engine::Debug::capturedContains("### data download failed: writer refused the line"));
}

}  // namespace
