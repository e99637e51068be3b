#pragma once
// Keeps a headless run's engine time from outrunning its web requests, and
// keeps it deterministic: requests that go only to the program's own package
// server on loopback are waited for before the frame runs (up to kOwnWait),
// so they finish on the same frame however slow the host. Another request
// that has just started gets up to kFirstWait of wall time to finish before
// the frame runs, so a healthy server answers on the same frame in every run;
// while it stays pending each later frame waits at most one frame's length, so
// a silent server still times out on the engine clock in about its own time.
#include <string>
#include <utility>

namespace glowfix {

class NetworkPacer {
  public:
    static constexpr double kFirstWait = 2.0;
    static constexpr double kOwnWait = 30.0;

    // The address prefix of the program's own server ("http://127.0.0.1:<port>/").
    void setOwnServer(std::string prefix) { ownServer_ = std::move(prefix); }
    // Before each frame.
    void beforeFrame();

  private:
    void waitForOwnServer();
    std::string ownServer_;
    int framesPending_ = 0;
};

}  // namespace glowfix
