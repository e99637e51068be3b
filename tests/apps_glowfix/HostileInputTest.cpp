// The program against hostile or unlucky input: text that is not UTF-8, settings
// nested without end, spans of time no run can reach, a preference file that is
// somebody else's, and a store that cannot be written. Each ends in a clear line,
// never in a crash, a hang or silence.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ProgramRunner.h"

namespace {

using programtest::Outcome;
using programtest::readText;

// A probe that hangs fails the test instead of the suite.
Outcome runProgram(const std::string& arguments) {
    // The second argument is simply put before the program's path, so it can hold a wrapping
    // command as well as variables. timeout ends a run past 120 seconds with a status of its own,
    // which the checks for exactly 0 or 2 catch.
    return programtest::runProgram(arguments, "timeout 120");
}

// Keeps all a test makes, the program's data folder included, under one temporary folder that goes
// away with the test.
class HostileInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/glowfix-hostile-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }
    [[nodiscard]] std::string run(const std::string& extra) const {
        return "run --headless --data-dir " + path("data") + " " + extra;
    }
    // Searches the whole temporary folder, data folder included, for a file renamed with
    // ".corrupt-" in its name.
    [[nodiscard]] bool anySetAside() const {
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    std::filesystem::path dir_;
};

TEST_F(HostileInputTest, SpansOfTimeNoRunCouldReachAreRefusedWithOneLine) {
    // nan needs a check of its own kind: each comparison with it is false, so a plain "below 0 or
    // above the limit" lets it through. 1e300 is finite, so a test for infinity alone would miss
    // it.
    for (const char* seconds : {"nan", "1e300", "inf", "-5"}) {
        SCOPED_TRACE(seconds);
        Outcome result = runProgram(run(std::string("--seconds ") + seconds));
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_NE(result.exitCode, -1) << "ended by a signal or the time limit";
        EXPECT_NE(result.output.find("--seconds"), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(seconds), std::string::npos) << result.output;
    }
}

TEST_F(HostileInputTest, SettingsNestedWithoutEndAreRefusedNotACrash) {
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        // Both texts are well-formed JSON, so depth is the only thing to refuse. With 2 levels
        // instead of 20000 they would be {"a":[[1]]} and {"a":{"a":{"a":1}}}.
        std::string body = "{\"a\":";
        for (int i = 0; i < 20000; ++i) body += open == '{' ? "{\"a\":" : "[";
        body += "1" + std::string(20000, close) + "}";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it; the second round overwrites the first.
        std::ofstream(path("deep.json")) << body;
        Outcome result = runProgram(run("--frames 5 --config " + path("deep.json")));
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find("nested too deeply"), std::string::npos) << result.output;
    }
}

TEST_F(HostileInputTest, TheTraceTakesTextThatIsNotUtf8) {
    // The byte 0xFF never occurs in UTF-8. The single quotes hand it to the program unchanged and
    // keep the shell from reading the question mark as a pattern.
    Outcome result = runProgram(run("--frames 120 --trace " + path("trace.jsonl") +
                                    " --launch-url 'glowfix://x?optout=\xff'"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::istringstream lines(readText(path("trace.jsonl")));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        ASSERT_TRUE(nlohmann::json::accept(line)) << line;
    // Without this an empty trace would pass, since the loop would have nothing to reject.
    EXPECT_GT(count, 10);
}

// One file is no database at all. The other is a sound SQLite database with somebody else's table,
// so it opens normally and only its contents can give it away.
TEST_F(HostileInputTest, APrefsFileThatIsNotOursIsRefusedAndLeftAsItWas) {
    std::ofstream(path("notes.txt")) << "my shopping list: milk, eggs\n" << std::string(600, '.');
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path("other.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('a')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the file is read below, so the comparison starts from its final bytes.
    sqlite3_close(db);
    for (const char* name : {"notes.txt", "other.db"}) {
        SCOPED_TRACE(name);
        const std::string before = readText(path(name));
        Outcome result = runProgram(run("--frames 5 --prefs " + path(name)));
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find("not a preference store made by this game"), std::string::npos)
            << result.output;
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not the bytes of
        // both files.
        EXPECT_TRUE(readText(path(name)) == before) << "the file was changed";
        EXPECT_FALSE(anySetAside());
    }
}

TEST_F(HostileInputTest, AStoreThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
    // SQLite cannot open a directory as a database, whoever runs the test, so this works for root
    // where removing write permission would not.
    std::filesystem::create_directories(path("prefs-dir"));  // a directory where the file goes
    Outcome result =
        runProgram(run("--seconds 60 --autopilot success --prefs " + path("prefs-dir")));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::size_t told = 0;
    // The search resumes one character past each hit; from the same place it would find the same
    // text forever.
    for (std::size_t at = 0;
         (at = result.output.find("progress is not being saved", at)) != std::string::npos; ++at)
        ++told;
    EXPECT_EQ(told, 1u) << "told once, however many saves fail\n" << result.output;
    EXPECT_NE(result.output.find("progress saved: no (cannot open the store"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("the store holds money -"), std::string::npos) << result.output;
}

}  // namespace

namespace {

// A run that ends while an advert covers the game ends as cleanly as any other.
TEST_F(HostileInputTest, ARunEndingUnderAnAdvertExitsCleanly) {
    // The advert is set to last 10000 seconds and the run ends after 150, so it cannot run out in
    // time: the trace must hold its start and no end.
    const Outcome o =
        runProgram(run("--autopilot success --ads decline --seconds 150 --trace " +
                       path("t.jsonl") + " --set ads.sim.interstitial.show_seconds=10000"));
    EXPECT_EQ(o.exitCode, 0) << o.output;
    const std::string trace = readText(path("t.jsonl"));
    EXPECT_NE(trace.find("show_interstitial"), std::string::npos) << "no advert was up at the end";
    EXPECT_EQ(trace.find("hide_interstitial"), std::string::npos)
        << "the advert ended before the run";
}

}  // namespace
