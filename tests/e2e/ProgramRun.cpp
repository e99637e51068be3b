/*
 * Runs the program through the shell to its end and gathers exit code, printed text and trace file
 * into one ProgramRun, which summary and events then parse on demand. Stderr is merged into the
 * output, so a failed check can show both. The flags reach the shell as plain text, so one string
 * can hold several arguments.
 */
#include "ProgramRun.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace e2e {

std::string ProgramRun::summary(const std::string& label) const {
    std::size_t at = output.find(label);
    if (at == std::string::npos) return {};
    std::size_t end = output.find('\n', at);
    // Without a newline after the label, end is npos; the count is then huge and substr stops at
    // the end of the output.
    return output.substr(at + label.size(), end - at - label.size());
}

std::vector<nlohmann::json> ProgramRun::events() const {
    std::vector<nlohmann::json> out;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) out.push_back(std::move(event));
    }
    return out;
}

ProgramRun play(const std::string& flags, const std::filesystem::path& dir,
                const std::string& binary) {
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.jsonl").string();
    std::string command = binary + " run --headless --lang en --data-dir " +
                          (dir / "data").string() + " --trace " + trace + " " + flags + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // A program ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // pclose has waited for the program, so its trace is read only once it has finished writing.
    std::ifstream in(trace);
    std::ostringstream text;
    text << in.rdbuf();
    run.trace = text.str();
    return run;
}

}  // namespace e2e
