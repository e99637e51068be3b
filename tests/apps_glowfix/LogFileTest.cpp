// log.txt stays bounded: repeats are counted and the file rotates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/glowfix/LogFile.h"
#include "engine/core/Debug.h"

namespace {

// The lines come without their line breaks; a missing file gives an empty list.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/glowfix-log-XXXXXX";
        dir_ = mkdtemp(pattern);
        path_ = (dir_ / "log.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(LogFileTest, ARunOfOneLineIsWrittenOnceWithItsCount) {
    glowfix::LogFile log;
    ASSERT_EQ(log.open(path_), "");
    // The first of the 1000 lines is written as it is, and the other 999 become one count when a
    // different line arrives.
    for (int i = 0; i < 1000; ++i) engine::Debug::Log("### data download failed");
    engine::Debug::Log("### other");
    engine::Debug::Log("### other");
    // No further line comes to end the second run, so its count of 1 reaches the file through
    // close, which must therefore precede the reading.
    log.close();
    EXPECT_EQ(linesOf(path_), (std::vector<std::string>{
                                  "I ### data download failed",
                                  "I " + glowfix::LogRepeatCounter::repeatLine(999),
                                  "I ### other",
                                  "I " + glowfix::LogRepeatCounter::repeatLine(1),
                              }));
}

TEST_F(LogFileTest, AFullFileRotatesKeepingAFewOlderOnes) {
    constexpr long kMax = 4096;
    {
        // The block ends the log's life before its files are examined.
        glowfix::LogFile log;
        ASSERT_EQ(log.open(path_, kMax), "");
        // The numbers keep the lines from being folded as repeats. They come to 22,890 bytes, over
        // five times kMax, so the file rotates several times.
        for (int i = 0; i < 2000; ++i) engine::Debug::Log("line " + std::to_string(i));
    }
    for (int n = 1; n <= glowfix::LogFile::kKeptFiles; ++n)
        EXPECT_TRUE(std::filesystem::exists(path_ + "." + std::to_string(n))) << n;
    EXPECT_FALSE(
        std::filesystem::exists(path_ + "." + std::to_string(glowfix::LogFile::kKeptFiles + 1)));
    // The 64 bytes of slack are more than one of these lines takes.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_LE(static_cast<long>(entry.file_size()), kMax + 64) << entry.path();
    // The newest lines are in log.txt, the ones before them in log.txt.1.
    EXPECT_EQ(linesOf(path_).back(), "I line 1999");
    const auto previous = linesOf(path_ + ".1");
    const auto current = linesOf(path_);
    ASSERT_FALSE(previous.empty());
    EXPECT_EQ(std::stoi(previous.back().substr(7)) + 1, std::stoi(current.front().substr(7)));
}

TEST_F(LogFileTest, ALogAlreadyFullRotatesOnTheFirstLine) {
    // 5000 characters and a line break make 5001 bytes, already past 4096. The size found at
    // opening must count, and the old text must move whole, hence the 5001 below.
    std::ofstream(path_) << std::string(5000, 'x') << "\n";
    glowfix::LogFile log;
    ASSERT_EQ(log.open(path_, 4096), "");
    engine::Debug::Log("fresh");
    log.close();
    EXPECT_EQ(linesOf(path_), std::vector<std::string>{"I fresh"});
    EXPECT_EQ(std::filesystem::file_size(path_ + ".1"), 5001u);
}

}  // namespace
