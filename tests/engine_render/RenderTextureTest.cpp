/*
 * Checks copying pixels from a render target into a texture, both through the active target and
 * from a target passed explicitly, including regions that reach outside the source.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(RenderTextureTest, ReadPixelsCopiesFromTheActiveTarget) {
    auto rt = RenderTexture::Create(4, 3);
    rt->Clear({10, 20, 30, 255});
    rt->texture()->SetPixel32(3, 2, {1, 2, 3, 4});
    Texture2D photo(4, 3);
    RenderTexture::setActive(rt);
    photo.ReadPixels({0, 0, 4, 3}, 0, 0);
    EXPECT_EQ(photo.GetPixel32(0, 0), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(photo.GetPixel32(3, 2), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(photo.Apply().width, 4);
    // Out-of-range parts are skipped; an empty target reads nothing.
    Texture2D small(2, 2, {9, 9, 9, 9});
    // Only columns 2-3 and rows 1-2 of the 5x5 region exist in the 4x3 target, so source pixel
    // (3,2) lands at (1,1).
    small.ReadPixels(*rt, {2, 1, 5, 5}, 0, 0);
    EXPECT_EQ(small.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));
    auto empty = RenderTexture::Create(0, 0);
    EXPECT_EQ(empty->texture()->width(), 0);
    small.ReadPixels(*empty, {0, 0, 2, 2}, 0, 0);
    // Still the colour from the previous read, since the empty target overwrote nothing.
    EXPECT_EQ(small.GetPixel32(0, 0), (Color32{10, 20, 30, 255}));
    rt.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);  // held weakly
}

}  // namespace
