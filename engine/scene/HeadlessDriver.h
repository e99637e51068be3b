#pragma once
// Runs the World on a fixed 1/60 s step, as fast as the machine allows, so a
// run with the same inputs and seed gives the same trace. A hook lets a
// pending network request progress in wall time before each frame, so engine
// time never outruns a healthy server.
#include <functional>

#include "engine/scene/World.h"

namespace engine {

class HeadlessDriver {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit HeadlessDriver(World& world) : world_(world) {}

    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    // Checked after every frame; true ends the run.
    std::function<bool()> shouldStop;

    // Runs up to maxFrames frames (negative: until shouldStop); returns frames run.
    long run(long maxFrames);

  private:
    World& world_;
};

}  // namespace engine
