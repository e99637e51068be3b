// The window on the GL renderer under a private X server (Mesa's GLX): the
// context is made, frames are drawn by the GPU path and a scripted drag that
// erases a canvas over a skin shows the skin where the pointer went, in the
// frame the window drew and on the X server's screen itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/window/SdlWindow.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/RasterMaterial.h"
#include "engine/scene/World.h"
#include "tests/engine_platform/PushMouse.h"
#include "tests/engine_platform/ScopedEnv.h"
#include "tests/engine_platform/XvfbDisplay.h"
#include "tests/engine_render/GfxFixture.h"
#include "tests/engine_render_gl/XwdScreen.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libLLVM\nleak:libX11.so\nleak:libGLX\nleak:swrast_dri\n";
}

namespace engine::gltest {
namespace {

using gfxtest::pushMouse;
using gfxtest::ScopedEnv;
using gfxtest::XvfbDisplay;

// Erases a disc of the canvas under the held pointer (the canvas fills the screen).
class Eraser : public Component {
  public:
    Texture2DPtr canvas;
    void Update() override {
        if (!Input::GetMouseButton(0)) return;
        const glm::vec2 p(Input::mousePosition());
        const int cx = static_cast<int>(p.x / static_cast<float>(Screen::width) * 64.0f);
        const int cy = static_cast<int>(p.y / static_cast<float>(Screen::height) * 64.0f);
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) canvas->SetPixel32(x, y, {0, 0, 0, 0});
        canvas->Apply();
    }
};

// A folder of the test's own, removed after the server that writes into it has ended.
struct TemporaryFolder {
    TemporaryFolder() {
        char pattern[] = "/tmp/glowfix-xvfb-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~TemporaryFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    std::string path;
};

// The server draws what the window sends in its own time: waits up to two seconds.
bool screenShows(const XwdScreen& screen, int x, int y, Color32 expected) {
    for (int tries = 0; tries < 100; ++tries) {
        const std::optional<Color32> c = screen.pixel(x, y);
        if (c && gfxtest::near(*c, expected, 3)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(GlWindow, AScriptedDragErasesOnScreen) {
    if (!XvfbDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed";
    const TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    XvfbDisplay server;
    server.screenFolder = folder.path;
    ASSERT_TRUE(server.start());
    const XwdScreen screen(folder.path + "/Xvfb_screen0");
    ScopedEnv display("DISPLAY", server.display.c_str()), driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);

    World world;
    SdlWindow window;
    WindowOptions options{"Glowfix GL test", 180, 320, true, true};
    ASSERT_TRUE(window.open(options)) << window.message();
    if (!window.drawsWithGl())
        GTEST_SKIP() << "no GL context in the window, nothing shown by GL: " << window.glMessage();
    ASSERT_NE(GlRenderer::shared(), nullptr);
    Input::setSource(window.input());

    gfxtest::orthoCamera(1.0f, Color::black());
    auto skin = std::make_shared<Texture2D>(64, 64, Color32{230, 180, 150, 255});
    skin->Apply();
    auto canvas = std::make_shared<Texture2D>(64, 64, Color32{40, 60, 200, 255});
    canvas->Apply();
    auto face = gfxtest::unlit(Color::white(), skin);
    face->SetTexture(RasterMaterial::overlayProperty(0), canvas);
    const float aspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    gfxtest::addMesh("Face", gfxtest::quadMesh(2.0f * aspect, 2.0f), face);
    GameObject::Create("Eraser")->AddComponent<Eraser>()->canvas = canvas;

    auto frame = [&] {
        window.pumpEvents();
        world.step(1.0f / 60.0f);
        window.present();
    };
    frame();
    const Color32 before = window.frame().pixel(90, 160);
    int left = 0, top = 0;
    SDL_GetWindowPosition(window.sdlWindow(), &left, &top);
    EXPECT_TRUE(screenShows(screen, left + 90, top + 160, {40, 60, 200, 255}))
        << "the canvas is on the screen before the drag";
    const std::uint32_t id = window.windowId();
    pushMouse(SDL_MOUSEBUTTONDOWN, id, 30, 160);
    frame();
    for (int step = 1; step <= 6; ++step) {
        pushMouse(SDL_MOUSEMOTION, id, 30 + step * 20, 160);
        frame();
    }
    pushMouse(SDL_MOUSEBUTTONUP, id, 150, 160);
    frame();

    EXPECT_TRUE(gfxtest::near(before, {40, 60, 200, 255}, 3)) << "the canvas covers the skin";
    for (int x : {40, 90, 140})
        EXPECT_TRUE(
            gfxtest::near(window.frame().pixel(x, Screen::height - 161), {230, 180, 150, 255}, 3))
            << "the skin shows along the drag at x " << x;
    EXPECT_TRUE(gfxtest::near(window.frame().pixel(90, 40), {40, 60, 200, 255}, 3))
        << "away from the drag the canvas stays";
    for (int x : {40, 90, 140})
        EXPECT_TRUE(screenShows(screen, left + x, top + 160, {230, 180, 150, 255}))
            << "on the X screen too, the skin shows along the drag at x " << x;
    EXPECT_TRUE(screenShows(screen, left + 90, top + 320 - 41, {40, 60, 200, 255}))
        << "and the canvas away from it";
    window.close();
    EXPECT_EQ(GlRenderer::shared(), nullptr);
}

}  // namespace
}  // namespace engine::gltest
