// The program as a person runs it: bad command lines and settings end with one
// clear line and a non-zero exit before anything is written.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRunner.h"
#include "services/SettingsTable.h"

namespace {

using programtest::Outcome;
using programtest::runProgram;

// Gives each test its own new folder under /tmp and removes it with all its contents afterwards,
// so no test sees another's files.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/glowfix-program-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// One bad command line. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct BadRun {
    const char* name;
    const char* arguments;  // DIR stands for the test's folder
    const char* mentions;
};

class BadCommandLine : public ProgramTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadCommandLine, OneLineNamingTheProblemAndNothingWritten) {
    std::string args = GetParam().arguments;
    // Replaces each DIR in turn: "--config DIR/bad.json" becomes "--config
    // /tmp/glowfix-program-ab12cd/bad.json".
    for (std::size_t at; (at = args.find("DIR")) != std::string::npos;)
        args.replace(at, 3, dir_.string());
    // Made beforehand because is_empty below throws when the folder does not exist.
    std::filesystem::create_directories(dir_ / "data");
    // Written for every case, though only config_not_json names it; absent.json is deliberately
    // never made.
    std::ofstream(dir_ / "bad.json") << "{not json";
    Outcome result =
        runProgram("run --headless --frames 5 --data-dir " + path("data") + " " + args);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find(GetParam().mentions), std::string::npos) << result.output;
    // The output holds stderr as well as stdout, so a usage text after the message would break
    // this count too.
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "data"))
        << "nothing may be written on a bad start";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(BadRun{"unknown_flag", "--no-such-flag", "--no-such-flag"},
                      BadRun{"missing_value", "--seed", "--seed"},
                      BadRun{"missing_config", "--config DIR/absent.json", "absent.json"},
                      BadRun{"config_not_json", "--config DIR/bad.json", "bad.json"},
                      BadRun{"unknown_scene", "--scene nowhere", "nowhere"},
                      BadRun{"bad_autopilot", "--autopilot sometimes", "sometimes"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The parent of "sub" is a regular file, so creating the folder fails whatever rights the user
// has, even for root.
TEST_F(ProgramTest, DataDirectoryThatCannotBeCreatedIsNamed) {
    std::ofstream(path("file")) << "x";
    Outcome result = runProgram("run --headless --frames 5 --data-dir " + path("file") + "/sub");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find(path("file") + "/sub"), std::string::npos) << result.output;
}

struct UnwritableOutput {
    const char* name;
    const char* arguments;  // DIR stands for the test's folder
    const char* mentions;
};

class OutputThatCannotBeWritten : public ProgramTest,
                                  public ::testing::WithParamInterface<UnwritableOutput> {};

// Unlike the bad command lines above, these runs may start and write; what counts is that the
// failed output turns the exit code and is named.
TEST_P(OutputThatCannotBeWritten, FailsTheRunWithALineNamingIt) {
    std::string args = GetParam().arguments;
    for (std::size_t at; (at = args.find("DIR")) != std::string::npos;)
        args.replace(at, 3, dir_.string());
    // A regular file where the screenshots case needs a folder.
    std::ofstream(path("afile")) << "x";
    Outcome result =
        runProgram("run --headless --frames 30 --data-dir " + path("data") + " " + args);
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("glowfix: "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(GetParam().mentions), std::string::npos) << result.output;
}

// /dev/full opens without trouble and fails on writing with "no space left", so this case is only
// noticed if the results of writes are checked.
INSTANTIATE_TEST_SUITE_P(Cases, OutputThatCannotBeWritten,
                         ::testing::Values(UnwritableOutput{"screenshots_into_a_file",
                                                            "--screenshots DIR/afile", "afile"},
                                           UnwritableOutput{"trace_to_a_full_disk",
                                                            "--trace /dev/full", "/dev/full"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A memory cap for the program: the address sanitizer maps far more address
// space than any cap allows, so it is capped by its own resident-memory limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kMemoryCap = "ASAN_OPTIONS=hard_rss_limit_mb=1000";
#else
// ulimit counts in KiB, so this is about 1 GB. runProgram puts the text in front of the command,
// and the semicolon makes it a command of its own whose limit the program then inherits.
constexpr const char* kMemoryCap = "ulimit -v 1000000;";
#endif

// An endless file is judged by its first bytes past the size limit; under a
// small memory cap, reading it all first dies instead.
TEST_F(ProgramTest, ValidateRefusesAnEndlessFileAsTooLargeWithoutReadingItAll) {
    Outcome result = runProgram("validate /dev/zero", kMemoryCap);
    // Exactly 1, not just non-zero: a program that dies for want of memory ends with another
    // status.
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("1 fault(s)"), std::string::npos) << result.output;
}

// The config file and the environment set both device values, the flag only device.os. So the
// model shows that the environment beats the file, and the os that the flag beats the environment.
TEST_F(ProgramTest, SettingsComeFromConfigThenEnvironmentThenFlagsAndSecretsAreMasked) {
    std::ofstream(path("config.json"))
        << R"({"ads": {"sdk_key": "from-config-secret"}, "device": {"model": "config-model", "os": "config-os"}})";
    Outcome result = runProgram("run --print-config --config " + path("config.json") +
                                    " --set device.os=flag-os --data-dir " + path("data"),
                                "GLOWFIX_DEVICE_MODEL=env-model GLOWFIX_DEVICE_OS=env-os");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("device.model = env-model"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("device.os = flag-os"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("ads.sdk_key = ***"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("from-config-secret"), std::string::npos)
        << "a secret was printed";
    // The line break in front ties each key to the start of a line, so a key that is the tail of a
    // longer one does not count. The output gets one too, or its first line could never match.
    for (const engine::SettingSpec& row : services::SettingsTable::rows())
        EXPECT_NE(("\n" + result.output).find("\n" + std::string(row.key) + " = "),
                  std::string::npos)
            << "--print-config leaves out " << row.key;
}

TEST_F(ProgramTest, HelpExplainsEveryRunFlag) {
    Outcome result = runProgram("run --help");
    EXPECT_EQ(result.exitCode, 0);
    // EXPECT carries on after a miss, so one run lists every flag the help leaves out.
    for (const char* flag :
         {"--headless", "--frames", "--seconds", "--autopilot", "--days", "--seed", "--data-url",
          "--data-dir", "--prefs", "--config", "--trace", "--screenshots", "--lang", "--offline",
          "--launch-url", "--scene", "--print-config"})
        EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
}

}  // namespace
