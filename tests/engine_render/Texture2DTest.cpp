// What a picture's Apply calls changed, as a drawer that read it at some
// version asks for it later.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

struct ChangeCase {
    const char* what;
    std::vector<PixelRect> applied;  // one Apply each; an empty one publishes nothing
    int readAt;                      // versions back from the newest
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
        for (const PixelRect& r : c.applied) {
            t.markDirty(r);
            t.Apply();
        }
        const PixelRect got = t.changedSince(t.version() - static_cast<std::uint64_t>(c.readAt));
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

}  // namespace
