// The software renderer on a play-like scene at the 640 x 1136 reference
// screen: a skinned head of about 5000 textured triangles with five erasable
// overlay layers, a body, a textured back wall, particles, and the screen
// layer (icons, gauge, OK button, texts). Prints frames per second against
// the 60 frames a second the window aims at, with all drawing threads and
// with one; and what an erasing frame (a brush step on one layer, then the
// frame) costs against a still frame and against one that blends every layer
// again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/RasterThreads.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "game/facepainters/EraseCode.h"

namespace {

using namespace engine;

// A UV sphere of rings x segments quads, two triangles each.
MeshPtr sphere(int rings, int segments, glm::vec3 scale) {
    // The grid has (rings + 1) x (segments + 1) vertices, as the last column repeats the first
    // one's positions: u must be 0 on one side of the seam and 1 on the other.
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float th = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
            const float ph = 6.28318531f * static_cast<float>(j) / static_cast<float>(segments);
            m->vertices.push_back(
                glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) *
                scale);
            // v falls from 1 at the top pole, where i is 0, to 0 at the bottom pole.
            m->uv.push_back({static_cast<float>(j) / static_cast<float>(segments),
                             1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    // At the poles a whole row of vertices shares practically one point, so one triangle of each
    // quad in the first and last ring has next to no area. The head's 48 x 56 quads give 5376
    // triangles, 112 of them such slivers.
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // Vertices were pushed row by row, so a step down one ring adds segments + 1. With 56
            // segments, quad i = 1, j = 2 has a = 59, b = 60, c = 116 and d = 117.
            const int a = i * (segments + 1) + j, b = a + 1, c = a + segments + 1, d = c + 1;
            m->triangles.insert(m->triangles.end(), {a, b, c, b, d, c});
        }
    // Normals and bounds are derived from the finished lists, so this stays after both loops.
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// The clear texels of a canvas picture keep a colour, as the game's do: all-zero texels are cuts.
constexpr Color32 kClear{1, 1, 1, 0};

// Builds a checkerboard with squares of `cell` texels. With `holes` set, the odd squares take
// kClear and `b` is ignored, which is why the overlay layers can pass {} for it.
Texture2DPtr pattern(int side, Color32 a, Color32 b, int cell, bool holes) {
    auto t = std::make_shared<Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Integer division gives the square's column and row. With cell 64, texel (70, 10) is
            // in column 1, row 0; the sum is odd, so it gets the second colour.
            const bool on = ((x / cell) + (y / cell)) % 2 == 0;
            t->pixels()[static_cast<std::size_t>(y * side + x)] = on ? a : (holes ? kClear : b);
        }
    return t;
}

// Makes one flat-coloured Image and returns its object, so that the caller can turn it into a
// gauge or hang a label under it.
GameObject* uiBox(GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size, Color c) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(at);
    o->AddComponent<Image>()->color = c;
    return o;
}

// Assigned by buildScene on each run, so it refers to the layer of the scene built last. A Bench
// has to exist before it is read.
Texture2DPtr erasable;  // the face's first overlay layer

void buildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // The camera stands on the negative z side: the head's front is its low-z half, and the wall
    // at z = 3 lies behind everything.
    cam->transform().localPosition = {0, 0.2f, -3.2f};
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color{0.85f, 0.9f, 0.95f, 1};

    // The head: skinned, with two blend shapes posed and five overlay layers.
    MeshPtr head = sphere(48, 56, {0.8f, 1.0f, 0.85f});
    // One offset per head vertex, in the mesh's own vertex order. Cheeks widens in proportion to
    // x, so a vertex at x = 0.8 gets 0.08; Nose pushes only the cap with z below -0.6 towards the
    // camera.
    std::vector<glm::vec3> cheeks(head->vertices.size()), nose(head->vertices.size());
    for (std::size_t i = 0; i < head->vertices.size(); ++i) {
        cheeks[i] = glm::vec3(head->vertices[i].x * 0.1f, 0, 0);
        nose[i] = glm::vec3(0, 0, head->vertices[i].z < -0.6f ? -0.1f : 0.0f);
    }
    head->AddBlendShapeFrame("Cheeks", cheeks);
    head->AddBlendShapeFrame("Nose", nose);
    auto face =
        Material::Create("Face", Color::white(),
                         pattern(1024, {235, 190, 160, 255}, {225, 180, 150, 255}, 64, false));
    // The squares measure 9, 16, 23, 30 and 37 texels, so the layers' holes don't line up and the
    // number of layers covering a texel varies over the face.
    for (int i = 0; i < 5; ++i)
        face->SetTexture("_Overlay" + std::to_string(i),
                         pattern(1024, {90, 50, 40, 255}, {}, 9 + i * 7, true));
    erasable = face->GetTexture("_Overlay0");
    // As the customer's skin: the brush's cuts are drawn with smooth edges.
    face->SetFloat(CutEdgeSmoother::kProperty, 1.0f);
    GameObject* h = GameObject::Create("Head");
    h->transform().localPosition = {0, 0.4f, 0};
    auto* skin = h->AddComponent<SkinnedMeshRenderer>();
    skin->setSharedMesh(head);
    skin->setSharedMaterial(face);
    skin->SetBlendShapeWeight("Cheeks", 40);
    skin->SetBlendShapeWeight("Nose", 70);

    GameObject* body = GameObject::Create("Body");
    body->transform().localPosition = {0, -1.6f, 0.3f};
    body->AddComponent<MeshFilter>()->setSharedMesh(sphere(24, 32, {1.1f, 1.2f, 0.7f}));
    body->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Create(
        "Wear", Color::white(), pattern(256, {90, 140, 200, 255}, {80, 120, 190, 255}, 16, false)));

    GameObject* wall = GameObject::Create("Wall");
    wall->transform().localPosition = {0, 0, 3};
    wall->transform().localScale = {8, 12, 1};
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // The UVs run to 4 and 6 over a wall of 8 by 12 units, so one texture span is 2 by 2 units and
    // the checks stay square.
    quad->uv = {{0, 0}, {4, 0}, {4, 6}, {0, 6}};
    // This winding gives normals along negative z, towards the camera.
    quad->triangles = {0, 3, 2, 0, 2, 1};
    quad->RecalculateNormals();
    wall->AddComponent<MeshFilter>()->setSharedMesh(quad);
    wall->AddComponent<MeshRenderer>()->setSharedMaterial(
        Material::Create("Tiles", Color::white(),
                         pattern(512, {250, 250, 245, 255}, {220, 225, 230, 255}, 32, false)));

    auto* fx = GameObject::Create("Sparkle")->AddComponent<ParticleSystem>();
    fx->startSpeed = 0.3f;
    fx->startSize = 0.15f;
    fx->shapeRadius = 0.6f;
    fx->Emit(40);

    // The screen layer of a play.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    uiBox(canvas, "TopBar", {0, 520}, {640, 96}, Color{1, 1, 1, 0.85f});
    // The centres fall at x = -280, -140, 0, 140 and 280, evenly about the middle.
    for (int i = 0; i < 5; ++i)
        uiBox(canvas, "Icon", {-280.0f + 140.0f * static_cast<float>(i), 520}, {96, 96},
              Color{0.95f, 0.55f, 0.6f, 1});
    GameObject* gauge = uiBox(canvas, "Gauge", {0, 440}, {560, 24}, Color{0.3f, 0.8f, 0.4f, 1});
    gauge->GetComponent<Image>()->type = Image::Type::Filled;
    gauge->GetComponent<Image>()->fillMethod = Image::FillMethod::Horizontal;
    // A horizontal fill of 0.6 shows 336 of the gauge's 560 units.
    gauge->GetComponent<Image>()->setFillAmount(0.6f);
    GameObject* ok = uiBox(canvas, "OkButton", {0, -460}, {320, 120}, Color{1, 0.6f, 0.2f, 1});
    GameObject* label = GameObject::Create("Text", ok);
    label->AddComponent<RectTransform>()->sizeDelta = {320, 120};
    auto* text = label->AddComponent<Text>();
    text->text = "OK";
    text->fontSize = 64;
    text->alignment = TextAnchor::MiddleCenter;
    GameObject* money = GameObject::Create("Money", canvas);
    auto* mrt = money->AddComponent<RectTransform>();
    mrt->sizeDelta = {400, 60};
    mrt->setAnchoredPosition({0, 380});
    auto* moneyText = money->AddComponent<Text>();
    moneyText->text = "12,345,678 <color=#ffcc00>G</color>";
    moneyText->fontSize = 44;
    moneyText->alignment = TextAnchor::MiddleCenter;
    // Covers the full reference screen at a quarter alpha, so this box has to be blended over the
    // picture rather than just copied.
    uiBox(canvas, "Fade", {0, 0}, {640, 1136}, Color{0, 0, 0, 0.25f});
}

// A ready scene with its renderer and target. Members are constructed before the constructor body,
// so the World exists when buildScene creates its objects. The world is stepped just once, here;
// the timed loops only render, so animation and particle updates stay out of the figures.
struct Bench {
    World world;
    FrameRenderer renderer;
    FrameBuffer frame;
    Bench() {
        // The screen size is set ahead of buildScene, so the canvas and its scaler are created
        // with the reference size already in place.
        Screen::width = 640;
        Screen::height = 1136;
        buildScene();
        world.step(1.0f / 60.0f);
        renderer.render(frame);  // warm the glyph cache and buffers
    }
};

void BM_Frame(benchmark::State& state) {
    RasterThreads::shared().setThreadCount(static_cast<int>(state.range(0)));
    Bench b;
    for (auto _ : state) {
        b.renderer.render(b.frame);
        benchmark::DoNotOptimize(b.frame.pixels().data());
    }
    // kIsRate divides the iteration count by the elapsed time, which gives frames per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The thread pool is shared by the process, so the count is put back to 8 or a one-thread run
    // would carry over into whatever draws next.
    RasterThreads::shared().setThreadCount(8);
}
// Real time is needed because the drawing is spread over several threads, and the main thread's
// CPU time would leave out the work of the others.
BENCHMARK(BM_Frame)
    ->Name("Frame640x1136/threads")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Builds a fresh scene per call and leaves the shared pool at `threads` when it returns.
double framesPerSecond(int threads, int supersampling = 2) {
    RasterThreads::shared().setThreadCount(threads);
    Bench b;
    // The warm-up frame in Bench's constructor has already been drawn by now, so the factor given
    // here first applies to the first timed frame.
    b.renderer.setSupersampling(supersampling);
    constexpr int kFrames = 40;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) b.renderer.render(b.frame);
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return kFrames / s;
}

// Median seconds of one frame; `before` runs ahead of each frame.
template <typename Before>
double frameSeconds(Bench& b, Before&& before) {
    constexpr int kFrames = 30;
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        // The clock starts ahead of `before`, so a brush step counts as part of its frame's cost.
        const auto start = std::chrono::steady_clock::now();
        before(i);
        b.renderer.render(b.frame);
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return bench::median(times);
}

// A finger dragging about 9 canvas pixels a frame across the face.
glm::vec2 dragPoint(int frame) {
    // Frame 0 is at (-0.3, -0.1) and frame 30 at (-0.03, -0.04).
    return {-0.3f + 0.009f * static_cast<float>(frame), -0.1f + 0.002f * static_cast<float>(frame)};
}

void compareErasingFrames() {
    Bench b;
    game::EraseCode canvas;
    // One texture fills all three roles, so the brush works on the very layer the head is drawn
    // with. The textures are assigned before ResetCanvas is called.
    canvas.erase_texture = erasable;
    canvas.keep_texture = erasable;
    canvas.success_texture = erasable;
    canvas.ResetCanvas();
    const double still = frameSeconds(b, [](int) {});
    const double erasing = frameSeconds(b, [&](int i) { canvas.EraseBrush(dragPoint(i)); });
    // As if the whole layer had changed: every layer is blended again.
    const double everything = frameSeconds(b, [&](int i) {
        // The + 30 carries the stroke on from where the erasing run ended, so the two runs use
        // points 0 to 29 and 30 to 59 and this one doesn't go over the same path again.
        canvas.EraseBrush(dragPoint(i + 30));
        // The full-size rectangle is marked after the brush step and before Apply, so this Apply
        // covers the whole layer instead of the brush's small area.
        erasable->markDirty({0, 0, erasable->width(), erasable->height()});
        erasable->Apply();
    });
    std::printf("median frame: still %.2f ms, erasing %.2f ms, erasing re-blending all %.2f ms\n",
                still * 1e3, erasing * 1e3, everything * 1e3);
    // Above 1 means that limiting the work to dirty rectangles pays: 12 ms against 8 ms would
    // print 1.50.
    std::printf("ratio: erasing frame, re-blend everything / dirty rectangles = %.2f\n",
                everything / erasing);
    std::printf("ratio: erasing frame / still frame = %.2f\n", erasing / still);
}

// Frame rates with and without threads and anti-aliasing, then the erasing frames.
void compareFrameRates() {
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one thread.
    // The cap then gives 4 threads on 4 cores and 8 on 16.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = std::min(cores, 8);
    const double many = framesPerSecond(threads), one = framesPerSecond(1);
    std::printf("frames per second at 640 x 1136: %.1f with %d threads, %.1f with one\n", many,
                threads, one);
    std::printf("ratio: render fps / 60 fps target = %.2f\n", many / 60.0);
    std::printf("ratio: render fps, one thread / 60 fps target = %.2f\n", one / 60.0);
    std::printf("ratio: render fps, %d threads / one thread = %.2f\n", threads, many / one);
    // Same thread count as `many`, which used the default factor of 2, so the ratio of the two
    // shows the cost of supersampling alone.
    const double aliased = framesPerSecond(threads, 1);
    std::printf("frames per second with %d threads without anti-aliasing: %.1f\n", threads,
                aliased);
    std::printf("ratio: render fps, 2 x 2 supersampled / not anti-aliased = %.2f\n",
                many / aliased);
    // Sets the count explicitly, so the erasing figures don't depend on which frame-rate run came
    // last.
    RasterThreads::shared().setThreadCount(threads);
    compareErasingFrames();
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareFrameRates);
}
