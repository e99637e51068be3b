/*
 * Checks the generated pictures that the erase canvases are played on, working on pixels and names
 * without a scene. Most checks read the shared set, flattened into one list by a helper whose
 * fixed order lets two sets be compared entry by entry. A texel counts as painted when its alpha
 * is not zero, while sameness is judged on whole pixel arrays. The tests treat the shared set as
 * read-only, so what one test does leaves its pictures unchanged for the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/gen/CanvasPictures.h"
#include "assets/gen/FaceLayout.h"

namespace {

using assets::CanvasPictures;
using assets::FaceLayout;

// The list points into p, so p must outlive it. The brow guides are not included and need their
// own comparison.
std::vector<const CanvasPictures::Picture*> all(const CanvasPictures& p) {
    std::vector<const CanvasPictures::Picture*> list;
    for (const auto& x : p.spots) list.push_back(&x);
    for (const auto& x : p.unwantedHair) list.push_back(&x);
    for (const auto& x : p.eyeBrow) list.push_back(&x);
    for (const auto& x : p.eyeBrowWild) list.push_back(&x);
    for (const auto& x : p.teeth) list.push_back(&x);
    return list;
}

int opaque(const engine::Texture2D& t) {
    int n = 0;
    for (const auto& c : t.GetPixels32()) n += c.a != 0;
    return n;
}

// Cuts uv down to a whole texel: on a side of 512, u = 0.5 reads column 256. A coordinate of 1
// would name the column after the last, so uv has to stay below 1.
bool opaqueAt(const engine::Texture2D& t, glm::vec2 uv) {
    const glm::vec2 size{t.width(), t.height()};
    return t.GetPixel32(static_cast<int>(uv.x * size.x), static_cast<int>(uv.y * size.y)).a != 0;
}

}  // namespace

TEST(CanvasPicturesTest, EachCanvasPictureIsAFullSizeSpriteWithAnIdenticalKeepCopy) {
    const CanvasPictures& p = CanvasPictures::shared();
    for (const CanvasPictures::Picture* pic : all(p)) {
        SCOPED_TRACE(pic->keep->name);
        const engine::Texture2D& erase = *pic->sprite->texture();
        EXPECT_EQ(erase.width(), CanvasPictures::kSize);
        EXPECT_EQ(erase.height(), CanvasPictures::kSize);
        EXPECT_EQ(pic->sprite->rect().width, CanvasPictures::kSize);
        EXPECT_NE(pic->sprite->texture(), pic->keep) << "erasing must not reach the keep copy";
        EXPECT_EQ(erase.GetPixels32(), pic->keep->GetPixels32());
        // A floor on the painted texels, so that an empty or nearly empty picture cannot pass the
        // equality check above unnoticed.
        EXPECT_GT(opaque(*pic->keep), 1500);
        // The eye openings and the body's skin patch are never painted.
        for (FaceLayout::Side side : FaceLayout::kSides)
            EXPECT_FALSE(opaqueAt(*pic->keep, {FaceLayout::eyeU(side), FaceLayout::kEyeV}));
        EXPECT_FALSE(opaqueAt(*pic->keep, FaceLayout::kPlainSkinUV));
    }
}

TEST(CanvasPicturesTest, BushyBrowsHoldTheNeatBrowAndMuchHairAroundIt) {
    const CanvasPictures& p = CanvasPictures::shared();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& neat = p.eyeBrow[static_cast<std::size_t>(i)].keep->GetPixels32();
        const auto& wild = p.eyeBrowWild[static_cast<std::size_t>(i)].keep->GetPixels32();
        int inside = 0, outside = 0, missing = 0;
        for (std::size_t k = 0; k < neat.size(); ++k) {
            if (neat[k].a != 0) {
                ++inside;
                // Counts neat-brow texels that the bushy picture lacks. Even one would leave a gap
                // in the brow that remains after perfect shaving, so the count must be zero.
                missing += wild[k].a == 0;
            } else {
                outside += wild[k].a != 0;
            }
        }
        EXPECT_EQ(missing, 0);
        EXPECT_GT(outside, inside) << "there is hair to shave outside the target";
        // Left pictures (0, 1) on the customer's left (u > 0.5), right ones (2, 3) opposite.
        const glm::vec2 mid = CanvasPictures::browLine(
            i < 2 ? FaceLayout::Side::Left : FaceLayout::Side::Right, i % 2, 0.5f);
        EXPECT_TRUE(opaqueAt(*p.eyeBrow[static_cast<std::size_t>(i)].keep, mid));
        EXPECT_EQ(mid.x > 0.5f, i < 2);
    }
    // The two shapes differ, and so do their guides.
    EXPECT_NE(p.eyeBrow[0].keep->GetPixels32(), p.eyeBrow[1].keep->GetPixels32());
    EXPECT_NE(p.browGuides[0]->texture()->GetPixels32(), p.browGuides[1]->texture()->GetPixels32());
}

TEST(CanvasPicturesTest, PicturesAreTheSameEveryTimeAndDistinctByVariant) {
    // Two separate drawings of one variant must match pixel for pixel, so drawing may not depend
    // on what was drawn before.
    const auto a = CanvasPictures::drawSpots(1);
    const auto b = CanvasPictures::drawSpots(1);
    EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
    EXPECT_NE(a->GetPixels32(), CanvasPictures::drawSpots(0)->GetPixels32());
    EXPECT_NE(CanvasPictures::drawUnwantedHair(0)->GetPixels32(),
              CanvasPictures::drawUnwantedHair(1)->GetPixels32());
    // Stains lie on the teeth band only.
    const auto stain = CanvasPictures::drawTeeth(1);
    // Samples every fourth texel in both directions, one in sixteen, to keep the scan short.
    for (int y = 0; y < stain->height(); y += 4)
        for (int x = 0; x < stain->width(); x += 4) {
            if (stain->GetPixel32(x, y).a == 0) continue;
            // The added half takes the texel's centre, so the row is compared with the band's
            // limits in the same 0 to 1 scale.
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(stain->height());
            ASSERT_GE(v, FaceLayout::kBandBottomV);
            ASSERT_LE(v, FaceLayout::kBandTopV);
        }
}

namespace {

// The shared set made a piece at a time (as the loading scene makes it) is the
// set made at once, name for name and pixel for pixel.
TEST(CanvasPicturesTest, SharedSetMadePieceByPieceIsTheSetMadeAtOnce) {
    int pieces = 0;
    while (CanvasPictures::prepareShared()) ++pieces;
    // An upper bound only, so the test also passes when earlier tests have used the shared set and
    // fewer pieces remain to be made.
    EXPECT_LE(pieces, 17);
    EXPECT_FALSE(CanvasPictures::prepareShared());
    const CanvasPictures& shared = CanvasPictures::shared();
    const auto whole = CanvasPictures::make();
    const auto a = all(shared), b = all(*whole);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->sprite->name, b[i]->sprite->name);
        EXPECT_EQ(a[i]->keep->name, b[i]->keep->name);
        // Compared inside EXPECT_TRUE, so a failure names the picture and does not print pixel
        // values.
        EXPECT_TRUE(a[i]->keep->GetPixels32() == b[i]->keep->GetPixels32()) << b[i]->keep->name;
    }
    // The guides are outside the flattened list, so they are compared here on their own.
    for (std::size_t i = 0; i < shared.browGuides.size(); ++i) {
        EXPECT_EQ(shared.browGuides[i]->name, whole->browGuides[i]->name);
        EXPECT_TRUE(shared.browGuides[i]->texture()->GetPixels32() ==
                    whole->browGuides[i]->texture()->GetPixels32());
    }
}

}  // namespace
