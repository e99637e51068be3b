// A play scene with an erasing stroke, drawn by the GL renderer (headless
// EGL, Mesa's CPU-only llvmpipe here) against the software rasterizer, at the
// 640 x 1136 reference screen: a skinned head of about 5000 triangles with
// five 1024 x 1024 erasable overlay layers, a body, a tiled back wall,
// particles and the screen layer. Every frame a brush erases a disc on the
// first layer and publishes it, as a drag does. A GL frame is timed as the
// window shows it (drawn, screen layer included, copied into a stand-in for
// the window's framebuffer and finished on the GPU, no read back) and as a
// screenshot takes it (read back into memory). Prints
// frames per second on one thread and on all, the slowest frame of the
// scripted stroke against the 16.7 ms a frame may take, and how much of a
// canvas a frame sends and remakes mipmaps for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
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
#include "engine/render/gl/GlPresenter.h"
#include "engine/render/gl/GlRenderer.h"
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

namespace {

using namespace engine;

constexpr int kCanvasSide = 1024;
// The brush's bounding square is 2 * 14 + 1 = 29 texels a side, 841 texels out of the canvas's
// 1,048,576.
constexpr int kBrushRadius = 14;
constexpr int kStrokeFrames = 120;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Builds a grid of (rings + 1) x (segments + 1) vertices from the top pole down to the bottom one.
// The last column repeats the first one's positions with u = 1 instead of 0, so the texture closes
// without a smeared strip. The head, at 48 x 56, gets 2793 vertices and 5376 triangles.
MeshPtr sphere(int rings, int segments, glm::vec3 scale) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float th = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
            const float ph = 6.28318531f * static_cast<float>(j) / static_cast<float>(segments);
            // The scale goes into the vertices themselves, so the normals and bounds worked out
            // below are those of the stretched shape.
            m->vertices.push_back(
                glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) *
                scale);
            m->uv.push_back({static_cast<float>(j) / static_cast<float>(segments),
                             1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // a and b are neighbours on one ring, c and d lie below them on the next. With 56
            // segments, i = 1 and j = 0 give a = 57, b = 58, c = 114, d = 115. The extra column
            // keeps b and d inside their own rows.
            const int a = i * (segments + 1) + j, b = a + 1, c = a + segments + 1, d = c + 1;
            m->triangles.insert(m->triangles.end(), {a, b, c, b, d, c});
        }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// A checkerboard: a cell takes colour a where its column and row numbers add up to an even number,
// b elsewhere. A side of 1024 with cells of 64 gives 16 x 16 squares.
Texture2DPtr pattern(int side, Color32 a, Color32 b, int cell) {
    auto t = std::make_shared<Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            t->pixels()[static_cast<std::size_t>(y * side + x)] =
                ((x / cell) + (y / cell)) % 2 == 0 ? a : b;
    // The pixels were written straight into the array, so the changed area has to be named before
    // Apply publishes it.
    t->markDirty({0, 0, side, side});
    t->Apply();
    return t;
}

void uiBox(GameObject* parent, glm::vec2 at, glm::vec2 size, Color c) {
    GameObject* o = GameObject::Create("Box", parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->setAnchoredPosition(at);
    o->AddComponent<Image>()->color = c;
}

// The scene; returns the canvas the stroke erases.
Texture2DPtr buildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().localPosition = {0, 0.2f, -3.2f};
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color{0.85f, 0.9f, 0.95f, 1};

    MeshPtr head = sphere(48, 56, {0.8f, 1.0f, 0.85f});
    // A blend shape holds one offset per vertex, in vertex order. Each offset here is a tenth of
    // the vertex's own x, so the sides move outwards and the middle line stays still.
    std::vector<glm::vec3> cheeks(head->vertices.size());
    for (std::size_t i = 0; i < head->vertices.size(); ++i)
        cheeks[i] = glm::vec3(head->vertices[i].x * 0.1f, 0, 0);
    head->AddBlendShapeFrame("Cheeks", cheeks);
    auto face =
        Material::Create("Face", Color::white(),
                         pattern(kCanvasSide, {235, 190, 160, 255}, {225, 180, 150, 255}, 64));
    std::vector<Texture2DPtr> layers;
    for (int i = 0; i < 5; ++i) {
        // The cells are 9, 16, 23, 30 and 37 texels wide, so the layers' edges rarely line up and
        // the opaque and transparent parts of all five mix over the face.
        layers.push_back(pattern(kCanvasSide, {90, 50, 40, 255}, {}, 9 + i * 7));
        // The layers take the names _Overlay0 to _Overlay4; the first is the one handed back for
        // erasing.
        face->SetTexture("_Overlay" + std::to_string(i), layers.back());
    }
    GameObject* h = GameObject::Create("Head");
    h->transform().localPosition = {0, 0.4f, 0};
    auto* skin = h->AddComponent<SkinnedMeshRenderer>();
    skin->setSharedMesh(head);
    skin->setSharedMaterial(face);
    skin->SetBlendShapeWeight("Cheeks", 40);

    GameObject* body = GameObject::Create("Body");
    body->transform().localPosition = {0, -1.6f, 0.3f};
    body->AddComponent<MeshFilter>()->setSharedMesh(sphere(24, 32, {1.1f, 1.2f, 0.7f}));
    body->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Create(
        "Wear", Color::white(), pattern(256, {90, 140, 200, 255}, {80, 120, 190, 255}, 16)));
    GameObject* wall = GameObject::Create("Wall");
    // The camera stands at z = -3.2, so the wall at z = 3 lies behind both the head and the body.
    wall->transform().localPosition = {0, 0, 3};
    wall->transform().localScale = {8, 12, 1};
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // The texture coordinates run past 1, so the picture has to repeat: 4 times across a width of
    // 8 and 6 times up a height of 12, which makes each repeat 2 x 2 units and keeps the tiles
    // square.
    quad->uv = {{0, 0}, {4, 0}, {4, 6}, {0, 6}};
    quad->triangles = {0, 3, 2, 0, 2, 1};
    quad->RecalculateNormals();
    wall->AddComponent<MeshFilter>()->setSharedMesh(quad);
    wall->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Create(
        "Tiles", Color::white(), pattern(512, {250, 250, 245, 255}, {220, 225, 230, 255}, 32)));
    auto* fx = GameObject::Create("Sparkle")->AddComponent<ParticleSystem>();
    fx->startSpeed = 0.3f;
    fx->startSize = 0.15f;
    fx->shapeRadius = 0.6f;
    fx->Emit(40);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    uiBox(canvas, {0, 520}, {640, 96}, Color{1, 1, 1, 0.85f});
    // The five boxes are centred at x = -280, -140, 0, 140 and 280, over the translucent bar made
    // just before them.
    for (int i = 0; i < 5; ++i)
        uiBox(canvas, {-280.0f + 140.0f * static_cast<float>(i), 520}, {96, 96},
              Color{0.95f, 0.55f, 0.6f, 1});
    GameObject* money = GameObject::Create("Money", canvas);
    money->AddComponent<RectTransform>()->sizeDelta = {400, 60};
    auto* text = money->AddComponent<Text>();
    text->text = "12,345,678 G";
    text->fontSize = 44;
    text->alignment = TextAnchor::MiddleCenter;
    return layers.front();
}

// One brush step of the drag: a transparent disc, published at once.
void eraseStep(Texture2D& canvas, int step) {
    // The step wraps after 120, so t stays below 1. The centre moves from x = 256 to 763 and
    // swings about 102 texels around y = 512. The whole brush square thus stays inside the canvas,
    // which is why the loops below need no bounds check; a larger radius or a longer path would
    // need one. The centre moves at most about 7 texels a step, less than the radius, so the discs
    // join into one trail.
    const float t = static_cast<float>(step % kStrokeFrames) / kStrokeFrames;
    const int cx = static_cast<int>(kCanvasSide * (0.25f + 0.5f * t));
    const int cy = static_cast<int>(kCanvasSide * (0.5f + 0.1f * std::sin(6.28f * t)));
    for (int y = cy - kBrushRadius; y <= cy + kBrushRadius; ++y)
        for (int x = cx - kBrushRadius; x <= cx + kBrushRadius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= kBrushRadius * kBrushRadius)
                canvas.pixels()[static_cast<std::size_t>(y * kCanvasSide + x)] = Color32{};
    // The rectangle is x, y, width and height. The + 1 takes in the last row and column of the
    // disc; texels left outside it would be changed in memory without being reported as changed.
    canvas.markDirty(
        {cx - kBrushRadius, cy - kBrushRadius, 2 * kBrushRadius + 1, 2 * kBrushRadius + 1});
    canvas.Apply();
}

// The frame rate is taken over the whole loop, while the slowest, first and median times come from
// frames timed one by one. The first frame is stroke frame 0, which follows an untimed warm-up
// frame.
struct Stroke {
    double framesPerSecond = 0.0;
    double slowestMs = 0.0;
    int slowestFrame = 0;
    double medianMs = 0.0;
    double firstMs = 0.0;
    double texelsSentPerFrame = 0.0;  // GL only
    double mipTexelsPerFrame = 0.0;   // GL only
};

// Shown: as the window takes a GL frame; ReadBack: into memory, as a screenshot.
enum class Drawn { Software, Shown, ReadBack };

// A running total for the current context, so a stroke's share is the difference of two readings.
// Without a renderer it is 0.
std::uint64_t texelsSent() {
    GlRenderer* gl = GlRenderer::shared();
    return gl ? gl->textures().texelsUploaded() : 0;
}

// The same kind of running total for mipmap texels, also meant to be read twice and subtracted.
std::uint64_t mipTexels() {
    GlRenderer* gl = GlRenderer::shared();
    return gl ? gl->textures().mips().texelsWritten() : 0;
}

// Where the window's frame goes: a plain buffer of the screen's size standing in for
// the window's framebuffer. Made and ended while the stroke's context is current.
struct StandInWindow {
    GlPresenter presenter;
    GlFrameTarget window;
};

void drawFrame(FrameRenderer& renderer, FrameBuffer& frame, StandInWindow* shown) {
    if (shown && renderer.drawOnGpu()) {
        shown->window.bind(Screen::width, Screen::height, 1);
        shown->presenter.show(GlRenderer::shared()->frame(), Screen::width, Screen::height,
                              shown->window.framebuffer());
        // GL commands may be queued and return early. Waiting for them here makes the caller's
        // clock cover the drawing and not just the handing over of commands.
        GlRenderer::finish();
        return;
    }
    renderer.render(frame);
    benchmark::DoNotOptimize(frame.pixels().data());
}

// The scripted drag: every frame a brush step, then the frame drawn.
Stroke playStroke(Drawn drawn) {
    // The world comes before the scene's objects, and the screen size is set before the scene is
    // built and stepped.
    World world;
    Screen::width = 640;
    Screen::height = 1136;
    Texture2DPtr canvas = buildScene();
    // The only world step of the stroke. The timed loop does not step the world again, so its
    // figures hold the brush and the drawing but no simulation.
    world.step(1.0f / 60.0f);
    // Shown and ReadBack use the same GPU backend; only the window pointer given to drawFrame
    // tells them apart.
    FrameRenderer renderer(drawn == Drawn::Software ? FrameRenderer::Backend::Software
                                                    : FrameRenderer::Backend::Gpu);
    FrameBuffer frame;
    // Declared after the renderer, so it is destroyed before it, and before the function returns
    // to callers that may stop the GL context.
    std::optional<StandInWindow> shown;
    if (drawn == Drawn::Shown) shown.emplace();
    StandInWindow* window = shown ? &*shown : nullptr;
    drawFrame(renderer, frame, window);  // warm caches and uploads
    Stroke s;
    // Read after the warm-up frame, so the first full upload of every texture is not counted as
    // part of the stroke.
    const std::uint64_t sentBefore = texelsSent(), mipsBefore = mipTexels();
    std::vector<double> took;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStrokeFrames; ++i) {
        const auto before = std::chrono::steady_clock::now();
        eraseStep(*canvas, i);
        drawFrame(renderer, frame, window);
        took.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before)
                .count());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.framesPerSecond = kStrokeFrames / seconds;
    // The iterator gives both figures: the time itself and, by its distance from the start, the
    // frame's number in the stroke.
    const auto slowest = std::max_element(took.begin(), took.end());
    s.slowestMs = *slowest;
    s.slowestFrame = static_cast<int>(slowest - took.begin());
    s.firstMs = took.front();
    s.medianMs = bench::median(took);
    s.texelsSentPerFrame = static_cast<double>(texelsSent() - sentBefore) / kStrokeFrames;
    s.mipTexelsPerFrame = static_cast<double>(mipTexels() - mipsBefore) / kStrokeFrames;
    return s;
}

// One iteration is a whole playStroke call, so the reported time covers building the scene and the
// warm-up frame as well as the 120 stroke frames. Argument 1 picks GL, 0 the software rasterizer.
void BM_StrokeFrame(benchmark::State& state) {
    const Drawn drawn = state.range(0) ? Drawn::Shown : Drawn::Software;
    for (auto _ : state) benchmark::DoNotOptimize(playStroke(drawn).framesPerSecond);
}
BENCHMARK(BM_StrokeFrame)->Name("StrokeOf120Frames/gl")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeFrame)
    ->Name("StrokeOf120Frames/software")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// llvmpipe takes its thread count when the context is made.
bool startGl(const char* threads) {
    // An existing context would keep its old thread count, so it is ended before the variable
    // changes. If the new start fails, no context is left.
    GlRenderer::stop();
    // A null argument removes the variable and leaves the count to llvmpipe; "0" makes it draw on
    // the calling thread.
    if (threads)
        setenv("LP_NUM_THREADS", threads, 1);
    else
        unsetenv("LP_NUM_THREADS");
    std::string why;
    if (GlRenderer::startHeadless(why)) return true;
    std::printf("no OpenGL ES 3 context (%s): GL figures skipped\n", why.c_str());
    return false;
}

// "--stroke gl|gl1|software|software1": that stroke alone, for a profiler.
int strokeAlone(const std::string& which) {
    // A final 1 asks for one thread, so "gl1" and "software1" are the single-threaded strokes.
    // Otherwise the rasterizer gets 8 threads, whatever the number of cores.
    const bool one = which.ends_with('1');
    RasterThreads::shared().setThreadCount(one ? 1 : 8);
    // Any word that does not begin with "gl" plays the software stroke. A GL stroke without a
    // context ends with exit code 1, unlike the full run, which then answers 0.
    const bool gpu = which.starts_with("gl");
    if (gpu && !startGl(one ? "0" : nullptr)) return 1;
    const Stroke s = playStroke(gpu ? Drawn::Shown : Drawn::Software);
    std::printf("%s: %.1f frames per second, slowest %.2f ms (frame %d), first %.2f, median %.2f\n",
                which.c_str(), s.framesPerSecond, s.slowestMs, s.slowestFrame, s.firstMs,
                s.medianMs);
    GlRenderer::stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Looked at before the benchmark library sees the arguments, because the library would report
    // --stroke as unrecognized and end the program.
    if (argc == 3 && std::string(argv[1]) == "--stroke") return strokeAlone(argv[2]);
    const bool gl = startGl(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (gl) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A machine without a GL context is no failure: the comparisons are left out and the program
    // still answers 0.
    if (!gl) return 0;
    // hardware_concurrency may answer 0 when the count is unknown, hence the lower bound of 1.
    // With 16 cores the software side still gets 8 threads.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = std::min(cores, 8);

    // These GL strokes run on the context started with llvmpipe's own thread count. It stays up
    // during the software strokes, which keep off it by their choice of backend.
    const Stroke glMany = playStroke(Drawn::Shown);
    const Stroke glReadMany = playStroke(Drawn::ReadBack);
    RasterThreads::shared().setThreadCount(threads);
    const Stroke softMany = playStroke(Drawn::Software);
    RasterThreads::shared().setThreadCount(1);
    const Stroke softOne = playStroke(Drawn::Software);
    RasterThreads::shared().setThreadCount(threads);
    // The one-thread GL stroke needs a new context, so it runs after everything that uses the
    // first one.
    startGl("0");  // llvmpipe drawing on the calling thread alone
    const Stroke glOne = playStroke(Drawn::Shown);
    GlRenderer::stop();

    std::printf(
        "erasing stroke at 640 x 1136, frames per second: gl shown %.1f (llvmpipe's own "
        "threads), %.1f (one thread), read back %.1f; software %.1f (%d threads), %.1f (one)\n",
        glMany.framesPerSecond, glOne.framesPerSecond, glReadMany.framesPerSecond,
        softMany.framesPerSecond, threads, softOne.framesPerSecond);
    std::printf(
        "slowest frame, ms: gl %.2f, gl one thread %.2f, gl read back %.2f, software %.2f, "
        "one %.2f; gl's slowest is stroke frame %d, its first %.2f, median %.2f\n",
        glMany.slowestMs, glOne.slowestMs, glReadMany.slowestMs, softMany.slowestMs,
        softOne.slowestMs, glMany.slowestFrame, glMany.firstMs, glMany.medianMs);
    // Above 1 the average frame beats the 60 fps target; a single slow frame can hide in that
    // average, so the slowest is compared separately below.
    std::printf("ratio: gl fps / 60 fps target = %.2f\n", glMany.framesPerSecond / 60.0);
    std::printf("ratio: gl fps / software fps, all threads = %.2f\n",
                glMany.framesPerSecond / softMany.framesPerSecond);
    std::printf("ratio: gl fps / software fps, one thread = %.2f\n",
                glOne.framesPerSecond / softOne.framesPerSecond);
    std::printf("ratio: gl read back fps / software fps, all threads = %.2f\n",
                glReadMany.framesPerSecond / softMany.framesPerSecond);
    // Below 1 even the worst frame of the drag fits its 16.7 ms.
    std::printf("ratio: gl slowest stroke frame / 16.7 ms = %.2f\n",
                glMany.slowestMs / kFrameBudgetMs);
    // Close to 1 when the warm-up frame has already paid the start-up costs; well above 1 when the
    // first brush step still carries some.
    std::printf("ratio: gl first stroke frame / median stroke frame, one thread = %.2f\n",
                glOne.firstMs / glOne.medianMs);
    // Sending just the brush's 29 x 29 square would give 841 / 1,048,576, about 0.0008; sending
    // the whole canvas every frame would give 1.
    std::printf("ratio: texels sent per stroke frame / canvas texels = %.4f\n",
                glMany.texelsSentPerFrame / (static_cast<double>(kCanvasSide) * kCanvasSide));
    // Remaking every level below the full-size one would give about 0.33, since 512 x 512 + 256 x
    // 256 and so on add up to a third of the canvas. A much smaller figure means that only the
    // area around the brush is remade.
    std::printf("ratio: mipmap texels remade per stroke frame / canvas texels = %.4f\n",
                glMany.mipTexelsPerFrame / (static_cast<double>(kCanvasSide) * kCanvasSide));
    return 0;
}
