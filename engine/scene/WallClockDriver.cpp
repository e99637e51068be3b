/*
 * Paces World::step by the steady clock: it waits until a frame is due, measures the time since
 * the last one, steps, then checks the stop conditions.
 */
#include "engine/scene/WallClockDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

long WallClockDriver::run(long maxFrames, double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    long frames = 0;
    // A negative maxFrames means no limit; 0 runs no frame.
    while (maxFrames < 0 || frames < maxFrames) {
        const int fps = targetFrameRate ? targetFrameRate() : 60;
        if (fps > 0) {
            // One period after the last frame began, 20 ms at 50 fps; if already past, the sleep
            // returns at once.
            auto due = last + std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(due);
        }
        auto now = Clock::now();
        // A long stall (debugger, window drag) must not become one giant step.
        float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        if (beforeFrame) beforeFrame();
        world_.step(dt);
        if (afterFrame) afterFrame();
        ++frames;
        if (shouldStop && shouldStop()) break;
        if (maxSeconds > 0 && std::chrono::duration<double>(now - start).count() >= maxSeconds)
            break;
    }
    return frames;
}

}  // namespace engine
