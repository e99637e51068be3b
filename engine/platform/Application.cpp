/*
 * Keeps the quit flag, the list of accepted addresses and the running opener processes in one
 * function-local state shared by the static methods. OpenURL first collects finished openers, then
 * validates the address, records it and emits a trace, and only then decides whether to start a
 * process. The child is not waited for, so its pid stays listed until a later OpenURL or reset
 * reaps it.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

struct AppState {
    bool quit = false;
    std::vector<std::string> opened;
    std::vector<pid_t> openers;  // children to reap
};

AppState& state() {
    static AppState s;
    return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only text is folded to lower case, so prefix must already be lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

void reapOpeners() {
    auto& pids = state().openers;
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        // WNOHANG returns 0 for an opener that is still running, which keeps its pid for the next
        // pass instead of blocking the frame.
        pid_t r = waitpid(pid, &status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so the pid is dropped rather than
        // retried forever.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

bool recordOnly() {
    if (Settings::getBool("app.headless", false)) return true;
    std::string opener = Settings::get("app.url_opener", "xdg-open");
    if (opener.empty() || opener == "none") return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(w && *w);
}

// The address goes to the opener as one argument, never through a shell.
bool spawnOpener(const std::string& url) {
    std::string opener = Settings::get("app.url_opener", "xdg-open");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty input, so it cannot read from the program's own stdin.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns the error number itself, which is why strerror takes rc and not errno.
    int rc = posix_spawnp(&pid, opener.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Debug::LogError("Application.OpenURL: cannot start " + opener + ": " + std::strerror(rc));
        return false;
    }
    state().openers.push_back(pid);
    return true;
}

}  // namespace

void Application::Quit() {
    if (state().quit) return;
    state().quit = true;
    Trace::emit("quit");
}

bool Application::quitRequested() {
    return state().quit;
}

bool Application::isOpenableUrl(std::string_view url) {
    std::size_t schemeLength = 0;
    if (startsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (startsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() > kMaxUrlLength || url.size() == schemeLength) return false;
    char first = url[schemeLength];
    if (first == '/' || first == '?' || first == '#') return false;  // no host
    for (char c : url) {
        // Unsigned, so UTF-8 bytes of 0x80 and above pass instead of comparing as negative.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // spaces and control characters
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    reapOpeners();
    if (!isOpenableUrl(url)) {
        Debug::LogError("Application.OpenURL: refused an address that is not http(s)");
        return false;
    }
    std::string address(url);
    // Recorded before launching, so the address stays listed even if the opener fails to start.
    state().opened.push_back(address);
    Trace::emit("url", {{"url", address}});
    if (recordOnly()) return true;
    return spawnOpener(address);
}

const std::vector<std::string>& Application::openedUrls() {
    return state().opened;
}

std::string Application::version() {
    return Device::appVersion();
}

void Application::reset() {
    reapOpeners();
    // The opener list is not cleared, as pids still running must be reaped later.
    state().quit = false;
    state().opened.clear();
    targetFrameRate = -1;
    isFocused = true;
    runInBackground = false;
}

}  // namespace engine
