#pragma once
// A function run once per frame, at the end of the frame, on the main thread:
// how the platform layer and the services poll their outside work (web
// transfers, delayed replies) and deliver results between frames. All hooks
// share one end-of-frame system, which is installed again in each new World.
#include <functional>

namespace engine {

class FrameHook {
  public:
    explicit FrameHook(std::function<void()> poll);
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;
    ~FrameHook();

    // Makes sure the current World (if any) runs the hooks; call when work starts.
    static void ensureInstalled();
    // Runs every hook once now (the end-of-frame system, or a driver without a World).
    static void runAll();

  private:
    int id_;
};

}  // namespace engine
