#pragma once
// Runs the World in the window on the wall clock: each frame handles the
// window's events, steps the World, draws and shows the frame, aiming at the
// frame rate target (Application::targetFrameRate; -1 means 60 frames a
// second, or 60 / QualitySettings::vSyncCount). The run ends when the window
// is closed, the game quits or shouldStop says so.
#include <functional>

#include "engine/platform/window/SdlWindow.h"
#include "engine/scene/World.h"

namespace engine {

class WindowDriver {
  public:
    WindowDriver(World& world, SdlWindow& window) : world_(world), window_(window) {}

    std::function<void()> beforeFrame;  // after the events, before the step
    std::function<void()> afterFrame;   // after the step, before the frame is shown
    std::function<bool()> shouldStop;
    // The window's pointer drives Input (off: the program installed its own source).
    bool useWindowInput = true;

    // Runs up to maxFrames frames (negative: no limit) or maxSeconds (<= 0: no limit).
    long run(long maxFrames, double maxSeconds);

    [[nodiscard]] static int frameRateTarget();

  private:
    World& world_;
    SdlWindow& window_;
};

}  // namespace engine
