// A shaved brow's edge is drawn smooth: the square ends of the brush strokes
// leave a staircase in the canvas, and on screen that staircase must not show
// as runs of hard one-pixel jumps from brow to skin. The strokes are the
// game's own brush; only the drawing of their edge is under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/raster/FrameBuffer.h"
#include "engine/scene/GameObject.h"
#include "game/facepainters/EraseCode.h"
#include "tests/game_pictures/PictureChecks.h"
#include "tests/game_pictures/SceneVisit.h"

namespace pictures_test {
namespace {

// Longest run of hard jumps allowed along an edge, in screen pixels.
constexpr int kMaxHardRun = 3;
// A jump is hard when one pixel step covers this share of the brow-to-skin contrast.
constexpr float kHardShare = 0.6f;
// Stroke spacing: the staircase's steps, about half the brush across.
constexpr int kStep = 14;

float luma(engine::Color32 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0.0f;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Bounding box of the brow's target shape in canvas pixels.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

Box targetBox(const game::EraseCode& canvas) {
    Box b;
    const engine::Texture2D& t = *canvas.success_texture;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel32(x, y).a > 0)
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
}

// Horizontal strokes, each reaching further right than the one above: their
// square ends make a staircase across the brow.
void shaveStaircase(game::EraseCode& canvas, const Box& b) {
    const int middle = (b.x0 + b.x1) / 2;
    for (int k = 0; b.y0 - kStep + k * kStep <= b.y1 + kStep; ++k) {
        const auto y = static_cast<float>(b.y0 - kStep + k * kStep);
        canvas.EraseBetween({static_cast<float>(b.x0 - 2 * kStep), y},
                            {static_cast<float>(middle - 3 * kStep + k * kStep), y},
                            canvas.erase_width, canvas.erase_color);
        canvas.ApplyMarkedPixelChanges();
    }
}

// Longest run of hard jumps between neighbours (dx, dy) inside the brow as it
// was drawn before, where the shave changed the picture.
int longestHardRun(const engine::FrameBuffer& before, const engine::FrameBuffer& after, int dx,
                   int dy) {
    const int w = before.width(), h = before.height();
    std::vector<float> brow, skin;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float l0 = luma(before.pixel(x, y)), l1 = luma(after.pixel(x, y));
            if (l1 - l0 > 25.0f) {
                brow.push_back(l0);
                skin.push_back(l1);
            }
        }
    const float dark = median(brow), light = median(skin);
    const float contrast = light - dark;
    if (contrast <= 0.0f) return 0;
    const auto inBrow = [&](int x, int y) {
        return luma(before.pixel(x, y)) < dark + 0.5f * contrast;
    };
    const auto changed = [&](int x, int y) {
        return std::abs(luma(after.pixel(x, y)) - luma(before.pixel(x, y))) > 0.1f * contrast;
    };
    const auto hard = [&](int x, int y) {
        if (!inBrow(x, y) || !inBrow(x + dx, y + dy)) return false;
        if (!changed(x, y) && !changed(x + dx, y + dy)) return false;
        return std::abs(luma(after.pixel(x, y)) - luma(after.pixel(x + dx, y + dy))) >
               kHardShare * contrast;
    };
    // A jump across x runs along y, and the other way round.
    int longest = 0;
    for (int a = 0; a < (dx ? w - 1 : h - 1); ++a) {
        int run = 0;
        for (int b = 0; b < (dx ? h : w); ++b) {
            run = (dx ? hard(a, b) : hard(b, a)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(ShavedEdge, TheBrushsStaircaseIsDrawnWithoutRunsOfHardJumps) {
    SceneVisit visit("play2_eye_brows", "en");
    ASSERT_TRUE(visit.reach(90));
    auto* canvas = engine::GameObject::FindComponent<game::EraseCode>("EraseCode_EyeBrowsL");
    ASSERT_TRUE(canvas && canvas->erase_texture && canvas->success_texture);
    const Box box = targetBox(*canvas);
    ASSERT_GT(box.x1, box.x0);
    const engine::FrameBuffer before = PictureChecks::drawFrame();
    shaveStaircase(*canvas, box);
    visit.game().step(1);
    const engine::FrameBuffer after = PictureChecks::drawFrame();
    const int across = longestHardRun(before, after, 1, 0);
    const int along = longestHardRun(before, after, 0, 1);
    EXPECT_LE(across, kMaxHardRun) << "a step's side drawn as a hard edge";
    EXPECT_LE(along, kMaxHardRun) << "a step's top drawn as a hard edge";
    // The strokes did cut the brow: a check on no edge would pass on anything.
    EXPECT_GT(canvas->opaquePixelCount(), 0);
    EXPECT_LT(canvas->opaquePixelCount(), canvas->default_non_alpha_score);
}

}  // namespace
}  // namespace pictures_test
