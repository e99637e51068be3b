// The player-population report at the size a designer runs it: 100 players
// through 40 days, against the quarter of an hour it may take. Smaller sizes for
// a quick look: GLOWFIX_REPORT_PLAYERS and GLOWFIX_REPORT_DAYS.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Unset, non-numeric, zero and negative values all give the fallback, since atoi returns 0 for
// text that does not start with a number; "12x" reads as 12.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const int players = fromEnvironment("GLOWFIX_REPORT_PLAYERS", 100);
    const int days = fromEnvironment("GLOWFIX_REPORT_DAYS", 40);
    // The process id in the name keeps benches running at the same time out of each other's
    // folders.
    const fs::path dir =
        fs::temp_directory_path() / ("glowfix_report_bench_" + std::to_string(::getpid()));
    std::vector<std::string> args = {
        GLOWFIX_EXE,          "report", "--players", std::to_string(players), "--days",
        std::to_string(days), "--out",  dir.string()};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay unchanged until posix_spawn
    // has returned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // The order matters: waitpid needs a spawned child, and status means something only once
    // waitpid has returned it. A child ended by a signal fails WIFEXITED and counts as a failed
    // run.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "report run failed\n");
        return 1;
    }
    // Read before the folder is removed, so the deletion is not part of the time.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(dir);
    std::printf("players: %d, days: %d, seconds: %.1f\n", players, days, seconds);
    std::printf("ratio: report seconds per player-day = %.4f\n",
                seconds / (static_cast<double>(players) * days));
    // Scales the cost of one player-day to 4000 of them (100 x 40) and divides by 900 seconds. 10
    // players through 10 days in 9 s is 0.09 s each, so 360 s at full size and a ratio of 0.4.
    std::printf("ratio: 100x40 report time / 15-minute target = %.3f\n",
                seconds / (static_cast<double>(players) * days) * 4000.0 / 900.0);
    return 0;
}
