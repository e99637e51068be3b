// Mipmaps remade under a changed patch only must equal mipmaps made whole,
// and cost about the patch, not the texture.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GlFixture.h"

namespace engine::gltest {
namespace {

constexpr int kWidth = 128, kHeight = 64;

Color32 texel(int x, int y, int seed) {
    const int v = (x * 37 + y * 91 + seed * 53) % 251;
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>((x * 5 + seed) % 256),
            static_cast<std::uint8_t>((y * 7) % 256), static_cast<std::uint8_t>(255 - v / 2)};
}

void paint(Texture2D& t, PixelRect r, int seed) {
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) t.SetPixel32(x, y, texel(x, y, seed));
    t.Apply();
}

std::vector<Color32> level(unsigned texture, int level) {
    return readLevel(texture, level, std::max(1, kWidth >> level), std::max(1, kHeight >> level));
}

// The reference: `t` with its levels made whole by glGenerateMipmap.
unsigned madeByTheDriver(const Texture2D& t) {
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.GetPixels32().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    GlMipChain::lastLevel(t.width(), t.height()));
    glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

int largestDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max({largest, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                            std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    return largest;
}

TEST_F(GlFixture, MipmapsRemadeUnderAPatchEqualMipmapsMadeWhole) {
    GlTextureCache& cache = GlRenderer::shared()->textures();
    const PixelRect all{0, 0, kWidth, kHeight}, patch{37, 11, 23, 19};
    Texture2D edited(kWidth, kHeight);
    paint(edited, all, 1);
    const unsigned editedName = cache.prepare(edited, true);
    paint(edited, patch, 2);
    const std::uint64_t before = cache.mips().texelsWritten();
    cache.prepare(edited, true);
    const std::uint64_t written = cache.mips().texelsWritten() - before;

    Texture2D whole(kWidth, kHeight);
    paint(whole, all, 1);
    paint(whole, patch, 2);
    const unsigned wholeName = madeByTheDriver(whole);
    // Each level rounds to 8 bits from the one above, and the driver's filter may round
    // otherwise: two steps at most.
    for (int l = 1; l <= GlMipChain::lastLevel(kWidth, kHeight); ++l)
        EXPECT_LE(largestDifference(level(editedName, l), level(wholeName, l)), 2) << "level " << l;
    glDeleteTextures(1, &wholeName);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, static_cast<std::uint64_t>(kWidth * kHeight) / 8)
        << "the patch's shadow on each level, not the levels whole";
}

// A new texture's levels wait for its first filtered read, which makes them all.
TEST_F(GlFixture, ANewTexturesFirstFilteredReadMakesTheMipmapsTheDriverWould) {
    GlTextureCache& cache = GlRenderer::shared()->textures();
    Texture2D t(kWidth, kHeight);
    paint(t, {0, 0, kWidth, kHeight}, 7);
    const std::uint64_t before = cache.mips().texelsWritten();
    const unsigned name = cache.prepare(t, false);
    EXPECT_EQ(cache.mips().texelsWritten(), before) << "an unfiltered read makes no levels";
    cache.prepare(t, true);
    const unsigned reference = madeByTheDriver(t);
    for (int l = 1; l <= GlMipChain::lastLevel(kWidth, kHeight); ++l)
        EXPECT_LE(largestDifference(level(name, l), level(reference, l)), 2) << "level " << l;
    glDeleteTextures(1, &reference);
}

// Filtered reads stop at the level 16 texels across, which both ways of making levels keep.
TEST_F(GlFixture, MipmapsStopSixteenTexelsAcross) {
    const struct {
        int width, height, last;
    } cases[] = {{1024, 1024, 6}, {128, 64, 3}, {16, 16, 0}, {8, 4, 0}, {512, 32, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(GlMipChain::lastLevel(c.width, c.height), c.last) << c.width << " x " << c.height;
    GlTextureCache& cache = GlRenderer::shared()->textures();
    Texture2D t(kWidth, kHeight);
    paint(t, {0, 0, kWidth, kHeight}, 5);
    for (const PixelRect patch : {PixelRect{0, 0, kWidth, kHeight}, PixelRect{3, 5, 9, 7}}) {
        paint(t, patch, 6);
        glBindTexture(GL_TEXTURE_2D, cache.prepare(t, true));
        GLint last = -1;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &last);
        EXPECT_EQ(last, 3) << "after a patch of " << patch.width << " x " << patch.height;
    }
}

TEST_F(GlFixture, AnUnfilteredTextureKeepsItsMipmapsStaleUntilAFilteredReadNeedsThem) {
    GlTextureCache& cache = GlRenderer::shared()->textures();
    Texture2D t(kWidth, kHeight);
    paint(t, {0, 0, kWidth, kHeight}, 3);
    cache.prepare(t, false);
    const std::uint64_t before = cache.mips().texelsWritten();
    paint(t, {4, 4, 8, 8}, 4);
    cache.prepare(t, false);
    EXPECT_EQ(cache.mips().texelsWritten(), before) << "read texel for texel: no mipmaps";
    cache.prepare(t, true);
    EXPECT_GT(cache.mips().texelsWritten(), before) << "a filtered read remakes them";
}

// A brush's patch remakes at once only the levels a close view reads; the far ones
// wait until asked for (the first frame without a patch), then equal levels made whole.
// A change that is no patch remakes every level at once.
TEST_F(GlFixture, APatchRemakesTheNearLevelsAtOnceAndTheFarOnesWhenAsked) {
    constexpr int kSide = 256;
    const int last = GlMipChain::lastLevel(kSide, kSide);
    ASSERT_GT(last, GlMipChain::kNearLevels);
    GlTextureCache& cache = GlRenderer::shared()->textures();
    GlMipChain& mips = cache.mips();
    Texture2D t(kSide, kSide);
    paint(t, {0, 0, kSide, kSide}, 1);
    const unsigned name = cache.prepare(t, true);
    const auto levelOf = [&](unsigned texture, int l) {
        return readLevel(texture, l, kSide >> l, kSide >> l);
    };
    // The reference: a copy of the picture, its levels made whole by the chain itself.
    const auto expectLevelsAsMadeWhole = [&](int from, int to, const char* when) {
        const Texture2D copy(t);
        const unsigned reference = cache.prepare(copy, true);
        for (int l = from; l <= to; ++l)
            EXPECT_EQ(largestDifference(levelOf(name, l), levelOf(reference, l)), 0)
                << when << ", level " << l;
        cache.forget(copy);
    };
    const PixelRect patch{40, 64, 24, 24};
    paint(t, patch, 2);
    (void)cache.bind(t);  // level 0 only
    const PixelRect stale = mips.updateNear(name, kSide, kSide, patch);
    EXPECT_FALSE(stale.empty());
    expectLevelsAsMadeWhole(1, GlMipChain::kNearLevels, "after the patch");
    const Texture2D now(t);
    const unsigned whole = cache.prepare(now, true);
    const int far = GlMipChain::kNearLevels + 1;
    EXPECT_GT(largestDifference(levelOf(name, far), levelOf(whole, far)), 0)
        << "the far levels still show the picture before the patch";
    cache.forget(now);
    mips.updateFar(name, kSide, kSide, stale);
    expectLevelsAsMadeWhole(1, last, "once asked for");

    const PixelRect half{0, 0, kSide, kSide / 2};
    paint(t, half, 3);
    (void)cache.bind(t);
    EXPECT_TRUE(mips.updateNear(name, kSide, kSide, half).empty());
    expectLevelsAsMadeWhole(1, last, "after a change that is no patch");
}

}  // namespace
}  // namespace engine::gltest
