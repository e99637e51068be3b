// The small screen components: camera aspect, safe-area offsets, the tablet
// canvas, the frame-rate line and the promotional video.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/main/AdjustResolutionRectTransform_Independent.h"
#include "game/main/FPSDisplay.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/VideoCodeForUI.h"

namespace {

using engine::GameObject;
using game::FixAspectFor2DCamera;

TEST(FixAspectFor2DCameraTest, NarrowScreensKeepTheReferenceWidth) {
    struct Case {
        int width, height;
        float sceneSize, expected, tolerance;
    };
    // A screen narrower than 640 x 1136 gets a larger size so the same width stays visible: 5 *
    // (640 / 1136) / (1080 / 2340) is about 6.10. Wider screens keep their size, and a tolerance
    // of 0 demands exact equality.
    const Case cases[] = {
        {1080, 2340, 5.0f, 6.10f, 0.005f},    // 9:19.5
        {1080, 1920, 5.0f, 5.008f, 0.0005f},  // 9:16, just below 640 x 1136
        {1536, 2048, 7.0f, 7.0f, 0.0f},       // 3:4 tablet keeps the scene's size
        {640, 1136, 5.0f, 5.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The sizes are static and outlive the world, so without this a case would start with the
        // previous camera's values and fail the 5.0 and 2.8 checks below.
        FixAspectFor2DCamera::resetStatics();
        engine::World world;
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        GameObject* go = GameObject::Create("Camera2D");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = c.sceneSize;
        go->AddComponent<FixAspectFor2DCamera>();
        // Before the first step the getters still give their defaults, whatever size the scene's
        // camera has; after the step they follow the camera.
        EXPECT_FLOAT_EQ(FixAspectFor2DCamera::getCameraorthographicSizeHeight(), 5.0f);
        EXPECT_FLOAT_EQ(FixAspectFor2DCamera::getCameraorthographicSizeWidth(), 2.8f);
        world.step(1.0f / 60.0f);
        EXPECT_NEAR(camera->orthographicSize, c.expected, c.tolerance);
        EXPECT_FLOAT_EQ(FixAspectFor2DCamera::getCameraorthographicSizeHeight(),
                        camera->orthographicSize);
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        // The width is the screen's aspect times the camera size: for 1080 x 2340 about 0.4615 *
        // 6.103 = 2.817.
        EXPECT_FLOAT_EQ(FixAspectFor2DCamera::getCameraorthographicSizeWidth(),
                        aspect * camera->orthographicSize);
    }
    // Leaves the defaults behind for tests that run later in the same process.
    FixAspectFor2DCamera::resetStatics();
}

TEST(AdjustResolutionTest, TopAndBottomEdgesMoveIn) {
    engine::World world;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* area = GameObject::Create("Area", canvas);
    auto* rect = area->AddComponent<engine::RectTransform>();
    rect->stretchToParent();
    auto* adjust = area->AddComponent<game::AdjustResolutionRectTransform_Independent>();
    // The first two numbers are top and bottom, the last two belong to the sides. The other offset
    // set is 100 throughout, so picking the wrong set would show at once.
    adjust->NormalOffset = {30, 12, 50, 60};
    adjust->iPhoneXPortraitOffset = {100, 100, 100, 100};
    world.step(1.0f / 60.0f);
    // Moving the top edge inward means a negative offset, so 30 becomes -30, while the bottom edge
    // moves in with a positive 12.
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -30.0f);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 12.0f);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0.0f);  // sides are not adjusted on this platform
    EXPECT_FLOAT_EQ(rect->offsetMax().x, 0.0f);
}

using CanvasCodeTest = MainSceneFixture;

TEST_F(CanvasCodeTest, TabletsGetAWiderReferenceResolution) {
    for (auto [model, expected] :
         {std::pair{"iPad13,4", glm::vec2{1000, 600}}, {"Pixel 7", glm::vec2{640, 1136}}}) {
        // Set before the boot, because the canvas gets its reference resolution during the start.
        // The phone model shows that 640 x 1136 stays in place elsewhere.
        engine::Settings::set("device.model", model);
        boot(1);
        auto* scaler =
            GameObject::Find(scenes::kMainCanvasName)->GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler->referenceResolution, expected) << model;
    }
}

TEST(FPSDisplayTest, ShowsFramesPerSecondAndFrameTime) {
    // 32 steps of 1/64 s make one interval of half a second, as do 16 steps of 1/32 s. Both step
    // lengths are exact in binary, so no frame slips into the next interval.
    engine::World world;
    GameObject* go = GameObject::Create("FPS");
    auto* text = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<game::FPSDisplay>();
    // Frame times that add up exactly, so each interval holds a known count.
    for (int i = 0; i < 32; ++i) world.step(1.0f / 64.0f);
    EXPECT_EQ(text->text, "64.00 FPS (15.6 ms)");
    // A slow interval pulls the smoothed average a tenth of the way down; the
    // median moves by at most 5 % of the average.
    for (int i = 0; i < 16; ++i) world.step(1.0f / 32.0f);
    // The average moves from 64 to 64 + 0.1 * (32 - 64) = 60.8. The median may move by 5 % of the
    // earlier average, 0.05 * 64 = 3.2, and so lands on 60.8 too.
    EXPECT_FLOAT_EQ(fps->average(), 60.8f);
    EXPECT_FLOAT_EQ(fps->median(), 60.8f);
    EXPECT_EQ(text->text, "60.80 FPS (16.4 ms)");
    // Changes which figure the text shows; both are kept up to date either way.
    fps->showMedian = true;
    for (int i = 0; i < 16; ++i) world.step(1.0f / 32.0f);
    // The two now part: the average is 60.8 - 0.1 * 28.8 = 57.92, the median 60.8 - 0.05 * 60.8 =
    // 57.76. The frame time follows the shown figure: 1000 / 57.76 is about 17.3 ms.
    EXPECT_FLOAT_EQ(fps->average(), 57.92f);
    EXPECT_FLOAT_EQ(fps->median(), 57.76f);
    EXPECT_EQ(text->text, "57.76 FPS (17.3 ms)");
}

TEST(VideoCodeForUITest, PlaysARandomClipAndLinksToIt) {
    engine::Settings::reset();
    engine::Settings::set("app.url_opener", "none");
    engine::Application::reset();
    engine::World world;
    // A fixed seed makes the choice repeatable, yet the checks below follow playingIndex() and
    // hold for whichever clip is picked.
    engine::Random::InitState(7);
    GameObject* go = GameObject::Create("Video");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    GameObject* button = GameObject::Create("Button", go);
    // The component is not handed its title or image; it finds them itself, so both are created
    // before it.
    auto* title = GameObject::Create("TMP_TITLE", button)->AddComponent<engine::Text>();
    auto* video = go->AddComponent<game::VideoCodeForUI>();
    ASSERT_EQ(video->videoClips.size(), 3u);
    world.step(1.0f / 60.0f);

    // Stops the test on a negative index, which the cast below would turn into a huge position.
    ASSERT_GE(video->playingIndex(), 0);
    const auto& clip = video->videoClips[static_cast<std::size_t>(video->playingIndex())];
    EXPECT_EQ(title->text, "[ad] " + clip.title);
    ASSERT_NE(image->sprite, nullptr);
    // Plain auto makes this a copy, so it keeps the old pixels while the clip plays on for half a
    // second.
    const auto before = image->sprite->texture()->GetPixels32();
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);
    EXPECT_NE(image->sprite->texture()->GetPixels32(), before);  // the clip moves
    EXPECT_LT(video->playTime(), clip.length);                   // and loops

    video->link();
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(), clip.url);
    // Opened addresses and settings are shared by the whole process, so they are cleared for the
    // tests that follow.
    engine::Application::reset();
    engine::Settings::reset();
}

}  // namespace
