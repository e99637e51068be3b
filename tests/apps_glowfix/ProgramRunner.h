/*
 * Starts the built program through the shell, collects what it prints and how it ended, and offers
 * helpers to read the files it leaves. A test usually makes a TempDir, passes paths inside it to
 * runProgram, then picks values out with readText and after. copySheets prepares an altered set of
 * sheets for such a run.
 */
#pragma once
// Runs the real glowfix program as a person would and reads what it leaves.
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace programtest {

struct Outcome {
    // Stays -1 when the pipe cannot be opened.
    int exitCode = -1;
    std::string output;
};

// The shell parses both texts, so callers must quote special characters themselves.
inline Outcome runProgram(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + " " + std::string(GLOWFIX_BINARY) + " " + arguments + " 2>&1";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    // Read to the end before pclose, since a program facing a full pipe would wait forever.
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text after `label` up to the end of its line.
inline std::string after(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return {};
    const std::size_t end = text.find('\n', at);
    // For "frames: 42" and a line break, the label "frames: " gives "42". Without a line break the
    // length is huge and substr stops at the end of the text.
    return text.substr(at + label.size(), end - at - label.size());
}

// A copy of the bundled sheets in which `edit` may change the cells of one sheet.
template <typename Edit>
void copySheets(const std::filesystem::path& to, const std::string& sheet, Edit edit) {
    const std::filesystem::path from = std::filesystem::path(GLOWFIX_SOURCE_DIR) / "assets/data";
    std::filesystem::create_directories(to);
    // copy_file throws if the target exists, so the folder must not already hold these sheets.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    // The sheet is held in memory first, because opening it for writing below empties it.
    std::istringstream lines(readText(to / sheet));
    std::string edited;
    for (std::string line; std::getline(lines, line);) edited += edit(line) + "\n";
    std::ofstream(to / sheet) << edited;
}

// Owns its folder and deletes it at the end of its life; a copy would delete the same folder
// twice, so copying is off.
class TempDir {
  public:
    TempDir() {
        char pattern[] = "/tmp/glowfix-tools-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] std::string operator/(const std::string& name) const {
        return (path_ / name).string();
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace programtest
