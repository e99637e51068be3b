// Screenshots: the PNG holds the frame the right way up, files are numbered
// and named, a folder that cannot be written costs one log line and no run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/ModalOverlay.h"
#include "engine/ui/draw/ScreenshotRecorder.h"
#include "tests/engine_render/GfxFixture.h"

namespace engine::gfxtest {
namespace {

namespace fs = std::filesystem;

class Screenshots : public ::testing::Test {
  protected:
    World world;
    // The process id keeps runs side by side from sharing a folder. SetUp only deletes it, so the
    // recorder has to create it before its first file.
    fs::path dir = fs::temp_directory_path() / ("glowfix_gfx_shots_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        Screen::width = 90;
        Screen::height = 160;
        Debug::setCapture(true);
        Debug::clearCaptured();
    }
    void TearDown() override {
        Debug::setCapture(false);
        // The panel is static state that one test shows and does not hide, so it would cover the
        // pictures of later tests in the same run.
        ModalOverlay::reset();
        fs::remove_all(dir);
    }
    // A scene whose top half is red (a camera view) and bottom-left corner has a UI square.
    void buildScene() {
        Camera* cam = orthoCamera(1.0f, Color{0, 0, 1, 1});
        // The quad is centred at y 0.5 and one unit high, so it fills y 0 to 1, the upper half of
        // a view from -1 to 1.
        addMesh("Top", quadMesh(10, 1), unlit(Color{1, 0, 0, 1}), {0, 0.5f, 0});
        (void)cam;
        GameObject* c = GameObject::Create("Canvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Corner", c);
        auto* rt = o->AddComponent<RectTransform>();
        // Anchors and pivot at the bottom left put the square in rows 150 to 159 counted from the
        // top, where the checks at row 157 look.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {10, 10};
        o->AddComponent<Image>()->color = Color{0, 1, 0, 1};
    }
};

// Decoded picture, three bytes a pixel with the top row first. For a width of 90, at(2, 157)
// starts at byte (157 * 90 + 2) * 3 = 42396. There is no range check, so the picture must have
// loaded.
struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    [[nodiscard]] Color32 at(int x, int yFromTop) const {
        const auto i = static_cast<std::size_t>((yFromTop * w + x) * 3);
        return {rgb[i], rgb[i + 1], rgb[i + 2], 255};
    }
};

Png load(const fs::path& p) {
    Png png;
    int n = 0;
    // The 3 asks for RGB whatever the file stores; n only receives the file's own channel count.
    // On failure data is null, rgb stays empty and freeing null does nothing.
    unsigned char* data = stbi_load(p.c_str(), &png.w, &png.h, &n, 3);
    if (data) png.rgb.assign(data, data + png.w * png.h * 3);
    stbi_image_free(data);
    return png;
}

TEST_F(Screenshots, CaptureWritesTheFrameUprightInNumberedFiles) {
    buildScene();
    ScreenshotRecorder recorder(dir.string());
    ASSERT_TRUE(recorder.capture("intro"));
    ASSERT_TRUE(recorder.capture("play0 spots/../x"));  // a label never leaves the folder
    ASSERT_EQ(recorder.files().size(), 2u);
    EXPECT_EQ(fs::path(recorder.files()[0]).filename(), "0001_intro.png");
    EXPECT_EQ(fs::path(recorder.files()[1]).parent_path(), dir);
    // The space, both slashes and both dots each become an underscore, so "spots/../x" turns into
    // "spots____x".
    EXPECT_EQ(fs::path(recorder.files()[1]).filename(), "0002_play0_spots____x.png");

    const Png png = load(recorder.files()[0]);
    ASSERT_EQ(png.w, 90);
    ASSERT_EQ(png.h, 160);
    EXPECT_EQ(png.at(45, 10), (Color32{255, 0, 0, 255}));   // top: the red half
    EXPECT_EQ(png.at(45, 150), (Color32{0, 0, 255, 255}));  // bottom: the background
    EXPECT_EQ(png.at(2, 157), (Color32{0, 255, 0, 255}));   // bottom-left: the UI square
}

TEST_F(Screenshots, AdvertPanelCoversTheFrame) {
    buildScene();
    ModalOverlay::show({"AD", "Interstitial advert"});
    ScreenshotRecorder recorder(dir.string());
    ASSERT_TRUE(recorder.capture("ad"));
    const Png png = load(recorder.files()[0]);
    EXPECT_NE(png.at(45, 10), (Color32{255, 0, 0, 255}));
    EXPECT_NE(png.at(2, 157), (Color32{0, 255, 0, 255}));
}

TEST_F(Screenshots, AFolderThatCannotBeWrittenCostsOneErrorLine) {
    buildScene();
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "not a folder";
    // A plain file stands where the parent folder would be, so creating the folder fails whatever
    // rights the process has.
    ScreenshotRecorder recorder((dir / "file" / "shots").string());
    EXPECT_FALSE(recorder.capture("intro"));
    EXPECT_FALSE(recorder.capture("result"));
    EXPECT_TRUE(recorder.failed());
    int lines = 0;
    for (const std::string& l : Debug::captured())
        lines += l.find("Screenshots:") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Screenshots, PeriodicCapturesFollowTheInterval) {
    buildScene();
    ScreenshotRecorder recorder(dir.string());
    int taken = 0;
    for (int frame = 0; frame <= 300; ++frame)  // 5 s at 60 frames a second, one every 2 s
        taken += recorder.captureIfDue(frame / 60.0, 2.0);
    // Captures fall at 2 s and 4 s, frames 120 and 240. None is taken at 0, and the next would be
    // due at 6 s, after the loop ends.
    EXPECT_EQ(taken, 2);
    // An interval of 0 turns periodic captures off, however late it is.
    EXPECT_FALSE(recorder.captureIfDue(10.0, 0.0));
}

}  // namespace
}  // namespace engine::gfxtest
