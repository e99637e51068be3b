// Many one-play days with an advert at every chance, in every outcome the
// simulated ad service has: a full-screen advert covers the game, so no day is
// skipped and no pay is lost or paid twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "apps/glowfix/PackageServer.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/BundledPackage.h"

namespace {

// Passed to the program as --days, and also the least number of level starts the test accepts.
constexpr int kDays = 8;
const char* const kDaysSheet = "dataPac_DaysA";
const char* const kPackagePath = "/one_play_days.json";

// The bundled package cut to one play a day, no VIP days and no clinic
// detours, with the first interstitial due at once.
nlohmann::json onePlayDays() {
    // The edits are made on a parsed copy, so the tests follow the bundled package when its
    // content changes.
    auto package = nlohmann::json::parse(game::BundledPackage::build().text);
    for (const char* sheet : {"dataPac_DaysA", "dataPac_DaysB"})
        for (auto& [key, day] : package[sheet].items()) {
            // Starts at 1, so Play0 and its data stay as the day's one play. Entries 1 to 7 are
            // blanked and not removed, which keeps the keys in place.
            for (int play = 1; play < 8; ++play) {
                day["Play" + std::to_string(play)] = "";
                day["Data" + std::to_string(play)] = "";
            }
            // Numbers in the package are text, so the flags are set as strings.
            day["Vip"] = "0";
            day["ShowIdle"] = "0";
        }
    package["interstitial_first"] = "0";
    package["hide_idle"] = "1";
    return package;
}

// Level indices count from 1 and sheet elements from 0: level 1 reads element0. The level has to
// exist in the sheet, because operator[] on a const json object does not add or check for a
// missing key.
long dayMoney(const nlohmann::json& package, int levelIndex) {
    const auto& day = package[kDaysSheet]["element" + std::to_string(levelIndex - 1)];
    return std::stol(day["Money"].get<std::string>());
}

// One combination of the autopilot's choice and the two simulated outcomes. The strings go into
// the command line as they are.
struct AdvertCase {
    const char* ads;  // the autopilot's choice
    const char* interstitial;
    const char* rewarded;
};

// GoogleTest finds this by argument type and prints a failing case as, for example,
// watch/close/reward instead of raw bytes.
void PrintTo(const AdvertCase& c, std::ostream* os) {
    *os << c.ads << "/" << c.interstitial << "/" << c.rewarded;
}

class AdvertDays : public ::testing::TestWithParam<AdvertCase> {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
        char pattern[] = "/tmp/glowfix-adverts-XXXXXX";
        dir_ = mkdtemp(pattern);
        package_ = onePlayDays();
        server_.addFile(kPackagePath, package_.dump());
        // The server is a member of the fixture, so it is still there while the test body runs the
        // program that downloads from it.
        ASSERT_GT(server_.start(0), 0);
        // Every interstitial chance shows one.
        std::ofstream(dir_ / "remote.json") << R"({"android_interstitial_distance_time": 0})";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string flags(const AdvertCase& c) const {
        return std::string("--autopilot success --days ") + std::to_string(kDays) + " --ads " +
               c.ads + " --data-url " + server_.url(kPackagePath) +
               " --set remote_config.file=" + (dir_ / "remote.json").string() +
               " --set ads.sim.interstitial.outcome=" + c.interstitial +
               " --set ads.sim.rewarded.outcome=" + c.rewarded;
    }

    std::filesystem::path dir_;
    nlohmann::json package_;
    glowfix::PackageServer server_;
};

TEST_P(AdvertDays, EveryDayStartsInTurnAndIsPaidOnce) {
    e2e::ProgramRun run = e2e::play(flags(GetParam()), dir_ / "run");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<int> started;
    long expected = 0;
    std::string scene;
    int rewardedOnThisScreen = 0;
    // One pass in trace order replays the run: it remembers the current scene and the last level
    // started, and works out from them what should have been paid.
    for (const auto& event : run.events()) {
        const std::string kind = event.value("kind", "");
        // Set before the checks below, so that the event which opens the result screen already
        // counts as being on it.
        if (kind == "scene") scene = event.value("name", "");
        if (kind == "scene") rewardedOnThisScreen = 0;
        if (kind == "ad" && event.value("op", "") == "show_rewarded") {
            // Counts first, then compares. The count starts again with each scene event, so the
            // limit holds for one screen and not for the whole run.
            EXPECT_LE(++rewardedOnThisScreen, game::Autopilot::kMaxTapsPerButton) << scene;
        }
        // A missing level_index becomes 0, which the check of the sequence below then rejects.
        if (kind == "analytics" && event.value("event", "") == "level_start")
            started.push_back(event["params"].value("level_index", 0));
        // The result screen pays the day's money, tripled when its advert earned the reward.
        if (kind == "scene" && scene == "result" && !started.empty())
            expected += dayMoney(package_, started.back());
        // Adds two more shares to the one counted when the screen opened: for a day worth 100,
        // that is 100 + 200 = 300. Rewards earned in other scenes add nothing to the expected sum.
        if (kind == "ad" && event.value("op", "") == "reward_earned" && scene == "result")
            expected += 2 * dayMoney(package_, started.back());
    }
    // At least, not exactly: a further day that has started by the time the run stops is accepted.
    ASSERT_GE(started.size(), static_cast<std::size_t>(kDays)) << run.output;
    // A skipped or repeated day shows at its place: starts of 1, 2, 4 fail at #3.
    for (std::size_t i = 0; i < started.size(); ++i)
        EXPECT_EQ(started[i], static_cast<int>(i) + 1) << "level_start #" << i + 1;
    EXPECT_EQ(run.summary("money: "), "0 -> " + std::to_string(expected)) << run.output;
    // Without this, a run that showed no interstitial at all could pass every check above.
    EXPECT_NE(run.trace.find("\"op\":\"show_interstitial\""), std::string::npos);
}

// Every other day is a VIP day whose advert never displays: after its tries the
// autopilot says no thanks, the day is skipped, and the run goes on.
TEST(VipAdvertDays, AVipAdvertThatNeverDisplaysLeavesTheDayToNoThanks) {
    char pattern[] = "/tmp/glowfix-vip-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    nlohmann::json package = onePlayDays();
    // The number is cut from keys such as element0. Even ones become VIP days, so the very first
    // day is one, and a run of two days meets both kinds.
    for (auto& [key, day] : package[kDaysSheet].items())
        if (std::stoi(key.substr(std::string("element").size())) % 2 == 0) day["Vip"] = "1";
    glowfix::PackageServer server;
    server.addFile(kPackagePath, package.dump());
    ASSERT_GT(server.start(0), 0);

    e2e::ProgramRun run =
        e2e::play("--autopilot success --ads watch --days 2 --seconds 900 --data-url " +
                      server.url(kPackagePath) + " --set ads.sim.rewarded.outcome=display_fail",
                  dir / "run");
    std::filesystem::remove_all(dir);

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary("days played: "), "2") << run.output;
    int failed = 0;
    for (const auto& event : run.events())
        if (event.value("kind", "") == "ad" && event.value("op", "") == "rewarded_display_failed")
            ++failed;
    // The failures are summed over the whole run, so the autopilot's limit for one button is the
    // least to expect here.
    EXPECT_GE(failed, game::Autopilot::kMaxTapsPerButton) << run.output;
}

INSTANTIATE_TEST_SUITE_P(EveryOutcome, AdvertDays,
                         ::testing::Values(AdvertCase{"decline", "close", "reward"},
                                           AdvertCase{"decline", "display_fail", "reward"},
                                           AdvertCase{"watch", "close", "reward"},
                                           AdvertCase{"watch", "close", "close_early"},
                                           AdvertCase{"watch", "display_fail", "display_fail"}),
                         [](const auto& testCase) {
                             // Joins the three choices into a name of letters and underscores,
                             // which has to differ for each case. The first becomes
                             // decline_interstitial_close_rewarded_reward.
                             const AdvertCase& c = testCase.param;
                             return std::string(c.ads) + "_interstitial_" + c.interstitial +
                                    "_rewarded_" + c.rewarded;
                         });

}  // namespace
