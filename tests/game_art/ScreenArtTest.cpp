// The code-made screen art: shapes that read as what they are, buttons with
// rounded corners and a shadow, item pictures that tell tools and skins apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/gen/ItemPictures.h"
#include "assets/gen/PaintBands.h"
#include "assets/gen/PicturePainter.h"
#include "assets/gen/Sdf.h"
#include "assets/gen/UiPictures.h"
#include "assets/gen/VectorPainter.h"
#include "engine/render/raster/RasterThreads.h"

namespace {

using engine::Color32;
using engine::Texture2D;

Color32 at(const Texture2D& t, int x, int y) {
    return t.GetPixels32()[static_cast<std::size_t>(y * t.width() + x)];
}

int opaqueCount(const Texture2D& t) {
    int n = 0;
    for (const Color32& c : t.GetPixels32()) n += c.a > 128 ? 1 : 0;
    return n;
}

// A point of the picture by its position in 0..1 units, y up.
Color32 atUnit(const Texture2D& t, float u, float v) {
    return at(t, std::min(t.width() - 1, static_cast<int>(u * static_cast<float>(t.width()))),
              std::min(t.height() - 1, static_cast<int>(v * static_cast<float>(t.height()))));
}

TEST(ScreenArt, StarHasFivePointsAndHollowsBetweenThem) {
    const auto star = assets::UiPictures::star(true);
    // Up tip and the hollow beside it, both at the same distance from the centre.
    EXPECT_GT(atUnit(*star, 0.5f, 0.47f + 0.40f).a, 200);
    const float hollow = 3.14159265f * 0.5f + 3.14159265f / 5.0f;
    EXPECT_LT(atUnit(*star, 0.5f + std::cos(hollow) * 0.40f, 0.47f + std::sin(hollow) * 0.40f).a,
              40);
    for (int tip = 0; tip < 5; ++tip) {
        const float a = 3.14159265f * 0.5f + 2.0f * 3.14159265f * static_cast<float>(tip) / 5.0f;
        EXPECT_GT(atUnit(*star, 0.5f + std::cos(a) * 0.38f, 0.47f + std::sin(a) * 0.38f).a, 200)
            << "tip " << tip;
    }
}

TEST(ScreenArt, StarsOnAndOffDifferInColour) {
    const Color32 on = atUnit(*assets::UiPictures::star(true), 0.5f, 0.45f);
    const Color32 off = atUnit(*assets::UiPictures::star(false), 0.5f, 0.45f);
    EXPECT_GT(on.r - on.b, 150);             // gold
    EXPECT_LT(std::abs(off.r - off.b), 20);  // grey
}

TEST(ScreenArt, ButtonHasRoundCornersAndADarkerEdgeBelowItsFace) {
    const Color32 face{46, 204, 113, 255};
    const auto button = assets::UiPictures::button(260, 110, face);
    ASSERT_EQ(button->width(), 260);
    EXPECT_EQ(at(*button, 0, 0).a, 0);
    EXPECT_EQ(at(*button, 259, 109).a, 0);
    EXPECT_EQ(at(*button, 130, 55).a, 255);
    // The bottom rows are the shadow edge, darker than the face above them.
    const Color32 edge = at(*button, 130, 2);
    const Color32 middle = at(*button, 130, 55);
    EXPECT_LT(edge.g, middle.g * 0.8f);
    // Lit from above: the face's top is lighter than its bottom.
    EXPECT_GT(at(*button, 130, 95).g, at(*button, 130, 15).g);
}

// White captions read on every button colour the screens use, light ones
// included: no pixel of the face is too light for white text, while a
// colour that is dark enough already keeps its look.
TEST(ScreenArt, WhiteCaptionsKeepTheirContrastOnEveryButtonFace) {
    using assets::UiPictures;
    const Color32 white{255, 255, 255, 255};
    const Color32 faces[] = {{46, 204, 113, 255},  {160, 160, 160, 255}, {52, 152, 219, 255},
                             {243, 156, 18, 255},  {231, 76, 60, 255},   {255, 255, 255, 255},
                             {150, 230, 160, 255}, {30, 60, 120, 255}};
    for (const Color32& colour : faces) {
        const auto button = UiPictures::button(260, 110, colour);
        float lowest = 21.0f;
        for (const Color32& c : button->GetPixels32())
            if (c.a == 255) lowest = std::min(lowest, UiPictures::contrast(c, white));
        EXPECT_GE(lowest, UiPictures::kCaptionContrast)
            << "face " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
    const Color32 dark{30, 60, 120, 255};
    const Color32 kept = UiPictures::captionFace(dark);
    EXPECT_EQ(std::tie(kept.r, kept.g, kept.b), std::tie(dark.r, dark.g, dark.b));
    // Darkened, not turned grey: green stays the strongest channel.
    const Color32 green = UiPictures::captionFace({46, 204, 113, 255});
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 20);
    EXPECT_NEAR(UiPictures::contrast(white, {0, 0, 0, 255}), 21.0f, 0.01f);
}

TEST(ScreenArt, GearHasTeethAndAHole) {
    const auto gear = assets::UiPictures::gear();
    EXPECT_EQ(atUnit(*gear, 0.5f, 0.5f).a, 0) << "the axle hole";
    EXPECT_GT(atUnit(*gear, 0.5f, 0.5f + 0.38f).a, 200) << "a tooth straight up";
    const float between = 3.14159265f / 8.0f;  // half way between two teeth
    EXPECT_LT(atUnit(*gear, 0.5f + std::sin(between) * 0.38f, 0.5f + std::cos(between) * 0.38f).a,
              100);
}

// Every item picture is its own: ten tool shapes, three skin colourings.
TEST(ItemArt, ThirtyDistinctPicturesEachShowingATool) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int item = 0; item < 30; ++item) {
        const auto picture = assets::ItemPictures::picture(item);
        EXPECT_GT(opaqueCount(*picture), picture->width() * picture->height() / 12)
            << "item " << item;
        std::vector<std::uint8_t> bytes;
        for (const Color32& c : picture->GetPixels32())
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        EXPECT_TRUE(seen.insert(bytes).second) << "item " << item << " repeats another";
    }
}

struct SkinCase {
    int skin;
    Color32 body;
};

class ItemSkinColour : public ::testing::TestWithParam<SkinCase> {};

// The tool's body is painted in the skin's colour, the colour its model wears.
TEST_P(ItemSkinColour, ToolBodyCarriesTheSkinColour) {
    const SkinCase c = GetParam();
    EXPECT_EQ(assets::ItemPictures::skinColour(c.skin), c.body);
    for (int tool = 0; tool < 10; ++tool) {
        const auto picture = assets::ItemPictures::picture(tool + 10 * c.skin);
        int near = 0;
        for (const Color32& p : picture->GetPixels32())
            near += p.a == 255 && std::abs(p.r - c.body.r) < 40 && std::abs(p.g - c.body.g) < 40 &&
                            std::abs(p.b - c.body.b) < 40
                        ? 1
                        : 0;
        EXPECT_GT(near, 150) << "tool " << tool;
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, ItemSkinColour,
                         ::testing::Values(SkinCase{0, {242, 242, 248, 255}},
                                           SkinCase{1, {255, 196, 40, 255}},
                                           SkinCase{2, {255, 132, 186, 255}}),
                         [](const auto& testCase) {
                             return "Skin" + std::to_string(testCase.param.skin);
                         });

TEST(ItemArt, ToolIsOutlinedSoItReadsOnAnyBackground) {
    const auto picture = assets::ItemPictures::picture(0);
    int dark = 0;
    for (const Color32& p : picture->GetPixels32())
        dark += p.a == 255 && p.r < 80 && p.g < 80 && p.b < 90 ? 1 : 0;
    EXPECT_GT(dark, 200);
}

// Puts the drawing threads back to their number when a test ends.
class KeepThreadCount {
  public:
    KeepThreadCount() : before_(engine::RasterThreads::shared().threadCount()) {}
    KeepThreadCount(const KeepThreadCount&) = delete;
    KeepThreadCount& operator=(const KeepThreadCount&) = delete;
    ~KeepThreadCount() { engine::RasterThreads::shared().setThreadCount(before_); }

  private:
    int before_;
};

// Pictures big enough to be painted in bands, on this many drawing threads.
class BandedArt : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { engine::RasterThreads::shared().setThreadCount(GetParam()); }

  private:
    KeepThreadCount keep_;
};

// A disc shaded top to bottom over a box that starts and ends inside the
// picture, so the bands cover part of the rows and part of each row.
constexpr int kWide = 230, kTall = 170;
const glm::vec2 kLo{0.13f, 0.05f}, kHi{0.9f, 0.69f};
float discShape(glm::vec2 p) {
    return assets::Sdf::circle(p, {0.5f, 0.36f}, 0.3f);
}
Color32 discColour(glm::vec2 p) {
    return assets::UiPictures::mixed({20, 90, 200, 230}, {250, 200, 40, 160}, p.y * 1.4f);
}

// The same disc painted pixel by pixel, on this thread, in one pass.
std::vector<Color32> discInOnePass() {
    Texture2D t(kWide, kTall, {10, 20, 30, 120});
    assets::PicturePainter painter(t);
    const float ppu = static_cast<float>(kWide);
    for (int y = 0; y < kTall; ++y)
        for (int x = 0; x < kWide; ++x) {
            if (x < static_cast<int>(std::floor(kLo.x * ppu)) - 1 ||
                y < static_cast<int>(std::floor(kLo.y * ppu)) - 1 ||
                x > static_cast<int>(std::ceil(kHi.x * ppu)) ||
                y > static_cast<int>(std::ceil(kHi.y * ppu)))
                continue;
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / ppu,
                              (static_cast<float>(y) + 0.5f) / ppu};
            const float coverage = std::clamp(0.5f - discShape(p) * ppu, 0.0f, 1.0f);
            if (coverage > 0.0f) painter.blend(x, y, discColour(p), coverage);
        }
    return t.GetPixels32();
}

TEST_P(BandedArt, PaintingInBandsGivesThePictureOfOnePass) {
    ASSERT_GE(kWide * kTall, assets::PaintBands::kMinPixels) << "too small to be banded";
    Texture2D t(kWide, kTall, {10, 20, 30, 120});
    t.pack();  // parked, as a new picture starts: it must be unpacked before the bands write
    assets::VectorPainter painter(t, 1.0f);
    painter.shade(kLo, kHi, discShape, discColour);
    EXPECT_EQ(t.GetPixels32(), discInOnePass());
}

TEST(ScreenArt, PicturesAreTheSameOnOneThreadAndOnMany) {
    const KeepThreadCount keep;
    const std::vector<std::function<engine::Texture2DPtr()>> pictures{
        [] { return assets::UiPictures::logo(); },
        [] {
            return assets::UiPictures::button(300, 90, {46, 204, 113, 255});
        },
        [] { return assets::UiPictures::star(true, 128); },
        [] { return assets::UiPictures::gear(128); },
        [] { return assets::UiPictures::twinkle(128); }};
    engine::RasterThreads::shared().setThreadCount(1);
    std::vector<std::vector<Color32>> alone;
    for (const auto& paint : pictures) alone.push_back(paint()->GetPixels32());
    for (int threads : {2, 8}) {
        engine::RasterThreads::shared().setThreadCount(threads);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i]()->GetPixels32(), alone[i]) << "picture " << i << ", " << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreadCounts, BandedArt, ::testing::Values(1, 3, 8),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param) + "Threads";
                         });

}  // namespace
