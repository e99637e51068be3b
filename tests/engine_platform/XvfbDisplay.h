#pragma once
// A private X server for window tests: Xvfb on a free display number, ended
// with the test. With a screen folder set before start() the server keeps
// its screen in a file there (XWD, see XwdScreen), so a test can read what
// is on screen.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace engine::gfxtest {

class XvfbDisplay {
  public:
    static constexpr const char* kServer = "/usr/bin/Xvfb";

    [[nodiscard]] static bool installed() { return std::filesystem::exists(kServer); }

    // Starts the server; `display` is ":N" once it is ready.
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",  "-displayfd",   fd.c_str(),  "-screen",
                              "0",     "1024x1400x24", "-nolisten", "tcp",
                              nullptr, nullptr,        nullptr};
        if (!screenFolder.empty()) {
            argv[8] = "-fbdir";
            argv[9] = screenFolder.c_str();
        }
        const int rc =
            posix_spawn(&pid_, kServer, nullptr, nullptr, const_cast<char**>(argv), environ);
        close(fds[1]);
        if (rc != 0) {
            pid_ = -1;
            close(fds[0]);
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return false;
        display = ":" + number;
        return true;
    }

    ~XvfbDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    std::string display;
    std::string screenFolder;

  private:
    pid_t pid_ = -1;
};

}  // namespace engine::gfxtest
