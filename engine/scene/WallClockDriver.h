#pragma once
// Runs the World on the wall clock at a target frame rate (the window).
#include <functional>

#include "engine/scene/World.h"

namespace engine {

class WallClockDriver {
  public:
    explicit WallClockDriver(World& world) : world_(world) {}

    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    std::function<bool()> shouldStop;
    // Frames per second to aim for; 0 or less runs unthrottled.
    std::function<int()> targetFrameRate = [] { return 60; };

    long run(long maxFrames, double maxSeconds);

  private:
    World& world_;
};

}  // namespace engine
