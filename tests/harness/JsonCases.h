#pragma once
// The JSON documents the readers are tried on, named as the public JSON test
// suite names its files (y_ must parse, n_ must be refused, i_ either way):
// the hostile cases kept in the repository, always there, and the public
// suite, an optional extra whose folder is the GLOWFIX_JSON_TEST_SUITE_DIR
// cache variable. A test of the public suite skips, naming the path, when the
// folder is absent.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

class JsonCases {
  public:
    struct Document {
        std::string name;
        std::string body;
    };

    [[nodiscard]] static std::filesystem::path hostileDir() {
        return std::filesystem::path(GLOWFIX_SOURCE_DIR) / "tests" / "corpus" / "hostile_json";
    }
    [[nodiscard]] static std::filesystem::path publicSuiteDir() {
        return std::filesystem::path(GLOWFIX_JSON_TEST_SUITE_DIR) / "test_parsing";
    }
    [[nodiscard]] static bool havePublicSuite() {
        return std::filesystem::is_directory(publicSuiteDir());
    }
    [[nodiscard]] static std::string noPublicSuite() {
        return "no public JSON test suite at " + publicSuiteDir().string() +
               " (set GLOWFIX_JSON_TEST_SUITE_DIR)";
    }

    [[nodiscard]] static std::vector<Document> read(const std::filesystem::path& dir) {
        std::vector<Document> out;
        if (!std::filesystem::is_directory(dir)) return out;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream body;
            body << in.rdbuf();
            out.push_back({entry.path().filename().string(), body.str()});
        }
        return out;
    }
};

}  // namespace testing_support
