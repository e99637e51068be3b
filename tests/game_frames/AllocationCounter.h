#pragma once
// Counts calls of the global operator new of this test program while counting
// is on, so a test can tell how many allocations a stretch of frames made.
#include <cstddef>

namespace frames_test {

class AllocationCounter {
  public:
    static void start();
    // Allocations since start; counting stops.
    static std::size_t stop();
    static void count();
};

}  // namespace frames_test
