// Whole headless autopilot runs of the program, each in a process of its own so
// its peak resident memory is its own: 1, 5, 10, 20 and 40 days (memory must
// stay flat over days played), an hour in the clinic (which must fit in what
// the day loop needs) and how many times faster than real time forty days run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double peakMiB = 0.0;
    double wallSeconds = 0.0;
    long frames = 0;
};

// The frame count the program prints at the end of a run.
long framesOf(const fs::path& output) {
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    return std::regex_search(s, m, std::regex("frames: ([0-9]+)")) ? std::stol(m[1]) : 0;
}

// Runs the program with `args` (and a data folder of its own) to its end.
std::optional<Run> runProgram(std::vector<std::string> args, const std::string& tag) {
    const fs::path dir =
        fs::temp_directory_path() / ("glowfix_soak_" + std::to_string(::getpid()) + "_" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path output = dir / "output.txt";
    args.insert(args.begin(), GLOWFIX_EXE);
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Run r;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    r.frames = framesOf(output);
    fs::remove_all(dir);
    return r;
}

std::optional<Run> runDays(int days) {
    return runProgram({"run", "--headless", "--autopilot", "success", "--days",
                       std::to_string(days), "--seed", "1"},
                      std::to_string(days) + "days");
}

std::optional<Run> runClinicHour() {
    return runProgram({"clinic-sim", "--hours", "1", "--seed", "1"}, "clinic");
}

}  // namespace

int main() {
    constexpr double kFramesPerSecond = 60.0;
    const int dayCounts[] = {1, 5, 10, 20, 40};
    std::vector<Run> days;
    for (const int n : dayCounts) {
        const std::optional<Run> run = runDays(n);
        if (!run) {
            std::printf("the %d-day run failed\n", n);
            return 1;
        }
        days.push_back(*run);
    }
    const std::optional<Run> clinic = runClinicHour();
    if (!clinic) {
        std::printf("the clinic run failed\n");
        return 1;
    }
    const Run& one = days.front();
    const Run& forty = days.back();
    std::printf(
        "peak memory after 1 / 5 / 10 / 20 / 40 days: %.1f / %.1f / %.1f / %.1f / %.1f MiB\n",
        days[0].peakMiB, days[1].peakMiB, days[2].peakMiB, days[3].peakMiB, days[4].peakMiB);
    std::printf("peak memory, an hour in the clinic: %.1f MiB\n", clinic->peakMiB);
    std::printf("40 days: %ld frames in %.2f s\n", forty.frames, forty.wallSeconds);
    std::printf("ratio: peak memory, day 40 / day 1 = %.3f\n", forty.peakMiB / one.peakMiB);
    std::printf("ratio: peak memory, 40 days / 128 MiB = %.3f\n", forty.peakMiB / 128.0);
    std::printf("ratio: peak memory, clinic hour / day 1 = %.3f\n", clinic->peakMiB / one.peakMiB);
    std::printf("ratio: headless game seconds / wall seconds = %.0f\n",
                static_cast<double>(forty.frames) / kFramesPerSecond / forty.wallSeconds);
    return 0;
}
