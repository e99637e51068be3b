// The in-place canvas against the copy-everything method: thousands of random
// strokes and canvas operations, compared pixel for pixel and score for score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/render/Sprite.h"
#include "game/facepainters/EraseCode.h"
#include "reference/EraseCodeLiteral.h"
#include "tests/game_facepainters/CanvasPictures.h"

using namespace erase_test;
using engine::Color32;
using engine::Texture2D;
using game::EraseCode;
using game::EraseCodeLiteral;

namespace {

// One canvas shape and its workload; the list at the end of the file turns each into a separate
// run. With sprite_width set, the columns from there to width belong to the texture but not to the
// sprite.
struct Config {
    const char* name;
    int width, height;
    int sprite_width;  // 0: the sprite covers the texture
    int operations;
    float reach;  // brush points fall this far (brush pixels) around the canvas
};

// Byte equality, so two transparent pixels with different hidden colours count as different. The
// sizes are compared first because memcmp must not read past the shorter buffer.
bool samePixels(const Texture2D& a, const Texture2D& b) {
    const auto& pa = a.GetPixels32();
    const auto& pb = b.GetPixels32();
    return pa.size() == pb.size() &&
           std::memcmp(pa.data(), pb.data(), pa.size() * sizeof(Color32)) == 0;
}

// NaN equals NaN here, which a plain == would deny, so a coordinate may be NaN as long as it is
// NaN on both canvases.
bool same(glm::vec2 a, glm::vec2 b) {
    auto eq = [](float u, float v) { return u == v || (std::isnan(u) && std::isnan(v)); };
    return eq(a.x, b.x) && eq(a.y, b.y);
}

// GoogleTest prints a failing parameter through this; without it the message would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const Config& c) {
    return os << c.name;
}

// Drives fast and slow through the same calls with the same values. Each test gets a new fixture,
// so every configuration starts again from the same seed.
class EraseAgreementTest : public ::testing::TestWithParam<Config> {
  protected:
    void SetUp() override {
        const Config& c = GetParam();
        // The pictures are drawn independently: on average 32 percent of the blocks are opaque in
        // both (0.8 x 0.4) and 48 percent only in keep, so target scoring has pixels to count
        // inside and outside the target. Swapping the calls would change the whole random sequence
        // that follows.
        keep = patch(c.width, c.height, 0.8);
        success = patch(c.width, c.height, 0.4);
        fast.erase_texture = copyOf(*keep);
        slow.erase_texture = copyOf(*keep);
        if (c.sprite_width > 0) {
            fast.erase_sprite =
                engine::Sprite::Create(fast.erase_texture, {0, 0, c.sprite_width, c.height});
            slow.erase_sprite =
                engine::Sprite::Create(slow.erase_texture, {0, 0, c.sprite_width, c.height});
        }
        fast.keep_texture = slow.keep_texture = keep;
        fast.success_texture = slow.success_texture = success;
        fast.ResetCanvas();
        slow.ResetCanvas();
    }

    // Random blocks of opaque skin: a picture with holes, as the canvases have.
    engine::Texture2DPtr patch(int w, int h, double density) {
        auto t = solid(w, h, kClear);
        std::bernoulli_distribution on(density);
        // Blocks at the far edges are cut short: a width of 203 leaves a last block 3 pixels wide.
        // Red carries x modulo 256, so a pixel landing in a neighbouring column shows up in the
        // comparison.
        for (int by = 0; by < h; by += 8)
            for (int bx = 0; bx < w; bx += 8)
                if (on(rng))
                    for (int y = by; y < std::min(h, by + 8); ++y)
                        for (int x = bx; x < std::min(w, bx + 8); ++x)
                            t->SetPixel32(x, y, {static_cast<std::uint8_t>(x), 90, 60, 255});
        t->Apply();
        return t;
    }

    // A finger's walk over the canvas and a little past its edges, with jumps.
    glm::vec2 randomPoint() {
        const Config& c = GetParam();
        const glm::vec2 size{c.width, c.height};
        std::uniform_real_distribution<float> x(-c.reach, size.x + c.reach);
        std::uniform_real_distribution<float> y(-c.reach, size.y + c.reach);
        std::uniform_real_distribution<float> move(-24.0f, 24.0f);
        // Of 200 equally likely values, 0 gives a far point, 1 to 19 a jump, and the other 180 a
        // move of at most 24 pixels on each axis. The far point leaves walk alone, so the next
        // move starts from the old place.
        const int kind = std::uniform_int_distribution<int>(0, 199)(rng);
        // Now and then a point far off the face, as a stray hit could give.
        if (kind == 0) return painterPoint({x(rng) * 10, y(rng) * 10});
        if (kind < 20) {
            walk = {x(rng), y(rng)};
        } else {
            walk.x = std::clamp(walk.x + move(rng), -c.reach, size.x + c.reach);
            walk.y = std::clamp(walk.y + move(rng), -c.reach, size.y + c.reach);
        }
        return painterPoint(walk);
    }

    // The last case is transparent yet coloured, so a canvas that cleared the pixel but dropped
    // the colour would be caught.
    engine::Color randomColor() {
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                return {0, 0, 0, 0};
            case 1:
                return {1, 0, 0, 1};  // paints opaque pixels back in
            case 2:
                return {0.2f, 0.4f, 0.6f, 0.5f};
            default:
                return {0.7f, 0.1f, 0.9f, 0.0f};
        }
    }

    // Changes the same pixel of both textures without telling the canvases. An odd x makes it
    // transparent and an even x opaque, so the opaque count can move either way.
    void foreignWrite(bool publish) {
        const Config& c = GetParam();
        const int x = std::uniform_int_distribution<int>(0, c.width - 1)(rng);
        const int y = std::uniform_int_distribution<int>(0, c.height - 1)(rng);
        const Color32 px{1, 2, 3, static_cast<std::uint8_t>(x % 2 ? 0 : 255)};
        for (Texture2D* t : {fast.erase_texture.get(), slow.erase_texture.get()}) {
            t->SetPixel32(x, y, px);
            if (publish) t->Apply();
        }
    }

    // op runs from 0 to 99, so the width of a range is its share in percent: 70 for brush points,
    // 10 for stroke ends. Each random value is drawn once and given to both canvases; a second
    // draw would make them differ by itself.
    void step(int op) {
        if (op < 70) {
            const glm::vec2 p = randomPoint();
            fast.EraseBrush(p);
            slow.EraseBrush(p);
            brushed = true;
        } else if (op < 80) {
            fast.callReset();
            slow.callReset();
            // Only a reset that follows at least one brush point counts as a finished stroke.
            strokes += brushed ? 1 : 0;
            brushed = false;
        } else if (op < 83) {
            fast.point_erase_mode = slow.point_erase_mode = !fast.point_erase_mode;
        } else if (op < 86) {
            // The range includes -1 and 0, so widths that are not positive are compared too.
            fast.erase_width = slow.erase_width = std::uniform_int_distribution<int>(-1, 14)(rng);
        } else if (op < 88) {
            fast.erase_color = slow.erase_color = randomColor();
        } else if (op < 93) {
            fast.checkCurrentScore();
            slow.checkCurrentScore();
            // A failed ASSERT only returns from step; the ASSERT_NO_FATAL_FAILURE around the call
            // is what stops the test.
            ASSERT_EQ(fast.score, slow.score);
            ASSERT_EQ(fast.current_non_alpha_score, slow.current_non_alpha_score);
            ++scores;
        } else if (op < 96) {
            fast.checkCurrentScoreForUseSuccess();
            slow.checkCurrentScoreForUseSuccess();
            ASSERT_EQ(fast.score, slow.score);
            ASSERT_EQ(fast.inside_max, slow.inside_max);
            ASSERT_EQ(fast.outside_max, slow.outside_max);
            ASSERT_EQ(fast.inside_count, slow.inside_count);
            ASSERT_EQ(fast.outside_count, slow.outside_count);
            ++scores;
        } else if (op < 97) {
            fast.ResetCanvas();
            slow.ResetCanvas();
            ASSERT_EQ(fast.default_non_alpha_score, slow.default_non_alpha_score);
        } else if (op < 98) {
            if (op % 2) {
                fast.ClearCanvas();
                slow.ClearCanvas();
            } else {
                fast.setSuccessReset();
                slow.setSuccessReset();
            }
        } else {
            // 98 publishes the write, 99 leaves it pending for the operations that follow.
            foreignWrite(op % 2 == 0);
        }
    }

    std::mt19937 rng{20240611u};
    engine::Texture2DPtr keep, success;
    EraseCode fast;
    EraseCodeLiteral slow;
    int scores = 0;
    int strokes = 0;
    bool brushed = false;
    glm::vec2 walk{0.0f, 0.0f};
};

TEST_P(EraseAgreementTest, InPlaceCanvasMatchesTheLiteralMethod) {
    std::uniform_int_distribution<int> pick(0, 99);
    for (int i = 0; i < GetParam().operations; ++i) {
        const int op = pick(rng);
        ASSERT_NO_FATAL_FAILURE(step(op)) << "operation " << i;
        ASSERT_TRUE(samePixels(*fast.erase_texture, *slow.erase_texture))
            << "operation " << i << " (kind " << op << ")";
        ASSERT_TRUE(same(fast.previous_drag_position, slow.previous_drag_position));
        // A brush step must leave nothing waiting for upload, even when an unpublished foreign
        // write came just before it.
        if (op < 70) {
            ASSERT_TRUE(fast.erase_texture->pendingDirty().empty()) << "operation " << i;
        }
    }
    // Guards against a run that checks too little: of 300 operations about 24 should score (8
    // percent), and more than 15 must.
    EXPECT_GT(scores, GetParam().operations / 20);
    EXPECT_GT(strokes, GetParam().operations / 20);
}

// Every operation compares whole textures, so the full canvas has far fewer of them: 300 x
// 1,048,576 pixels is near the 12,000 x 31,871 of the small one. The names become test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Canvases, EraseAgreementTest,
                         ::testing::Values(Config{"small_odd_canvas", 203, 157, 0, 12000, 40.0f},
                                           Config{"sprite_narrower_than_texture", 203, 157, 150,
                                                  6000, 40.0f},
                                           Config{"full_canvas", 1024, 1024, 0, 300, 60.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
