// `glowfix sounds --out DIR` as a person runs it: a WAV file for every sound
// of the game, each well-formed and of its sound's length, the same bytes on
// every run; a folder that cannot be made is named in one line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/sound/SoundBank.h"
#include "tests/apps_glowfix/ProgramRunner.h"

namespace {

using programtest::Outcome;
using programtest::runProgram;
using programtest::TempDir;

// Stream buffer iterators read raw bytes without skipping whitespace. A file that cannot be opened
// gives an empty vector, which the size check in the test catches.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// WAV numbers are little-endian, so 44 AC 00 00 in hex reads as 44100. The top byte is cast first
// because shifting it by 24 as an int could reach the sign bit. Bounds are not checked, so the
// caller must know the bytes are there.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Takes four bytes as text to compare with a chunk name; "fmt " includes its trailing space.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return {b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4};
}

TEST(SoundsCommand, WritesEverySoundAsAWellFormedWavTheSameEachRun) {
    TempDir dir;
    // The slash binds tighter than the plus, so the full path is built before it is joined to the
    // command.
    const Outcome first = runProgram("sounds --out " + dir / "a");
    const Outcome second = runProgram("sounds --out " + dir / "b");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto& recipes = game::SoundBank::recipes();
    // Counts the entries in the folder, so a stray extra file fails the test just as a missing one
    // does.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "a"),
                            std::filesystem::directory_iterator()),
              static_cast<long>(recipes.size()));
    for (const game::SoundBank::Recipe& r : recipes) {
        SCOPED_TRACE(r.name);
        const std::vector<std::uint8_t> b = bytesOf(dir.path() / "a" / (r.name + ".wav"));
        // Stops the test on a short file, because the reads below go as far as byte 43.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, which take the first 8
        // bytes.
        EXPECT_EQ(u32(b, 4), b.size() - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(u16(b, 20), 1) << "PCM";
        EXPECT_EQ(u16(b, 22), 1) << "mono";
        EXPECT_EQ(u32(b, 24), 44100u);
        EXPECT_EQ(u16(b, 34), 16) << "bits";
        EXPECT_EQ(tag(b, 36), "data");
        // One channel of 16 bits takes 2 bytes per frame, so a sound of 44100 frames has 88200
        // bytes of data and a file of 88244.
        EXPECT_EQ(u32(b, 40), static_cast<std::uint32_t>(r.frames) * 2);
        EXPECT_EQ(b.size(), 44u + static_cast<std::size_t>(r.frames) * 2);
        // Compares the whole file with the second run's, so noise from an unseeded generator or a
        // time stamp would show up here.
        EXPECT_EQ(b, bytesOf(dir.path() / "b" / (r.name + ".wav")));
        EXPECT_NE(first.output.find(r.name + ".wav"), std::string::npos) << first.output;
    }
}

TEST(SoundsCommand, AFolderThatCannotBeMadeIsNamed) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so creating the folder below it fails
    // even for a user with full rights.
    std::ofstream(dir / "afile") << "x";
    const Outcome result = runProgram("sounds --out " + dir / "afile/wav");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("glowfix sounds: cannot make"), std::string::npos)
        << result.output;
}

}  // namespace
