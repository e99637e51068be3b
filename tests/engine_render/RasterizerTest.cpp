// The triangle rasterizer on its own: shared edges drawn once, depth, culling,
// clipping, texture orientation, and the same picture with one thread or many.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/RasterThreads.h"
#include "engine/render/raster/SoftwareRasterizer.h"

namespace engine {
namespace {

RasterVertex at(float x, float y, float z = 0.0f, glm::vec4 color = glm::vec4(1.0f),
                glm::vec2 uv = {0, 0}) {
    return {{x, y, z, 1.0f}, uv, color};
}

class Raster : public ::testing::Test {
  protected:
    FrameBuffer fb{37, 23};  // odd sizes: no edge falls on a convenient boundary
    SoftwareRasterizer raster;
    void SetUp() override {
        fb.clear({0, 0, 0, 255});
        raster.begin(fb.surface(), {0, 0, fb.width(), fb.height()});
    }
};

TEST_F(Raster, TrianglesSharingEdgesCoverEveryPixelExactlyOnce) {
    // A fan of half-transparent triangles tiling the view: a pixel drawn twice
    // would come out brighter, one missed would stay black.
    RasterMaterial m;
    m.blend = BlendMode::Alpha;
    m.depthTest = false;
    const int id = raster.addMaterial(m);
    const glm::vec4 half(1.0f, 1.0f, 1.0f, 0.5f);
    const glm::vec2 c(0.13f, -0.21f);
    const glm::vec2 ring[] = {{-1, -1}, {0.3f, -1}, {1, -1}, {1, 0.4f},
                              {1, 1},   {-0.2f, 1}, {-1, 1}, {-1, 0}};
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 a = ring[i], b = ring[(i + 1) % 8];
        raster.drawTriangle(at(c.x, c.y, 0, half), at(b.x, b.y, 0, half), at(a.x, a.y, 0, half), id,
                            CullMode::Off);
    }
    raster.flush();
    for (const Color32& p : fb.pixels()) ASSERT_EQ(p.r, 128);
}

TEST_F(Raster, NearerSurfaceWinsWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        fb.clear({0, 0, 0, 255});
        raster.begin(fb.surface(), {0, 0, fb.width(), fb.height()});
        const int mid = raster.addMaterial({});
        auto tri = [&](float z, glm::vec4 col) {
            raster.drawTriangle(at(-1, -1, z, col), at(-1, 3, z, col), at(3, -1, z, col), mid,
                                CullMode::Off);
        };
        if (nearFirst) {
            tri(-0.5f, {0, 1, 0, 1});
            tri(0.5f, {1, 0, 0, 1});
        } else {
            tri(0.5f, {1, 0, 0, 1});
            tri(-0.5f, {0, 1, 0, 1});
        }
        raster.flush();
        EXPECT_EQ(fb.pixel(10, 10), (Color32{0, 255, 0, 255})) << "near first: " << nearFirst;
    }
}

TEST_F(Raster, BackFacesAreCulledOnRequest) {
    const int id = raster.addMaterial({});
    // Clockwise on screen (y up) faces the viewer.
    const RasterVertex a = at(-1, -1), b = at(-1, 1), c = at(1, -1);
    struct Case {
        bool clockwise;
        CullMode cull;
        bool drawn;
    } cases[] = {{true, CullMode::Back, true},
                 {false, CullMode::Back, false},
                 {true, CullMode::Front, false},
                 {false, CullMode::Front, true},
                 {false, CullMode::Off, true}};
    for (const Case& k : cases) {
        fb.clear({0, 0, 0, 255});
        if (k.clockwise)
            raster.drawTriangle(a, b, c, id, k.cull);
        else
            raster.drawTriangle(a, c, b, id, k.cull);
        raster.flush();
        EXPECT_EQ(fb.pixel(2, 2).r == 255, k.drawn)
            << "clockwise " << k.clockwise << " cull " << static_cast<int>(k.cull);
    }
}

TEST_F(Raster, TrianglesAreClippedToTheViewVolume) {
    const int id = raster.addMaterial({});
    // Far beyond the sides and crossing the near plane: only what lies inside is drawn.
    const glm::vec4 opaqueRed(1, 0, 0, 1);
    raster.drawTriangle({{-50, -50, -3, 1}, {}, opaqueRed}, {{-50, 50, 0.5f, 1}, {}, opaqueRed},
                        {{50, -50, 0.5f, 1}, {}, opaqueRed}, id, CullMode::Off);
    // Wholly behind the viewer: nothing.
    raster.drawTriangle({{0, 0, 0, -1}, {}, glm::vec4(0, 1, 0, 1)},
                        {{0, 1, 0, -1}, {}, glm::vec4(0, 1, 0, 1)},
                        {{1, 0, 0, -1}, {}, glm::vec4(0, 1, 0, 1)}, id, CullMode::Off);
    raster.flush();
    int red = 0, green = 0;
    for (const Color32& p : fb.pixels()) {
        red += p.r == 255;
        green += p.g == 255;
    }
    EXPECT_GT(red, 0);
    EXPECT_LT(red, fb.width() * fb.height());
    EXPECT_EQ(green, 0);
}

TEST_F(Raster, TextureRowZeroIsAtTheBottom) {
    // 2 x 2 texture: bottom row red, green; top row blue, white.
    Texture2D tex(2, 2);
    tex.SetPixel32(0, 0, {255, 0, 0, 255});
    tex.SetPixel32(1, 0, {0, 255, 0, 255});
    tex.SetPixel32(0, 1, {0, 0, 255, 255});
    tex.SetPixel32(1, 1, {255, 255, 255, 255});
    RasterMaterial m;
    m.main.texture = &tex;
    m.bilinear = false;
    const int id = raster.addMaterial(m);
    raster.drawTriangle(at(-1, -1, 0, glm::vec4(1), {0, 0}), at(-1, 1, 0, glm::vec4(1), {0, 1}),
                        at(1, 1, 0, glm::vec4(1), {1, 1}), id, CullMode::Off);
    raster.drawTriangle(at(-1, -1, 0, glm::vec4(1), {0, 0}), at(1, 1, 0, glm::vec4(1), {1, 1}),
                        at(1, -1, 0, glm::vec4(1), {1, 0}), id, CullMode::Off);
    raster.flush();
    EXPECT_EQ(fb.pixel(2, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(fb.pixel(34, 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(fb.pixel(2, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(fb.pixel(34, 20), (Color32{255, 255, 255, 255}));
}

// Many overlapping blended and depth-tested triangles, drawn by 1 and by 6 threads.
TEST(RasterThreadsTest, PictureDoesNotDependOnTheThreadCount) {
    auto draw = [](int threads) {
        RasterThreads pool(threads);
        FrameBuffer fb(301, 517);
        fb.clear({10, 20, 30, 255});
        SoftwareRasterizer raster;
        raster.setThreads(&pool);
        raster.begin(fb.surface(), {0, 0, fb.width(), fb.height()});
        RasterMaterial opaque, blended;
        blended.blend = BlendMode::Alpha;
        blended.depthWrite = false;
        const int ids[] = {raster.addMaterial(opaque), raster.addMaterial(blended)};
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-1.1f, 1.1f), unit(0.0f, 1.0f);
        for (int i = 0; i < 1500; ++i) {
            const glm::vec4 col(unit(rng), unit(rng), unit(rng), unit(rng));
            const float z = unit(rng) * 2 - 1;
            const glm::vec2 c(pos(rng), pos(rng));
            auto corner = [&] { return at(c.x + pos(rng) * 0.3f, c.y + pos(rng) * 0.3f, z, col); };
            const RasterVertex a = corner(), b = corner(), d = corner();
            raster.drawTriangle(a, b, d, ids[i % 2], CullMode::Off);
        }
        raster.flush();
        return fb.pixels();
    };
    EXPECT_EQ(draw(1), draw(6));
}

// Pictures are painted from scene code as well as drawn, so a job can be asked
// for from inside a piece or from a second thread while one runs: each piece of
// every job is still done exactly once, and nothing waits for ever.
TEST(RasterThreadsTest, AJobAskedForWhileOneRunsStillDoesEveryPieceOnce) {
    RasterThreads pool(4);
    constexpr int kOuter = 16, kInner = 8;
    std::vector<std::atomic<int>> done(kOuter * kInner);
    const auto nested = [&](int outer) {
        pool.run(kInner,
                 [&](int inner) { ++done[static_cast<std::size_t>(outer * kInner + inner)]; });
    };
    std::thread other([&] {
        for (int round = 0; round < 50; ++round) pool.run(kOuter, [](int) {});
    });
    pool.run(kOuter, nested);
    other.join();
    for (std::size_t i = 0; i < done.size(); ++i) EXPECT_EQ(done[i].load(), 1) << "piece " << i;
}

}  // namespace
}  // namespace engine
