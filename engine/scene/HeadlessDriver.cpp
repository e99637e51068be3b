/*
 * Steps the World with the constant kStep until the frame cap is reached or shouldStop returns
 * true after a frame.
 */
#include "engine/scene/HeadlessDriver.h"

namespace engine {

long HeadlessDriver::run(long maxFrames) {
    long frames = 0;
    while (maxFrames < 0 || frames < maxFrames) {
        if (beforeFrame) beforeFrame();
        world_.step(kStep);
        if (afterFrame) afterFrame();
        ++frames;
        if (shouldStop && shouldStop()) break;
    }
    return frames;
}

}  // namespace engine
