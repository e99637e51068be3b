// The pool hands back storage given to it, keeps as many spares of a size as
// its largest burst of takes, and the texture cache takes a gone picture's
// storage for a new one of its size.
#include <GLES3/gl3.h>

#include <vector>

#include "GlFixture.h"

namespace engine::gltest {
namespace {

Color32 pixelOf(unsigned texture) {
    return readLevel(texture, 0, 1, 1)[0];
}

TEST_F(GlFixture, APoolHandsBackWhatItWasGivenForItsSizeOnly) {
    GlTexturePool pool;
    const unsigned first = pool.take(40, 24);
    EXPECT_EQ(pool.made(), 1u);
    pool.give(first, 40, 24);
    const unsigned other = pool.take(24, 40);
    EXPECT_NE(other, first) << "another size makes its own";
    EXPECT_EQ(pool.take(40, 24), first) << "the spare, not a new texture";
    EXPECT_EQ(pool.made(), 2u);
    GLint levels = 0;
    glBindTexture(GL_TEXTURE_2D, first);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    EXPECT_EQ(levels, GlMipChain::lastLevel(40, 24) + 1) << "every level the mip chain keeps";
    pool.give(first, 40, 24);
    pool.give(other, 24, 40);
}

TEST_F(GlFixture, APoolKeepsAsManySparesOfASizeAsItsLargestBurstTook) {
    GlTexturePool pool;
    std::vector<unsigned> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool.take(32, 48));
    for (int f = 0; f <= GlTexturePool::kBurstFrames; ++f) pool.endFrame();
    taken.push_back(pool.take(32, 48));  // a burst of one
    for (const unsigned t : taken) pool.give(t, 32, 48);
    EXPECT_EQ(pool.spares(32, 48), 3) << "the largest burst's worth kept, the rest deleted";
    for (int f = 0; f < 10; ++f) pool.endFrame();
    EXPECT_EQ(pool.spares(32, 48), 3);
    EXPECT_EQ(pool.made(), 4u) << "frames of play make none";
    pool.reserve(8, 8, 100);
    EXPECT_EQ(pool.spares(8, 8), GlTexturePool::kMaxSpares) << "made at once, as many as allowed";
    EXPECT_EQ(pool.made(), 4u + GlTexturePool::kMaxSpares);
}

TEST_F(GlFixture, AfterAQuietSpellABigSizeHasItsReadySparesMadeOneAFrame) {
    GlTexturePool pool;
    constexpr int kBig = 512, kSmallW = 32, kSmallH = 48;
    std::vector<unsigned> big, small;
    for (int i = 0; i < 3; ++i) {
        big.push_back(pool.take(kBig, kBig));
        small.push_back(pool.take(kSmallW, kSmallH));
    }
    for (int f = 0; f < GlTexturePool::kQuietFrames; ++f) pool.endFrame();
    EXPECT_EQ(pool.made(), 6u) << "none made before the spell is over";
    pool.endFrame();
    EXPECT_EQ(pool.spares(kBig, kBig), 1) << "one a frame";
    for (int f = 0; f < 10; ++f) pool.endFrame();
    EXPECT_EQ(pool.spares(kBig, kBig), GlTexturePool::kReadySpares);
    EXPECT_EQ(pool.spares(kSmallW, kSmallH), 0) << "small ones are made when asked for";
    const std::uint64_t made = pool.made();
    big.push_back(pool.take(kBig, kBig));
    EXPECT_EQ(pool.made(), made) << "the take finds a spare";
    for (const unsigned t : big) pool.give(t, kBig, kBig);
    for (const unsigned t : small) pool.give(t, kSmallW, kSmallH);
}

TEST_F(GlFixture, ANewPictureTakesTheStorageOfAGoneOneOfItsSizeWithItsOwnPixels) {
    GlTextureCache& cache = GlRenderer::shared()->textures();
    auto gone = std::make_unique<Texture2D>(48, 40, Color32{10, 20, 30, 255});
    gone->Apply();
    const unsigned name = cache.bind(*gone);
    cache.forget(*gone);
    gone.reset();
    const std::uint64_t made = cache.pool().made();
    Texture2D next(48, 40, Color32{200, 100, 50, 255});
    next.Apply();
    EXPECT_EQ(cache.bind(next), name);
    EXPECT_EQ(cache.pool().made(), made);
    const Color32 shown = pixelOf(name);
    EXPECT_EQ(shown.r, 200);
    EXPECT_EQ(shown.g, 100);
    EXPECT_EQ(shown.b, 50);
    cache.forget(next);
}

// With no spare of its size, a new picture takes the storage of a copy drawn
// neither this frame nor the last (a gone scene's picture); one drawn last
// frame keeps its own, and a taken-over picture drawn again is sent again.
TEST_F(GlFixture, WithNoSpareANewPictureTakesTheStorageOfACopyNotDrawnLately) {
    for (const int idleFrames : {1, 2}) {
        SCOPED_TRACE(idleFrames);
        GlTextureCache cache;
        Texture2D old(48, 40, Color32{10, 20, 30, 255});
        old.Apply();
        const unsigned name = cache.bind(old);
        for (int f = 0; f < idleFrames; ++f) cache.endFrame();
        Texture2D next(48, 40, Color32{200, 100, 50, 255});
        next.Apply();
        const unsigned got = cache.bind(next);
        EXPECT_EQ(pixelOf(got).r, 200);
        if (idleFrames < 2) {
            EXPECT_NE(got, name);
            EXPECT_EQ(cache.pool().made(), 2u);
            continue;
        }
        EXPECT_EQ(got, name);
        EXPECT_EQ(cache.pool().made(), 1u);
        EXPECT_EQ(cache.size(), 1);
        EXPECT_EQ(pixelOf(cache.bind(old)).r, 10);
    }
}

// A parked picture goes up from its runs, band by band, and stays packed.
TEST_F(GlFixture, AParkedPictureIsSentAsItsPixelsAndStaysPacked) {
    constexpr int kW = 1024, kH = 150;  // more rows than one band holds
    Texture2D parked(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            parked.pixels()[static_cast<std::size_t>(y * kW + x)] = {
                static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y), 7, 255};
    parked.markDirty({0, 0, kW, kH});
    parked.Apply();
    parked.pack();
    GlTextureCache cache;
    const unsigned name = cache.bind(parked);
    EXPECT_TRUE(parked.packed());
    EXPECT_EQ(readLevel(name, 0, kW, kH), parked.GetPixels32());
    cache.forget(parked);
}

}  // namespace
}  // namespace engine::gltest
