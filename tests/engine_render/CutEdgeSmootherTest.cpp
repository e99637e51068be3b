// A layer's cuts (texels the erase brush cleared) are drawn from a copy whose
// edges near the cuts are smooth; the layer itself, and everything far from a
// cut, stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/SmoothedOverlay.h"

using namespace engine;

namespace {

constexpr int kSize = 96;
constexpr Color32 kBrow{70, 45, 30, 255};
constexpr Color32 kCut{0, 0, 0, 0};

Texture2DPtr solidLayer() {
    auto t = std::make_shared<Texture2D>(kSize, kSize, kBrow);
    t->markDirty({0, 0, kSize, kSize});
    t->Apply();
    return t;
}

// Clears the rectangle, as a brush stamp does, and publishes it.
void cut(Texture2D& t, PixelRect r) {
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            t.pixels()[static_cast<std::size_t>(y * kSize + x)] = kCut;
    t.markDirty(r);
    t.Apply();
}

// Three square steps, 16 texels each, down and to the right.
void cutStaircase(Texture2D& t) {
    for (int k = 0; k < 3; ++k) cut(t, {0, 24 + 16 * k, 40 + 16 * k, 16});
}

int alphaAt(const Texture2D& t, int x, int y) {
    return t.GetPixel32(x, y).a;
}

TEST(CutEdgeSmootherTest, ALayerWithoutCutsIsDrawnAsItIs) {
    const Texture2DPtr layer = std::make_shared<Texture2D>(kSize, kSize, Color32{1, 1, 1, 0});
    SmoothedOverlay slot;
    EXPECT_EQ(CutEdgeSmoother::shown(layer, slot), layer);
    EXPECT_EQ(slot.copy, nullptr);
}

TEST(CutEdgeSmootherTest, AStaircaseIsDrawnRoundedWhileTheLayerKeepsItsCuts) {
    const Texture2DPtr layer = solidLayer();
    SmoothedOverlay slot;
    ASSERT_EQ(CutEdgeSmoother::shown(layer, slot), layer);
    cutStaircase(*layer);
    const std::vector<Color32> erased = layer->GetPixels32();
    const Texture2DPtr drawn = CutEdgeSmoother::shown(layer, slot);
    ASSERT_NE(drawn, layer);
    EXPECT_EQ(layer->GetPixels32(), erased) << "what was erased stays erased";
    // The step's outer corner loses picture, its inner corner gains some.
    EXPECT_LT(alphaAt(*drawn, 40, 24 + 16), 128) << "outer corner of the first step";
    EXPECT_GT(alphaAt(*drawn, 40 + 15, 24 + 16), 0) << "inner corner, inside the cut";
    // Across the side of a step no neighbour jumps the whole way.
    int steepest = 0;
    for (int x = 44; x < 70; ++x)
        steepest =
            std::max(steepest, std::abs(alphaAt(*drawn, x + 1, 50) - alphaAt(*drawn, x, 50)));
    EXPECT_LT(steepest, 160);
    // Far from any cut every texel is the layer's own.
    for (int y = 0; y < 24 - CutEdgeSmoother::kRadius; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(drawn->GetPixel32(x, y), kBrow) << x << "," << y;
}

TEST(CutEdgeSmootherTest, ALaterCutUpdatesTheCopyAsAFreshSmoothingWould) {
    const Texture2DPtr layer = solidLayer();
    SmoothedOverlay slot;
    cutStaircase(*layer);
    const Texture2DPtr drawn = CutEdgeSmoother::shown(layer, slot);
    cut(*layer, {60, 4, 12, 12});
    ASSERT_EQ(CutEdgeSmoother::shown(layer, slot), drawn) << "the same copy, brought up to date";
    Texture2D fresh(kSize, kSize);
    CutEdgeSmoother::smooth(*layer, fresh, {0, 0, kSize, kSize});
    EXPECT_EQ(drawn->GetPixels32(), fresh.GetPixels32());
}

// A copy made at a layer's first cuts equals a smoothing of the whole layer,
// whether the cuts came with the picture or were made after it was first shown.
TEST(CutEdgeSmootherTest, TheFirstCopyEqualsAWholeSmoothing) {
    for (const bool cutBeforeFirstShow : {true, false}) {
        SCOPED_TRACE(cutBeforeFirstShow ? "cut before first shown" : "cut after first shown");
        const Texture2DPtr layer = solidLayer();
        for (int i = 0; i < kSize * kSize; ++i)
            layer->pixels()[static_cast<std::size_t>(i)] = {
                static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i / kSize), 90, 255};
        layer->markDirty({0, 0, kSize, kSize});
        layer->Apply();
        SmoothedOverlay slot;
        if (!cutBeforeFirstShow) {
            ASSERT_EQ(CutEdgeSmoother::shown(layer, slot), layer);
        }
        cut(*layer, {30, 40, 21, 21});
        cut(*layer, {70, 10, 21, 8});
        const Texture2DPtr drawn = CutEdgeSmoother::shown(layer, slot);
        ASSERT_NE(drawn, layer);
        Texture2D whole(kSize, kSize);
        CutEdgeSmoother::smooth(*layer, whole, {0, 0, kSize, kSize});
        EXPECT_EQ(drawn->GetPixels32(), whole.GetPixels32());
    }
}

}  // namespace
