/*
 * Fits the window into a wall-clock run by filling the driver's hooks: events come in before the
 * step, and the finished frame goes out after it. The caller's own hooks run inside these.
 */
#include "engine/platform/window/WindowDriver.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/WallClockDriver.h"

namespace engine {

int WindowDriver::frameRateTarget() {
    if (Application::targetFrameRate > 0) return Application::targetFrameRate;
    // Used when no explicit target is set: a vSyncCount of 2 gives 30.
    if (QualitySettings::vSyncCount > 0) return 60 / QualitySettings::vSyncCount;
    return 60;
}

long WindowDriver::run(long maxFrames, double maxSeconds) {
    if (useWindowInput) Input::setSource(window_.input());
    bool closed = false;
    WallClockDriver driver(world_);
    driver.targetFrameRate = [] { return frameRateTarget(); };
    driver.beforeFrame = [&] {
        // Only notes the close; shouldStop below reports it to the driver.
        if (!window_.pumpEvents()) closed = true;
        if (beforeFrame) beforeFrame();
    };
    driver.afterFrame = [&] {
        if (afterFrame) afterFrame();
        window_.present();
    };
    driver.shouldStop = [&] {
        return closed || Application::quitRequested() || (shouldStop && shouldStop());
    };
    return driver.run(maxFrames, maxSeconds);
}

}  // namespace engine
