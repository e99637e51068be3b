#pragma once
// Runs the real program headless and keeps what it printed and traced.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace e2e {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::string trace;

    // The summary line that starts with `label`, without the label.
    [[nodiscard]] std::string summary(const std::string& label) const;
    // Every trace line as JSON (a line that does not parse is skipped).
    [[nodiscard]] std::vector<nlohmann::json> events() const;
};

// `binary` defaults to the program of this build tree.
ProgramRun play(const std::string& flags, const std::filesystem::path& dir,
                const std::string& binary = GLOWFIX_BINARY);

}  // namespace e2e
