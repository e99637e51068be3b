// A steady play frame allocates nothing: with the spots play open and the
// laser scrubbing across the cheek (the brush erasing, the painter casting its
// ray, trigger contacts, the UI asked where the finger is), once the stroke is
// under way no frame calls operator new.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "tests/game_frames/AllocationCounter.h"
#include "tests/game_plays/PlayFixture.h"

namespace frames_test {
namespace {

class SteadyFrameTest : public play_test::PlayFixture {
  protected:
    // Allocations of each of `frames` frames.
    std::vector<std::size_t> countFrames(int frames) {
        std::vector<std::size_t> counts;
        counts.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            AllocationCounter::start();
            step();
            counts.push_back(AllocationCounter::stop());
        }
        return counts;
    }
    // Back and forth over the left cheek, the finger held down all along.
    void queueScrub(int strokes) {
        input->press({320.0f, 800.0f});
        input->dragTo({320.0f, 370.0f}, 8);
        for (int i = 0; i < strokes; ++i)
            input->dragTo(
                {i % 2 == 0 ? 180.0f : 460.0f, 330.0f + 4.0f * static_cast<float>(i % 10)}, 6);
    }
};

TEST_F(SteadyFrameTest, AScrubbingFrameOfTheSpotsPlayAllocatesNothing) {
    bootMain();
    startDay({{3, {{0, 0}}}}, 0);
    openSpots();
    constexpr int kWarmUp = 120, kMeasured = 120;
    queueScrub((kWarmUp + kMeasured) / 6 + 4);  // queued first: the script's own storage
    const int before = spots().opaquePixelCount();
    step(kWarmUp);
    const std::vector<std::size_t> counts = countFrames(kMeasured);
    ASSERT_LT(spots().opaquePixelCount(), before) << "the brush erased: the frames did work";
    ASSERT_FALSE(input->idle()) << "the finger was still down when counting ended";
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], 0u) << "frame " << kWarmUp + static_cast<int>(i) << " of the stroke";
}

}  // namespace
}  // namespace frames_test
