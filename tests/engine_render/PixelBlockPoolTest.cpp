// Big pixel blocks a picture lets go of wait for the next picture of their size,
// only where keeping is turned on and within its bytes.
#include <gtest/gtest.h>

#include "engine/render/PixelBlockPool.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kSide = 512;  // a block of kMinPixels or more

class PixelBlockPoolTest : public ::testing::Test {
  protected:
    void TearDown() override { PixelBlockPool::keepUpTo(0); }
};

// The block a parked picture gave back, if the next unpacked picture of its size takes it.
const Color32* unpackedBlock(int side) {
    Texture2D t(side, side, {1, 2, 3, 255});
    return t.pixels().data();
}

TEST_F(PixelBlockPoolTest, ABlockLetGoOfIsTakenByTheNextPictureOfItsSize) {
    struct Case {
        const char* what;
        std::size_t keep;
        int side;
        bool reused;
    };
    const Case cases[] = {
        {"kept", std::size_t{4} << 20, kSide, true},
        {"keeping off", 0, kSide, false},
        {"more than may wait", (std::size_t{1} << 20) - 1, kSide, false},
        {"too small to keep", std::size_t{4} << 20, 64, false},
    };
    for (const Case& c : cases) {
        PixelBlockPool::keepUpTo(c.keep);
        const Color32* first = unpackedBlock(c.side);
        EXPECT_EQ(PixelBlockPool::keptBytes() > 0, c.reused) << c.what;
        Texture2D next(c.side, c.side, {9, 9, 9, 255});
        std::vector<Color32>& pixels = next.pixels();
        if (c.reused) {
            EXPECT_EQ(pixels.data(), first) << c.what;
        }
        EXPECT_EQ(pixels.front(), (Color32{9, 9, 9, 255})) << c.what << ": its own pixels";
        EXPECT_EQ(pixels.back(), (Color32{9, 9, 9, 255})) << c.what;
        EXPECT_EQ(PixelBlockPool::keptBytes(), 0u) << c.what;
    }
}

TEST_F(PixelBlockPoolTest, ACopyTakesAKeptBlockAndHoldsTheCopiedPixels) {
    PixelBlockPool::keepUpTo(std::size_t{4} << 20);
    Texture2D original(kSide, kSide, {5, 6, 7, 255});
    original.SetPixel32(3, 4, {200, 0, 0, 255});
    const Color32* kept = unpackedBlock(kSide);
    Texture2D copy(original);
    copy.SetPixel32(0, 0, {1, 1, 1, 255});  // the copy's own block, made now
    EXPECT_EQ(copy.GetPixels32().data(), kept);
    EXPECT_EQ(copy.GetPixel32(3, 4), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(copy.GetPixel32(5, 5), (Color32{5, 6, 7, 255}));
    EXPECT_EQ(original.GetPixel32(0, 0), (Color32{5, 6, 7, 255}));
}

TEST_F(PixelBlockPoolTest, TurningKeepingDownGivesWhatNoLongerFitsBackToTheSystem) {
    PixelBlockPool::keepUpTo(std::size_t{4} << 20);
    (void)unpackedBlock(kSide);
    ASSERT_EQ(PixelBlockPool::keptBytes(), std::size_t{1} << 20);
    PixelBlockPool::keepUpTo(std::size_t{1} << 20);
    EXPECT_EQ(PixelBlockPool::keptBytes(), std::size_t{1} << 20);
    PixelBlockPool::keepUpTo(0);
    EXPECT_EQ(PixelBlockPool::keptBytes(), 0u);
}

}  // namespace
