// Whole days played by the program's autopilot through the pointer, as a person
// would, on the bundled package.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "game/data/BundledPackage.h"

namespace {

using e2e::play;
using e2e::ProgramRun;

std::string summary(const ProgramRun& run, const std::string& label) {
    return run.summary(label);
}

// What the package pays for its first `days` days.
long packagePay(int days) {
    auto package = nlohmann::json::parse(game::BundledPackage::build().text);
    long pay = 0;
    // Days count from 0 in the package, so 3 days read element0 to element2. Money is stored as
    // text, hence the stol.
    for (int d = 0; d < days; ++d)
        pay += std::stol(
            package["dataPac_DaysA"]["element" + std::to_string(d)]["Money"].get<std::string>());
    return pay;
}

class AutopilotDays : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so the pattern must be a writable
        // array and not a literal.
        char pattern[] = "/tmp/glowfix-e2e-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(AutopilotDays, SuccessEarnsFiveStarsAndTheFullPayEachDay) {
    ProgramRun run = play("--autopilot success --ads decline --days 3", dir_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(summary(run, "days played: "), "3") << run.output;
    EXPECT_EQ(summary(run, "stars per day: "), "5 5 5") << run.output;
    EXPECT_EQ(summary(run, "money: "), "0 -> " + std::to_string(packagePay(3))) << run.output;
}

// Everything the program reads by name is in the settings table.
TEST_F(AutopilotDays, EverySettingReadIsInTheTable) {
    ProgramRun run = play("--autopilot random --ads watch --days 2", dir_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir_ / "data" / "log.txt");
    for (std::string line; std::getline(in, line);)
        EXPECT_EQ(line.find("not in the settings table"), std::string::npos) << line;
}

TEST_F(AutopilotDays, FailureEarnsOneStarAndAFifthOfThePay) {
    ProgramRun run = play("--autopilot fail --ads decline --days 3", dir_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(summary(run, "stars per day: "), "1 1 1") << run.output;
    // The fifth is taken from the three-day total with integer division: a total of 103 would give
    // 20.
    EXPECT_EQ(summary(run, "money: "), "0 -> " + std::to_string(packagePay(3) / 5)) << run.output;
}

TEST_F(AutopilotDays, TheSameRunLeavesTheSameTraceTwice) {
    // Each run gets its own folder, so the second cannot pick up data saved by the first.
    ProgramRun first = play("--autopilot random --seed 11 --days 1", dir_ / "a");
    ProgramRun second = play("--autopilot random --seed 11 --days 1", dir_ / "b");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_FALSE(first.trace.empty());
    // The data folders differ by name only; the log lines that name them are taken out.
    auto withoutPaths = [this](std::string text) {
        for (const char* sub : {"/a", "/b"}) {
            const std::string path = (dir_.string() + sub);
            // Erases one occurrence at a time and searches again from the start until none is
            // left.
            for (std::size_t at; (at = text.find(path)) != std::string::npos;)
                text.erase(at, path.size());
        }
        return text;
    };
    EXPECT_EQ(withoutPaths(first.trace), withoutPaths(second.trace));
}

TEST_F(AutopilotDays, TheTraceNamesTheStartUpScenesInOrder) {
    ProgramRun run = play("--autopilot success --frames 600", dir_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> scenes;
    std::istringstream lines(run.trace);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a malformed line comes back as discarded, and the check
        // below can print it.
        auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        for (const char* key : {"frame", "time", "kind"}) EXPECT_TRUE(event.contains(key)) << line;
        if (event.value("kind", "") == "scene") scenes.push_back(event.value("name", ""));
    }
    std::vector<std::string> expected{"launcher", "main", "resource", "photo", "intro"};
    // Must hold before the first five names are copied, or the iterators would run past the end.
    // Scenes after those five are not checked.
    ASSERT_GE(scenes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5), expected);
}

// A package that never comes: the autopilot answers the error window a few
// times, then the program stops with one clear line and a non-zero status, and
// the log never holds a line twice in a row: a repeat is counted instead. (Other
// threads' lines may fall between two failures, so how many there are depends
// on timing; what follows what does not.)
TEST_F(AutopilotDays, AnUnreachablePackageEndsTheRunWithOneLine) {
    ProgramRun run =
        play("--data-url http://127.0.0.1:9/none.json --autopilot success --days 1", dir_);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("glowfix: autopilot gave up: "), std::string::npos) << run.output;
    std::ifstream in(dir_ / "data" / "log.txt");
    std::size_t failures = 0;
    std::string previous;
    for (std::string line; std::getline(in, line); previous = line) {
        failures += line.find("data download failed") != std::string::npos;
        EXPECT_NE(line, previous) << "a repeated line was written again";
    }
    EXPECT_GE(failures, 1u);
    EXPECT_LT(run.trace.size(), 100'000u);
}

}  // namespace
