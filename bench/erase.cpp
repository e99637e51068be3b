// The erase canvas on a 1024 x 1024 picture: a brush step and a score read,
// done in place (EraseCode, as the game does it) and by copying the whole
// texture out and back (EraseCodeLiteral). The side-by-side run checks that
// both leave the same pixels and score, then prints the speed-ups. The brush
// runs every frame while a finger is down and the score on every release, so
// neither may cost a sizeable part of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "engine/render/Texture2D.h"
#include "game/facepainters/EraseCode.h"
#include "reference/EraseCodeLiteral.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::Texture2DPtr;
using game::EraseCode;
using game::EraseCodeLiteral;

constexpr int kSide = 1024;
constexpr int kStrokeSteps = 48;  // one drag of 48 frames, then the finger lifts

// A face-like starting picture: opaque skin with a few transparent holes.
Texture2DPtr startingPicture(int side) {
    auto t = std::make_shared<Texture2D>(side, side, Color32{200, 120, 90, 255});
    for (int y = 0; y < side; y += 37)
        for (int x = 0; x < side; x += 5) t->SetPixel32(x, y, Color32{});
    t->Apply();
    return t;
}

Texture2DPtr copyOf(const Texture2D& t) {
    auto c = std::make_shared<Texture2D>(t.width(), t.height());
    c->SetPixels32(t.GetPixels32());
    c->Apply();
    return c;
}

// Finger travel of about 9 pixels a frame along a wavy drag across the face.
glm::vec2 strokePoint(int stroke, int step) {
    const float t = static_cast<float>(step) / kStrokeSteps;
    const float y0 = -0.4f + 0.037f * static_cast<float>(stroke % 22);
    return {-0.4f + 0.8f * t * 0.5f + 0.1f * static_cast<float>(stroke % 3),
            y0 + 0.03f * std::sin(6.0f * t)};
}

template <typename Canvas>
void setUp(Canvas& canvas, const Texture2DPtr& keep) {
    canvas.erase_texture = copyOf(*keep);
    canvas.keep_texture = keep;
    canvas.success_texture = keep;
    canvas.ResetCanvas();
}

template <typename Canvas>
void runStroke(Canvas& canvas, int stroke) {
    for (int s = 0; s < kStrokeSteps; ++s) canvas.EraseBrush(strokePoint(stroke, s));
    canvas.callReset();
}

template <typename Canvas>
void BM_BrushStep(benchmark::State& state) {
    const auto keep = startingPicture(kSide);
    Canvas canvas;
    setUp(canvas, keep);
    int stroke = 0, step = 0;
    for (auto _ : state) {
        canvas.EraseBrush(strokePoint(stroke, step));
        if (++step == kStrokeSteps) {
            step = 0;
            ++stroke;
            canvas.callReset();
        }
    }
}
BENCHMARK(BM_BrushStep<EraseCode>)->Name("BrushStep/in_place")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrushStep<EraseCodeLiteral>)->Name("BrushStep/literal")->Unit(benchmark::kMicrosecond);

template <typename Canvas>
void BM_Score(benchmark::State& state) {
    const auto keep = startingPicture(static_cast<int>(state.range(0)));
    Canvas canvas;
    setUp(canvas, keep);
    for (int s = 0; s < 4; ++s) runStroke(canvas, s);
    for (auto _ : state) {
        canvas.checkCurrentScore();
        benchmark::DoNotOptimize(canvas.score);
    }
}
BENCHMARK(BM_Score<EraseCode>)->Name("Score/in_place")->Arg(256)->Arg(1024)->Arg(2048);
BENCHMARK(BM_Score<EraseCodeLiteral>)
    ->Name("Score/literal")
    ->Arg(256)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMicrosecond);

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per score read of an in-place canvas of the given side.
double inPlaceScoreSeconds(int side) {
    constexpr int kReads = 20000;
    EraseCode canvas;
    setUp(canvas, startingPicture(side));
    runStroke(canvas, 0);
    std::vector<double> rounds;
    for (int r = 0; r < 15; ++r) {
        rounds.push_back(seconds([&] {
                             for (int i = 0; i < kReads; ++i) {
                                 canvas.checkCurrentScore();
                                 benchmark::DoNotOptimize(canvas.score);
                             }
                         }) /
                         kReads);
    }
    return bench::median(rounds);
}

// Both methods take turns on the same strokes in one run, each on its own copy
// of the picture; after every round their pixels and scores must agree.
bool compareSideBySide() {
    constexpr int kRounds = 15;
    const auto keep = startingPicture(kSide);
    EraseCode fast;
    EraseCodeLiteral slow;
    setUp(fast, keep);
    setUp(slow, keep);
    std::vector<double> fast_steps, slow_steps, fast_scores, slow_scores;
    bool same = true;
    for (int r = 0; r < kRounds; ++r) {
        fast_steps.push_back(seconds([&] { runStroke(fast, r); }) / kStrokeSteps);
        slow_steps.push_back(seconds([&] { runStroke(slow, r); }) / kStrokeSteps);
        constexpr int kFastReads = 1000;
        fast_scores.push_back(seconds([&] {
                                  for (int i = 0; i < kFastReads; ++i) fast.checkCurrentScore();
                              }) /
                              kFastReads);
        slow_scores.push_back(seconds([&] { slow.checkCurrentScore(); }));
        same = same && fast.erase_texture->GetPixels32() == slow.erase_texture->GetPixels32() &&
               fast.score == slow.score &&
               fast.current_non_alpha_score == slow.current_non_alpha_score;
    }
    std::printf("same pixels and score after every round: %s (score %d)\n", same ? "yes" : "NO",
                fast.score);
    std::printf("median: erase brush step, in place = %.2f us\n", bench::median(fast_steps) * 1e6);
    std::printf("median: erase brush step, literal = %.1f us\n", bench::median(slow_steps) * 1e6);
    std::printf("median: erase score, in place = %.1f ns\n", bench::median(fast_scores) * 1e9);
    std::printf("median: erase score, literal = %.1f us\n", bench::median(slow_scores) * 1e6);
    std::printf("ratio: erase brush step, literal / in place = %.1f\n",
                bench::median(slow_steps) / bench::median(fast_steps));
    std::printf("ratio: erase score, literal / in place = %.1f\n",
                bench::median(slow_scores) / bench::median(fast_scores));
    const double small = inPlaceScoreSeconds(256), large = inPlaceScoreSeconds(2048);
    std::printf("ratio: erase score in place, 2048 x 2048 / 256 x 256 canvas = %.2f\n",
                large / small);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareSideBySide);
}
