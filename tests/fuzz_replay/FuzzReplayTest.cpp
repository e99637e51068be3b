// Replays every file of every fuzz corpus through every fuzz target: a crash or
// a sanitizer finding once saved in a corpus stays fixed in the default build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// Goes down into subdirectories. The iterator throws on a directory that does not exist, so
// callers must know that dir is there.
std::vector<fs::path> corpusFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The iterator pair copies raw bytes, zeros included. A file that cannot be opened yields an
    // empty string, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpora, EveryTargetHasASeedCorpusAndEveryCorpusATarget) {
    const auto& targets = fuzz::registeredTargets();
    // Without this floor an empty registry would pass, because the loops below would have nothing
    // to check.
    ASSERT_GE(targets.size(), 8u);
    for (const auto& [name, body] : targets) {
        const fs::path dir = fs::path(GLOWFIX_FUZZ_CORPUS_DIR) / name;
        // The order matters: is_directory short-circuits before corpusFiles could throw.
        EXPECT_TRUE(fs::is_directory(dir) && !corpusFiles(dir).empty()) << name;
    }
    // Looks at the top level only, where each entry's name must equal a target's name.
    for (const auto& entry : fs::directory_iterator(GLOWFIX_FUZZ_CORPUS_DIR))
        EXPECT_TRUE(targets.count(entry.path().filename().string()))
            << entry.path() << " has no target";
}

TEST(FuzzCorpora, EveryCorpusFileRunsThroughEveryTarget) {
    // Starts at the root, so each target also gets the files of other targets' corpora.
    const std::vector<fs::path> files = corpusFiles(GLOWFIX_FUZZ_CORPUS_DIR);
    ASSERT_FALSE(files.empty());
    for (const auto& [name, body] : fuzz::registeredTargets())
        for (const fs::path& file : files) {
            SCOPED_TRACE(name + " <- " + file.string());
            const std::string bytes = contentOf(file);
            EXPECT_EQ(body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        }
}

}  // namespace
