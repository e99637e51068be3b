// Offline at the first start, the loading scene's error window says why the
// game waits: it is drawn over the loading logo and gauge, in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Device.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/SimulatedServices.h"

namespace {

const char* const kWindow = "MainCanvas/SystemWindow";
const char* const kWindowText = "MainCanvas/SystemWindow/Window/Text";

struct Share {
    double panel = 0.0;  // pixels of the window's own background
    int ink = 0;         // pixels dark enough to be its text
};

// What the rendered frame shows inside the window text's rectangle.
Share insideText(const engine::FrameBuffer& frame, const engine::Rect& r) {
    Share share;
    int all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const engine::Color32 c = frame.pixel(x, y);
            ++all;
            share.ink += c.r < 120 && c.g < 120 && c.b < 120;
            share.panel += c.r > 240 && c.g > 240 && c.b > 235;
        }
    share.panel /= all > 0 ? all : 1;
    return share;
}

class ErrorWindowOnScreen : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        testing_support::GameHarness::Options options;
        options.language = GetParam();
        game_ = std::make_unique<testing_support::GameHarness>(options);
        game_->boot();
        engine::Device::setOffline(true);
    }
    void TearDown() override { game_.reset(); }
    testing_support::SimulatedServices services_;  // installed before the game, gone after it
    std::unique_ptr<testing_support::GameHarness> game_;
};

TEST_P(ErrorWindowOnScreen, ItsTextShowsOverTheLoadingScreen) {
    ASSERT_TRUE(game_->stepUntil(
        [] {
            engine::GameObject* window = engine::GameObject::Find(kWindow);
            return window && window->activeInHierarchy();
        },
        60 * 30))
        << "offline, the loading scene should open its error window";
    game_->step(30);  // the window's opening settles
    ASSERT_TRUE(engine::GameObject::Find("MainCanvas/LoadingLogo")->activeInHierarchy())
        << "the loading screen stays up behind the window";
    engine::FrameBuffer frame;
    engine::FrameRenderer().render(frame);
    const auto* text = engine::GameObject::Find(kWindowText)->GetComponent<engine::RectTransform>();
    const Share share = insideText(frame, text->screenRect());
    EXPECT_GT(share.panel, 0.5) << "the window's background is covered";
    EXPECT_GT(share.ink, 200) << "the window's text is not visible";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ErrorWindowOnScreen, ::testing::Values("en", "ja"),
                         [](const auto& testCase) { return std::string(testCase.param); });

}  // namespace
