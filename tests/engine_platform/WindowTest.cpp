// The SDL2 window under a private X server: a scripted drag pushed into SDL's
// event queue reaches the game as the primary pointer, the frame shows it and
// a screenshot records it; resizes set the screen size. Also: no display and
// no sound device are reported, and sound plays through a device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "PushMouse.h"
#include "ScopedEnv.h"
#include "XvfbDisplay.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/window/SdlAudioOutput.h"
#include "engine/platform/window/SdlWindow.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/ScreenshotRecorder.h"

// Memory the system's desktop libraries keep for the life of the process
// once a window has been opened; not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libLLVM\nleak:libX11.so\nleak:libGLX\nleak:swrast_dri\n";
}

namespace engine::gfxtest {
namespace {

// Follows the pointer with a marker and keeps what the game saw.
class PointerProbe : public Component {
  public:
    RectTransform* marker = nullptr;
    std::vector<glm::vec2> downs, ups, held;
    void Update() override {
        const glm::vec2 p(Input::mousePosition());
        if (Input::GetMouseButtonDown(0)) downs.push_back(p);
        if (Input::GetMouseButton(0)) held.push_back(p);
        if (Input::GetMouseButtonUp(0)) ups.push_back(p);
        if (marker) marker->setAnchoredPosition(p);
    }
};

TEST(WindowTest, NoDisplayIsReportedByTheReturnValue) {
    ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    SdlWindow window;
    EXPECT_FALSE(window.open());
    EXPECT_NE(window.message().find("no display"), std::string::npos);
    EXPECT_FALSE(window.isOpen());
    EXPECT_FALSE(window.pumpEvents());
}

TEST(WindowTest, AScriptedDragReachesTheGameAndShowsInTheScreenshot) {
    if (!XvfbDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbDisplay server;
    ASSERT_TRUE(server.start());
    ScopedEnv display("DISPLAY", server.display.c_str()), driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv blitter("SDL_RENDER_DRIVER", "software");  // the frame is drawn by us anyway
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);

    World world;
    SdlWindow window;
    ASSERT_TRUE(window.open({"Glowfix test", 180, 320, true})) << window.message();
    EXPECT_EQ(glm::ivec2(Screen::width, Screen::height), window.drawableSize());
    Input::setSource(window.input());

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();  // one canvas unit per pixel
    GameObject* dot = GameObject::Create("Marker", canvasObject);
    auto* rt = dot->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {12, 12};
    dot->AddComponent<Image>()->color = Color{1, 0.5f, 0, 1};
    auto* probe = GameObject::Create("Probe")->AddComponent<PointerProbe>();
    probe->marker = rt;

    auto frame = [&] {
        window.pumpEvents();
        world.step(1.0f / 60.0f);
        window.present();
    };
    frame();  // settle: the window's own enter and expose events
    const std::uint32_t id = window.windowId();
    pushMouse(SDL_MOUSEBUTTONDOWN, id, 30, 280);
    frame();
    for (int step = 1; step <= 4; ++step) {
        pushMouse(SDL_MOUSEMOTION, id, 30 + step * 30, 280 - step * 45);
        frame();
    }
    pushMouse(SDL_MOUSEBUTTONUP, id, 150, 100);
    frame();

    const float h = static_cast<float>(Screen::height);
    ASSERT_EQ(probe->downs.size(), 1u);
    ASSERT_EQ(probe->ups.size(), 1u);
    EXPECT_EQ(probe->downs[0], glm::vec2(30.5f, h - 280.5f));  // origin bottom-left
    EXPECT_EQ(probe->ups[0], glm::vec2(150.5f, h - 100.5f));
    EXPECT_EQ(probe->held.size(), 5u);
    EXPECT_EQ(probe->held.back(), glm::vec2(150.5f, h - 100.5f));

    // The shown frame and the screenshot both have the marker where the drag ended.
    const Color32 orange{255, 128, 0, 255};
    EXPECT_EQ(window.frame().pixel(150, static_cast<int>(h - 101)), orange);
    const auto dir = std::filesystem::temp_directory_path() / "glowfix_gfx_window_shot";
    std::filesystem::remove_all(dir);
    ScreenshotRecorder shots(dir.string());
    ASSERT_TRUE(shots.capture("drag"));
    EXPECT_TRUE(std::filesystem::file_size(shots.files()[0]) > 100);
    std::filesystem::remove_all(dir);

    // A resize makes the drawable size the screen size.
    SDL_SetWindowSize(SDL_GetWindowFromID(id), 240, 300);
    for (int i = 0; i < 100 && Screen::width != 240; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window.pumpEvents();
    }
    EXPECT_EQ(glm::ivec2(Screen::width, Screen::height), glm::ivec2(240, 300));
    window.present();
    EXPECT_EQ(window.frame().width(), 240);
    window.close();
    EXPECT_FALSE(window.pumpEvents());
}

TEST(WindowTest, SoundPlaysThroughADeviceOrIsReportedMissing) {
    {
        ScopedEnv none("SDL_AUDIODRIVER", "no-such-driver");
        Debug::setCapture(true);
        Debug::clearCaptured();
        EXPECT_EQ(SdlAudioOutput::open(), nullptr);
        EXPECT_EQ(Debug::captured().size(), 1u);
        Debug::setCapture(false);
    }
    ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<SdlAudioOutput> out = SdlAudioOutput::open();
    ASSERT_NE(out, nullptr);
    out->start({1, AudioClip::CreateTone("beep", 0.05f, 880.0f), 1.0f, 1.0f, false, true, 0.0f});
    out->start({2, AudioClip::CreateTone("tune", 0.05f, 440.0f), 1.0f, 1.0f, true, false, 0.0f});
    EXPECT_EQ(out->voiceCount(), 2);
    // The device plays on its own thread: the one-shot ends, the loop goes on.
    for (int i = 0; i < 100 && out->voiceCount() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(out->voiceCount(), 1);
    out->stop(2);
    EXPECT_EQ(out->voiceCount(), 0);

    // A clip made on first read is made by the caller that starts it, never
    // on the device's thread.
    std::thread::id madeOn;
    auto lazy = AudioClip::CreateLazy("lazy", 441, 44100, 1, [&madeOn] {
        madeOn = std::this_thread::get_id();
        return std::vector<float>(441, 0.1f);
    });
    out->start({3, lazy, 1.0f, 1.0f, false, true, 0.0f});
    EXPECT_TRUE(lazy->rendered());
    EXPECT_EQ(madeOn, std::this_thread::get_id());
    out->stop(3);
}

}  // namespace
}  // namespace engine::gfxtest
