/*
 * Starts queued programs as child processes and refills free places as they end. runAll hands each
 * job to start, files the child's pid against its Job, and lets waitpid say which one finished, so
 * exit codes land in the caller's vector whatever order the children end in.
 */
#include "apps/glowfix/ChildProcesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>

extern char** environ;

namespace glowfix {

std::string ChildProcesses::self() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

int ChildProcesses::start(const Job& job) {
    std::vector<std::string> args = job.arguments;
    // These pointers reach into args, so args must not change before the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&files, 1, job.outputFile.c_str(), flags, 0644);
    posix_spawn_file_actions_addopen(&files, 2, job.errorFile.c_str(), flags, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

void ChildProcesses::runAll(std::vector<Job>& jobs, int atOnce,
                            const std::function<void(int done)>& progress) {
    // Holds pointers into jobs, so the vector must not be resized until runAll returns.
    std::map<int, Job*> running;
    std::size_t next = 0;
    int done = 0;
    while (next < jobs.size() || !running.empty()) {
        // An atOnce of 0 or less counts as 1; otherwise nothing would start and the outer loop
        // would never end.
        while (static_cast<int>(running.size()) < std::max(1, atOnce) && next < jobs.size()) {
            Job& job = jobs[next++];
            // A job that cannot start keeps exitCode -1 and takes up no place, but still counts as
            // done.
            if (const int pid = start(job); pid > 0)
                running[pid] = &job;
            else if (progress)
                progress(++done);
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        // A child that returns 3 gets 3; one killed by signal 9 gets 137.
        it->second->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        running.erase(it);
        if (progress) progress(++done);
    }
}

}  // namespace glowfix
