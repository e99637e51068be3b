// The erase rule at its edges: single stamps, joined strokes, clipping, locks,
// scoring against the starting picture and against a target, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/facepainters/EraseCode.h"
#include "tests/game_facepainters/CanvasPictures.h"

using namespace erase_test;
using engine::PixelRect;
using game::EraseCode;

namespace {

constexpr engine::Color kGone{0, 0, 0, 0};

int warningsContaining(const std::string& needle) {
    int n = 0;
    for (const auto& line : engine::Debug::captured()) n += line.find(needle) != std::string::npos;
    return n;
}

class EraseCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        code.erase_texture = solid(1024, 1024, kClear);
        code.keep_texture = solid(1024, 1024, kSkin);
        code.success_texture = solid(1024, 1024, kSkin);
        code.ResetCanvas();
    }
    void TearDown() override {
        engine::Debug::setCapture(false);
        engine::Debug::clearCaptured();
    }
    void stroke(const std::vector<glm::vec2>& pixels) {
        for (glm::vec2 p : pixels) code.EraseBrush(painterPoint(p));
    }
    EraseCode code;
};

struct StrokeCase {
    const char* name;
    std::vector<glm::vec2> pixels;  // brush points of one stroke, in brush pixels
    bool point_mode;
    std::vector<PixelRect> erased;  // exactly these pixels end transparent
};

TEST_F(EraseCanvasTest, StrokesStampTheSquaresOfTheRule) {
    const std::vector<StrokeCase> cases = {
        {"lone first stamp", {{500.5f, 600.5f}}, false, {{490, 590, 21, 21}}},
        // 32 pixels of travel in one frame: one square per pixel, no gap.
        {"joined stamps", {{100.5f, 100.5f}, {132.5f, 100.5f}}, false, {{90, 90, 53, 21}}},
        {"point mode stamps alone",
         {{100.5f, 100.5f}, {160.5f, 100.5f}},
         true,
         {{90, 90, 21, 21}, {150, 90, 21, 21}}},
        // The corner pixel (0, 0) reads as "no stroke", so the next point starts afresh.
        {"previous point at pixel (0, 0)",
         {{0.0f, 0.0f}, {200.5f, 200.5f}},
         false,
         {{0, 0, 11, 11}, {190, 190, 21, 21}}},
        {"clipped at the left edge", {{3.5f, 500.5f}}, false, {{0, 490, 14, 21}}},
        // Columns past the right edge must not wrap onto the next row.
        {"clipped at the right edge", {{1020.5f, 500.5f}}, false, {{1010, 490, 14, 21}}},
        {"clipped at the bottom edge", {{500.5f, 3.5f}}, false, {{490, 0, 21, 14}}},
        {"clipped at the top edge", {{500.5f, 1020.5f}}, false, {{490, 1010, 21, 14}}},
        {"wholly off the canvas", {{-40.5f, -40.5f}, {1100.5f, -40.5f}}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        code.ResetCanvas();
        code.callReset();
        code.point_erase_mode = c.point_mode;
        const auto version = code.erase_texture->version();
        stroke(c.pixels);
        EXPECT_EQ(mismatchesAgainst(*code.erase_texture, c.erased), 0);
        EXPECT_EQ(code.opaquePixelCount(), 1024 * 1024 - countTransparent(*code.erase_texture));
        EXPECT_TRUE(code.erase_texture->pendingDirty().empty());
        EXPECT_EQ(code.erase_texture->version() > version, !c.erased.empty())
            << "a step uploads what it changed";
        EXPECT_EQ(code.previous_drag_position, c.pixels.back());
    }
}

TEST_F(EraseCanvasTest, ScoreIsTheErasedShareRoundedUp) {
    // 100 x 100 opaque start; erase the first k pixels.
    struct Case {
        int erased;
        int score;
    };
    const std::vector<Case> cases = {{0, 0}, {1, 1}, {6900, 69}, {6901, 70}, {10000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.erased);
        EraseCode canvas;
        canvas.erase_texture = solid(100, 100, kClear);
        canvas.keep_texture = solid(100, 100, kSkin);
        canvas.success_texture = canvas.keep_texture;
        canvas.ResetCanvas();
        for (int i = 0; i < c.erased; ++i) canvas.MarkPixelToChange(i % 100, i / 100, kGone);
        canvas.ApplyMarkedPixelChanges();
        canvas.checkCurrentScore();
        EXPECT_EQ(canvas.score, c.score);
        EXPECT_EQ(canvas.default_non_alpha_score, 10000);
        EXPECT_EQ(canvas.current_non_alpha_score, 10000 - c.erased);
    }
}

TEST_F(EraseCanvasTest, ScoreChangesOnlyWhenAsked) {
    stroke({{500.5f, 500.5f}, {564.5f, 500.5f}});
    EXPECT_EQ(code.score, 0);
    EXPECT_EQ(code.current_non_alpha_score, 1024 * 1024);
    code.checkCurrentScore();
    EXPECT_EQ(code.score, 1);
    EXPECT_EQ(code.current_non_alpha_score, 1024 * 1024 - 85 * 21);
}

struct TargetCase {
    const char* name;
    int inside_erased;   // of the 1000 target pixels
    int outside_erased;  // of the 1000 pixels outside the target
    int score;
};

TEST(EraseTargetScoring, SucceedsWithin30PercentInsideAnd60PercentOutside) {
    const std::vector<TargetCase> cases = {
        {"exactly at both limits", 300, 600, 100},  {"one pixel too many inside", 301, 600, 0},
        {"one pixel too few outside", 300, 599, 0}, {"clean shave", 0, 1000, 100},
        {"everything gone", 1000, 1000, 0},         {"nothing done", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EraseCode brow;
        brow.erase_texture = solid(100, 100, kClear);
        brow.keep_texture = rows(100, 100, 0, 20);     // hair on rows 0..19
        brow.success_texture = rows(100, 100, 0, 10);  // the brow shape keeps rows 0..9
        brow.ResetCanvas();
        brow.checkCurrentScoreForUseSuccess();  // counts start following the brush from here
        for (int i = 0; i < c.inside_erased; ++i) brow.MarkPixelToChange(i % 100, i / 100, kGone);
        for (int i = 0; i < c.outside_erased; ++i)
            brow.MarkPixelToChange(i % 100, 10 + i / 100, kGone);
        brow.ApplyMarkedPixelChanges();
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        brow.checkCurrentScoreForUseSuccess();
        EXPECT_EQ(brow.score, c.score);
        EXPECT_EQ(brow.inside_max, 1000);
        EXPECT_EQ(brow.outside_max, 1000);
        EXPECT_EQ(brow.inside_count, c.inside_erased);
        EXPECT_EQ(brow.outside_count, c.outside_erased);
        EXPECT_FLOAT_EQ(brow.inside, static_cast<float>(c.inside_erased) / 1000.0f);
        const std::vector<std::string> expected = {
            "inside_max       :1000",
            "outside_max      :1000",
            "inside_off_count :" + std::to_string(c.inside_erased),
            "outskde_off_count:" + std::to_string(c.outside_erased),
        };
        const auto& lines = engine::Debug::captured();
        ASSERT_EQ(lines.size(), 6u);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
        EXPECT_EQ(lines[4].rfind("inside :", 0), 0u);
        EXPECT_EQ(lines[5].rfind("outside:", 0), 0u);
        engine::Debug::setCapture(false);
    }
}

TEST(EraseTargetScoring, EmptyTargetNeverSucceeds) {
    EraseCode brow;
    brow.erase_texture = solid(100, 100, kClear);
    brow.keep_texture = solid(100, 100, kSkin);
    brow.success_texture = solid(100, 100, kClear);
    brow.ResetCanvas();
    brow.ClearCanvas();  // everything outside the (empty) target is gone
    brow.checkCurrentScoreForUseSuccess();
    EXPECT_EQ(brow.inside_max, 0);
    EXPECT_TRUE(std::isnan(brow.inside));
    EXPECT_FLOAT_EQ(brow.outside, 1.0f);
    EXPECT_EQ(brow.score, 0);
}

// Locking parks the erased pixels packed; the target counts go on from the
// packed pixels, without unpacking them, and from the brush once unlocked.
TEST(EraseTargetScoring, ALockedCanvasWaitsPackedAndCountsOn) {
    EraseCode locked, open;
    for (EraseCode* brow : {&locked, &open}) {
        brow->erase_texture = solid(100, 100, kClear);  // 10,000 pixels: a part-filled last word
        brow->keep_texture = rows(100, 100, 0, 20);
        brow->success_texture = rows(100, 100, 0, 10);
        brow->ResetCanvas();
        brow->checkCurrentScoreForUseSuccess();
        for (int i = 0; i < 250; ++i) brow->MarkPixelToChange(i % 100, i / 100 * 4, kGone);
        brow->ApplyMarkedPixelChanges();
    }
    locked.setProcessLock(true);
    EXPECT_TRUE(locked.erase_texture->packed());
    for (EraseCode* brow : {&locked, &open}) {
        brow->success_texture = rows(100, 100, 0, 6);  // a new target: counted afresh
        brow->checkCurrentScoreForUseSuccess();
    }
    EXPECT_TRUE(locked.erase_texture->packed()) << "scoring unpacks nothing";
    locked.setProcessLock(false);
    for (EraseCode* brow : {&locked, &open}) {
        for (int x = 0; x < 100; ++x) brow->MarkPixelToChange(x, 12, kGone);
        brow->ApplyMarkedPixelChanges();
        brow->checkCurrentScoreForUseSuccess();
        EXPECT_EQ(brow->inside_max, 600);
        EXPECT_EQ(brow->outside_max, 1400);
        EXPECT_EQ(brow->inside_count, 200);   // rows 0 and 4
        EXPECT_EQ(brow->outside_count, 150);  // half of row 8, row 12
    }
    EXPECT_EQ(locked.erase_texture->GetPixels32(), open.erase_texture->GetPixels32());
}

// A spots canvas in the world showing `shown`, made as a scene makes it.
EraseCode* spotsCanvas(engine::World& world, const engine::Texture2DPtr& shown) {
    world.beginBatch();
    auto* obj = engine::GameObject::Create("EraseCode_Spots");
    obj->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(shown);
    auto* code = obj->AddComponent<EraseCode>();
    code->keep_texture = solid(1024, 1024, kSkin);
    code->success_texture = code->keep_texture;
    world.endBatch();
    return code;
}

TEST(EraseCanvasLifecycle, LockedCanvasIgnoresTheBrushButResetsAndScores) {
    engine::World world;
    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input);
    auto shown = solid(1024, 1024, kClear);
    EraseCode* code = spotsCanvas(world, shown);

    // Creation takes the sprite's texture and resets it to the starting picture.
    EXPECT_EQ(code->erase_texture, shown);
    EXPECT_EQ(code->default_non_alpha_score, 1024 * 1024);
    EXPECT_EQ(countTransparent(*shown), 0);
    ASSERT_TRUE(code->process_lock);

    input->press({100, 100});
    world.step(1.0f / 60);
    ASSERT_TRUE(engine::Input::GetMouseButton(0));
    code->callUpdate(painterPoint({500.5f, 500.5f}));
    EXPECT_EQ(countTransparent(*shown), 0) << "a locked canvas ignores the brush";

    code->previous_drag_position = {10, 10};
    code->no_eraseing_on_current_drag = true;
    code->callReset();
    EXPECT_EQ(code->previous_drag_position, glm::vec2(0.0f));
    EXPECT_FALSE(code->no_eraseing_on_current_drag);

    code->setProcessLock(false);
    code->callUpdate(painterPoint({500.5f, 500.5f}));
    EXPECT_EQ(countTransparent(*shown), 441);
    code->setProcessLock(true);
    code->checkCurrentScore();
    EXPECT_EQ(code->score, 1) << "the score runs on a locked canvas";
    code->ResetCanvas();
    EXPECT_EQ(countTransparent(*shown), 0) << "and so does the reset";

    code->setProcessLock(false);
    input->release();
    world.step(1.0f / 60);
    code->callUpdate(painterPoint({500.5f, 500.5f}));
    EXPECT_EQ(countTransparent(*shown), 0) << "no held button, no brush";
    engine::Input::setSource(nullptr);
}

// The canvas outlives its scene (the next play and the result show it): the
// scene's end parks the erased pixels packed, and they read back unchanged.
TEST(EraseCanvasLifecycle, AnErasedCanvasWaitsPackedOnceItsSceneEnds) {
    engine::World world;
    auto shown = solid(1024, 1024, kClear);
    EraseCode* code = spotsCanvas(world, shown);
    code->EraseBrush(painterPoint({500.5f, 500.5f}));
    ASSERT_FALSE(shown->packed());
    const std::vector<engine::Color32> erased = shown->GetPixels32();
    engine::Object::DestroyImmediate(&code->gameObject());
    EXPECT_TRUE(shown->packed());
    EXPECT_EQ(shown->GetPixels32(), erased);
    EXPECT_EQ(countTransparent(*shown), 441);
}

TEST_F(EraseCanvasTest, SuccessResetAndClearReplaceThePicture) {
    code.success_texture = rows(1024, 1024, 0, 10);
    code.setSuccessReset();
    EXPECT_EQ(code.opaquePixelCount(), 10 * 1024);
    EXPECT_EQ(mismatchesAgainst(*code.erase_texture, {{0, 10, 1024, 1014}}), 0);
    code.ClearCanvas();
    EXPECT_EQ(code.opaquePixelCount(), 0);
    EXPECT_EQ(code.erase_texture->GetPixel32(5, 5).r, kSkin.r) << "clearing keeps the colour";
    code.checkCurrentScore();
    EXPECT_EQ(code.score, 100);
}

// A reset canvas shows its starting picture's own pixels: the erasable copy is
// made by the first brush stroke and given up by the next reset, and erasing
// never reaches the starting picture. A reset of a canvas that still shows them
// changes nothing, so it publishes nothing for drawers to send again.
TEST_F(EraseCanvasTest, ErasableCopyExistsOnlyBetweenTheFirstStrokeAndTheReset) {
    EXPECT_TRUE(code.erase_texture->sharesPixelsWith(*code.keep_texture));
    const std::uint64_t shown = code.erase_texture->version();
    code.ResetCanvas();
    EXPECT_EQ(code.erase_texture->version(), shown);
    EXPECT_EQ(code.opaquePixelCount(), 1024 * 1024);
    stroke({{500.5f, 500.5f}});
    EXPECT_FALSE(code.erase_texture->sharesPixelsWith(*code.keep_texture));
    EXPECT_EQ(code.keep_texture->GetPixel32(500, 500), kSkin);
    EXPECT_EQ(code.erase_texture->GetPixel32(500, 500).a, 0);
    code.ResetCanvas();
    EXPECT_TRUE(code.erase_texture->sharesPixelsWith(*code.keep_texture));
    EXPECT_EQ(code.erase_texture->GetPixel32(500, 500), kSkin);
    EXPECT_EQ(code.opaquePixelCount(), 1024 * 1024);
}

TEST_F(EraseCanvasTest, ChangesFromOutsideAreCounted) {
    // Another user of the shared texture writes to it between brush steps.
    code.erase_texture->SetPixel32(7, 7, kClear);
    code.erase_texture->Apply();
    code.checkCurrentScore();
    EXPECT_EQ(code.current_non_alpha_score, 1024 * 1024 - 1);
    code.erase_texture->SetPixel32(8, 8, kClear);  // not yet published
    stroke({{500.5f, 500.5f}});
    code.checkCurrentScore();
    EXPECT_EQ(code.current_non_alpha_score, 1024 * 1024 - 2 - 441);
}

TEST_F(EraseCanvasTest, BadInputTakesASafePathAndLogsOnce) {
    // No target picture: the reset still resets.
    code.success_texture = nullptr;
    stroke({{500.5f, 500.5f}});
    code.ResetCanvas();
    code.ResetCanvas();
    EXPECT_EQ(countTransparent(*code.erase_texture), 0);
    EXPECT_EQ(warningsContaining("no success texture"), 1);
    code.checkCurrentScoreForUseSuccess();
    EXPECT_EQ(code.score, 0);

    // A starting picture of another size leaves the canvas as it is and scores against it.
    code.erase_texture = rows(1024, 1024, 0, 100);
    code.keep_texture = solid(512, 512, kSkin);
    code.ResetCanvas();
    code.ResetCanvas();
    EXPECT_EQ(code.default_non_alpha_score, 100 * 1024);
    EXPECT_EQ(warningsContaining("keep texture"), 1);

    // Brush points far off the canvas, or not numbers at all, change nothing.
    code.erase_texture = solid(1024, 1024, kSkin);
    code.callReset();
    for (glm::vec2 p : {glm::vec2(1000.0f, -1000.0f), glm::vec2(1000.0f, 1000.0f),
                        glm::vec2(NAN, 0.0f), glm::vec2(INFINITY, INFINITY)}) {
        code.EraseBrush(p);
    }
    EXPECT_EQ(countTransparent(*code.erase_texture), 0);
    EXPECT_EQ(warningsContaining("far outside"), 1);

    // A stroke so long that its step no longer moves t ends instead of hanging.
    code.callReset();
    code.EraseBrush({-1e5f, 0.0f});
    code.EraseBrush({1e5f, 0.0f});
    EXPECT_EQ(warningsContaining("stroke too long"), 1);

    // No canvas texture at all.
    EraseCode bare;
    bare.EraseBrush({0, 0});
    bare.ResetCanvas();
    bare.checkCurrentScore();
    bare.checkCurrentScoreForUseSuccess();
    bare.ClearCanvas();
    EXPECT_EQ(bare.score, 0);
}

TEST(EraseCanvasScore, EmptyStartingPictureScoresZero) {
    engine::Debug::setCapture(true);
    engine::Debug::clearCaptured();
    EraseCode canvas;
    canvas.erase_texture = solid(64, 64, kSkin);
    canvas.keep_texture = solid(64, 64, kClear);
    canvas.success_texture = canvas.keep_texture;
    canvas.ResetCanvas();
    canvas.checkCurrentScore();
    canvas.checkCurrentScore();
    EXPECT_EQ(canvas.score, 0);
    EXPECT_EQ(warningsContaining("no opaque pixel at the last reset"), 1);
    engine::Debug::setCapture(false);
}

}  // namespace
