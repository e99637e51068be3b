// What a picture's Apply calls changed, as a drawer that read it at some
// version asks for it later.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

struct ChangeCase {
    const char* what;
    std::vector<PixelRect> applied;  // one Apply each; an empty one publishes nothing
    int readAt;                      // versions back from the newest (versions differ by Apply)
    PixelRect expected;
};

TEST(Texture2DTest, ChangedSinceUnitesWhatTheLaterApplyCallsChanged) {
    constexpr int kSide = 64;
    const PixelRect whole{0, 0, kSide, kSide};
    const std::vector<ChangeCase> cases = {
        {"nothing since", {{1, 2, 3, 4}}, 0, {}},
        {"the last apply", {{1, 2, 3, 4}, {10, 10, 2, 2}}, 1, {10, 10, 2, 2}},
        {"two applies", {{1, 2, 3, 4}, {10, 10, 2, 2}}, 2, {1, 2, 11, 10}},
        {"empty applies keep the version", {{1, 2, 3, 4}, {}, {}}, 1, {1, 2, 3, 4}},
        {"clipped to the picture", {{60, 60, 10, 10}}, 1, {60, 60, 4, 4}},
        {"further back than kept", std::vector<PixelRect>(40, {5, 5, 1, 1}), 30, whole},
        {"as far back as kept", std::vector<PixelRect>(40, {5, 5, 1, 1}), 16, {5, 5, 1, 1}},
    };
    for (const ChangeCase& c : cases) {
        Texture2D t(kSide, kSide);
        std::vector<std::uint64_t> versions{t.version()};
        for (const PixelRect& r : c.applied) {
            t.markDirty(r);
            t.Apply();
            if (t.version() != versions.back()) versions.push_back(t.version());
        }
        const PixelRect got =
            t.changedSince(versions[versions.size() - 1 - static_cast<std::size_t>(c.readAt)]);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

TEST(Texture2DTest, ChangedSinceAFutureVersionIsTheWholePicture) {
    Texture2D t(8, 4);
    const PixelRect got = t.changedSince(t.version() + 3);
    EXPECT_EQ(got.width * got.height, 32);
}

// A copy is named as its picture (serial and version) while their pixels are the
// same; once both change, a version of one tells nothing about the other.
TEST(Texture2DTest, ACopyAndItsPictureShareANameUntilEitherChanges) {
    Texture2D picture(16, 16);
    picture.markDirty({0, 0, 16, 16});
    picture.Apply();
    Texture2D copy(picture);
    EXPECT_EQ(copy.serial(), picture.serial());
    EXPECT_EQ(copy.version(), picture.version());
    const std::uint64_t shared = picture.version();
    picture.markDirty({1, 1, 2, 2});
    picture.Apply();
    copy.markDirty({8, 8, 3, 3});
    copy.Apply();
    EXPECT_NE(copy.version(), picture.version());
    const PixelRect own = copy.changedSince(shared);
    EXPECT_EQ(std::tie(own.x, own.y, own.width, own.height), std::make_tuple(8, 8, 3, 3));
    const PixelRect other = copy.changedSince(picture.version());
    EXPECT_EQ(other.width * other.height, 256) << "the picture's version is not one the copy had";
}

// A copy shares its pixels until either side writes; writes never show through.
TEST(Texture2DTest, CopiesSharePixelsUntilOneIsWritten) {
    const Color32 skin{200, 150, 120, 255};
    using Write = void (*)(Texture2D&);
    const std::vector<std::pair<const char*, Write>> writes = {
        {"SetPixel32", [](Texture2D& t) { t.SetPixel32(1, 1, {}); }},
        {"pixels()", [](Texture2D& t) { t.pixels()[5] = {}; }},
        {"SetPixels32", [](Texture2D& t) { t.SetPixels32(std::vector<Color32>(16)); }},
    };
    for (const auto& [what, write] : writes) {
        auto original = std::make_shared<Texture2D>(4, 4, skin);
        Texture2D copy(*original);
        EXPECT_TRUE(copy.sharesPixelsWith(*original)) << what;
        write(copy);
        EXPECT_FALSE(copy.sharesPixelsWith(*original)) << what;
        for (const Color32& c : original->GetPixels32()) ASSERT_EQ(c, skin) << what;
        write(*original);  // the other side, now alone, writes in place
        EXPECT_FALSE(copy.sharesPixelsWith(*original)) << what;
    }
    Texture2D a(4, 4, skin), b(4, 4), other(2, 2);
    EXPECT_TRUE(b.SharePixels(a));
    EXPECT_EQ(b.GetPixel32(3, 3), skin);
    EXPECT_EQ(b.Apply().width, 4) << "sharing publishes the whole picture";
    EXPECT_FALSE(other.SharePixels(a));
    EXPECT_FALSE(other.sharesPixelsWith(a));
}

// A packed picture reads back every pixel it had, whatever its content, and
// pictures that shared their pixels share one block again once unpacked.
TEST(Texture2DTest, PackedPicturesReadBackTheirPixelsAndStayShared) {
    using Paint = Color32 (*)(int);
    const std::vector<std::pair<const char*, Paint>> contents = {
        {"blank", [](int) { return Color32{}; }},
        {"stripes",
         [](int i) {
             return (i / 7) % 2 ? Color32{255, 0, 0, 255} : Color32{};
         }},
        {"noise",
         [](int i) {
             const auto v = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
             return Color32{v, static_cast<std::uint8_t>(v ^ 0x5a), 3, v};
         }},
    };
    for (const auto& [what, paint] : contents) {
        std::vector<Color32> pixels(24 * 16);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = paint(static_cast<int>(i));
        auto original = std::make_shared<Texture2D>(24, 16);
        ASSERT_TRUE(original->SetPixels32(pixels));
        const std::uint64_t version = original->version();
        Texture2D copy(*original);
        original->pack();
        copy.pack();
        EXPECT_TRUE(original->packed() && copy.packed()) << what;
        EXPECT_TRUE(copy.sharesPixelsWith(*original)) << what;
        EXPECT_EQ(copy.GetPixels32(), pixels) << what;
        EXPECT_EQ(&copy.GetPixels32()[0], &original->GetPixels32()[0]) << what << ": one block";
        EXPECT_EQ(original->version(), version) << what << ": packing is not a change";
        // A write to one after the other packed again never shows in the other.
        original->pack();
        copy.SetPixel32(0, 0, {9, 9, 9, 9});
        EXPECT_EQ(original->GetPixels32(), pixels) << what;
        EXPECT_EQ(copy.GetPixel32(0, 0), (Color32{9, 9, 9, 9})) << what;
        copy.pack();
        EXPECT_EQ(copy.GetPixel32(0, 0), (Color32{9, 9, 9, 9}))
            << what << ": packed after the write";
    }
}

// The bit mask says what the byte mask says, read from the pixels or from the
// runs, up to a last word only partly filled, and reading it unpacks nothing.
TEST(Texture2DTest, OpaqueBitsAgreeWithTheByteMask) {
    constexpr int kW = 37, kH = 11;
    const std::vector<std::pair<const char*, int>> periods = {
        {"all opaque", 0}, {"runs of 5", 5}, {"runs of 64", 64}, {"runs of 150", 150}};
    for (const auto& [what, period] : periods) {
        Texture2D t(kW, kH, {1, 2, 3, 255});
        for (int i = 0; period > 0 && i < kW * kH; ++i)
            if ((i / period) % 2) t.SetPixel32(i % kW, i / kW, {1, 2, 3, 0});
        for (const bool packFirst : {false, true}) {
            if (packFirst) {
                t.pack();
            } else {
                t.prepareRead();
            }
            std::vector<std::uint8_t> bytes;
            std::vector<std::uint64_t> bits;
            t.opaqueMask(bytes);
            t.opaqueBits(bits);
            EXPECT_EQ(t.packed(), packFirst) << what;
            ASSERT_EQ(bits.size(), (bytes.size() + 63) / 64) << what;
            for (std::size_t i = 0; i < bits.size() * 64; ++i) {
                const bool bit = (bits[i / 64] >> (i % 64)) & 1u;
                EXPECT_EQ(bit, i < bytes.size() && bytes[i] != 0) << what << " pixel " << i;
            }
        }
    }
}

// Pixel by pixel, the smallest rectangle of `area` holding `colour`.
PixelRect boundsByHand(const Texture2D& t, Color32 colour, PixelRect area) {
    int x0 = t.width(), y0 = t.height(), x1 = -1, y1 = -1;
    for (int y = std::max(0, area.y); y < std::min(t.height(), area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(t.width(), area.x + area.width); ++x)
            if (t.GetPixel32(x, y) == colour)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where a colour lies and the rows copied out are the same read from the runs
// of a parked picture as from its pixels, runs that wrap over rows among them,
// and reading them leaves a parked picture packed.
TEST(Texture2DTest, BoundsOfAColourAndCopiedRowsReadTheRunsAsThePixels) {
    constexpr int kW = 37, kH = 11;
    const Color32 cut{0, 0, 0, 0};
    const std::vector<std::pair<const char*, int>> periods = {
        {"none cut", 0}, {"runs of 5", 5}, {"runs of 150, over rows", 150}, {"one run", 1000}};
    const std::vector<PixelRect> areas = {{0, 0, kW, kH},  {3, 2, 20, 5}, {-5, -5, 12, 9},
                                          {30, 8, 40, 40}, {10, 4, 1, 1}, {}};
    for (const auto& [what, period] : periods) {
        Texture2D t(kW, kH, {9, 8, 7, 255});
        for (int i = 0; period > 0 && i < kW * kH; ++i)
            if ((i / period) % 2 == (period == 1000 ? 0 : 1)) t.SetPixel32(i % kW, i / kW, cut);
        t.prepareRead();
        const std::vector<Color32> pixels = t.GetPixels32();
        for (const bool packed : {false, true}) {
            if (packed) t.pack();
            for (const PixelRect& area : areas) {
                const PixelRect got = t.boundsOf(cut, area);
                const PixelRect want = boundsByHand(Texture2D(t), cut, area);
                EXPECT_EQ(std::tie(got.x, got.y, got.width, got.height),
                          std::tie(want.x, want.y, want.width, want.height))
                    << what << (packed ? ", packed" : "") << ", area " << area.x << "," << area.y
                    << " " << area.width << "x" << area.height;
            }
            for (const auto& [y, rows] :
                 std::vector<std::pair<int, int>>{{0, kH}, {3, 4}, {10, 1}}) {
                std::vector<Color32> out(static_cast<std::size_t>(rows) * kW);
                t.copyRows(y, rows, out.data());
                EXPECT_TRUE(std::equal(out.begin(), out.end(), pixels.begin() + y * kW))
                    << what << (packed ? ", packed" : "") << ", rows from " << y;
            }
            EXPECT_EQ(t.packed(), packed) << what;
        }
    }
}

// A new picture is one run of its fill until something writes it.
TEST(Texture2DTest, ANewPictureStartsPackedAndUnpacksOnItsFirstWrite) {
    const Color32 fill{1, 2, 3, 4};
    Texture2D t(32, 8, fill);
    EXPECT_TRUE(t.packed());
    EXPECT_EQ(t.GetPixel32(31, 7), fill);
    t.pack();
    t.pixels()[3] = {};
    EXPECT_FALSE(t.packed());
    EXPECT_EQ(t.GetPixel32(3, 0), Color32{});
    EXPECT_EQ(t.GetPixel32(4, 0), fill);
}

}  // namespace
