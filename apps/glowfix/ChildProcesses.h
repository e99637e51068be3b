#pragma once
// Runs copies of programs side by side, a few at a time, each with its output
// and errors going to files, and tells how each ended.
#include <functional>
#include <string>
#include <vector>

namespace glowfix {

class ChildProcesses {
  public:
    struct Job {
        std::vector<std::string> arguments;  // the program first
        std::string outputFile;
        std::string errorFile;
        int exitCode = -1;  // 128 + signal when killed; -1 when it could not start
    };

    // Runs every job, at most `atOnce` together; `progress` is told after each ends.
    static void runAll(std::vector<Job>& jobs, int atOnce,
                       const std::function<void(int done)>& progress = {});
    // This program's own file.
    [[nodiscard]] static std::string self();

  private:
    [[nodiscard]] static int start(const Job& job);
};

}  // namespace glowfix
