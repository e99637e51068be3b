#pragma once
// Keeps a headless run's engine time from outrunning its web requests, and
// keeps it deterministic: a request that has just started gets up to
// kFirstWait of wall time to finish before the frame runs, so a healthy
// server answers on the same frame in every run; while it stays pending each
// later frame waits at most one frame's length, so a silent server still
// times out on the engine clock in about its own time.
namespace glowfix {

class NetworkPacer {
  public:
    static constexpr double kFirstWait = 2.0;

    // Before each frame.
    void beforeFrame();

  private:
    int framesPending_ = 0;
};

}  // namespace glowfix
