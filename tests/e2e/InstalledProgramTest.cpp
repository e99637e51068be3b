// `cmake --install` gives a program that runs from its prefix: its data sheets
// and fonts are found beside it, not in the tree it was built from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

class InstalledProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the directory's name over the X's, so the pattern has to be a writable
        // array, not a string literal.
        char pattern[] = "/tmp/glowfix-install-XXXXXX";
        prefix_ = mkdtemp(pattern);
        const std::string install = std::string(GLOWFIX_CMAKE) + " --install " + GLOWFIX_BUILD_DIR +
                                    " --prefix " + prefix_.string() + " > /dev/null";
        // A failed assertion here keeps the test body from running. Only stdout is discarded, so
        // error messages from the install still show.
        ASSERT_EQ(std::system(install.c_str()), 0) << install;
    }
    void TearDown() override { fs::remove_all(prefix_); }
    fs::path prefix_;
};

TEST_F(InstalledProgram, RunsFromItsPrefixWithItsDataAndFonts) {
    const fs::path binary = prefix_ / "bin" / "glowfix";
    const fs::path share = prefix_ / "share" / "glowfix";
    ASSERT_TRUE(fs::exists(binary));
    EXPECT_TRUE(fs::exists(share / "data" / "settings.csv"));
    EXPECT_TRUE(fs::exists(share / "fonts" / "DejaVuSans.ttf"));

    // The two runs get separate directories, so the second does not start on the first one's data
    // and trace.
    e2e::ProgramRun config = e2e::play("--print-config", prefix_ / "config", binary.string());
    ASSERT_EQ(config.exitCode, 0) << config.output;
    // A program still reading its sheets from the build tree could also exit with 0, so the
    // printed path itself must lie under the prefix.
    EXPECT_NE(config.output.find("data.sheets_dir = " + (share / "data").string()),
              std::string::npos)
        << config.output;

    e2e::ProgramRun run =
        e2e::play("--autopilot success --ads decline --days 1", prefix_ / "run", binary.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary("days played: "), "1") << run.output;
}

}  // namespace
