// A layer's cuts (texels the erase brush cleared) are drawn from a copy whose
// edges near the cuts are smooth; the layer itself, and everything far from a
// cut, stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/RasterMaterial.h"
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

MaterialPtr smoothingMaterial(const Texture2DPtr& layer) {
    MaterialPtr m = Material::Create("skin");
    m->SetTexture(RasterMaterial::overlayProperty(0), layer);
    m->SetFloat(CutEdgeSmoother::kProperty, 1.0f);
    return m;
}

// A canvas is parked after its play and shown again by the next scenes' new
// materials: they draw the copy already made, without unpacking the canvas.
TEST(CutEdgeSmootherTest, ANewMaterialShowingALayerDrawsTheCopyAlreadyMade) {
    const Texture2DPtr layer = solidLayer();
    cutStaircase(*layer);
    const Texture2DPtr drawn = CutEdgeSmoother::shownOverlay(*smoothingMaterial(layer), 0);
    ASSERT_NE(drawn, layer);
    const std::vector<Color32> smoothed = drawn->GetPixels32();
    layer->pack();
    EXPECT_EQ(CutEdgeSmoother::shownOverlay(*smoothingMaterial(layer), 0), drawn);
    EXPECT_TRUE(layer->packed()) << "the parked canvas was not read again";
    EXPECT_EQ(drawn->GetPixels32(), smoothed);
    const Texture2D copy(*layer);  // a copy of a picture is a picture of its own
    EXPECT_EQ(copy.drawCache.cutEdges, nullptr);
}

// A layer handed another picture's packed pixels whole is looked through for
// cuts in its runs: without cuts it is drawn as it is and stays packed.
TEST(CutEdgeSmootherTest, ALayerHandedParkedPixelsIsReadWithoutUnpacking) {
    const Texture2DPtr layer = solidLayer();
    const MaterialPtr material = smoothingMaterial(layer);
    ASSERT_EQ(CutEdgeSmoother::shownOverlay(*material, 0), layer);
    Texture2D kept(kSize, kSize, Color32{20, 30, 40, 255});
    ASSERT_TRUE(layer->SharePixels(kept));
    layer->Apply();
    ASSERT_TRUE(layer->packed());
    EXPECT_EQ(CutEdgeSmoother::shownOverlay(*material, 0), layer);
    EXPECT_TRUE(layer->packed());

    Texture2D erased(kSize, kSize, kBrow);
    cut(erased, {30, 40, 21, 21});
    erased.pack();
    ASSERT_TRUE(layer->SharePixels(erased));
    layer->Apply();
    const Texture2DPtr drawn = CutEdgeSmoother::shownOverlay(*material, 0);
    ASSERT_NE(drawn, layer) << "the cuts it was handed are found";
    Texture2D whole(kSize, kSize);
    CutEdgeSmoother::smooth(*layer, whole, {0, 0, kSize, kSize});
    EXPECT_EQ(drawn->GetPixels32(), whole.GetPixels32());
}

}  // namespace
