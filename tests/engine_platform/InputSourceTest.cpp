// The window's pointer: presses shorter than a frame still reach the game,
// and the advert panel takes the presses while it shows.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/platform/window/SdlInputSource.h"
#include "engine/ui/draw/ModalOverlay.h"

namespace engine {
namespace {

class PointerTest : public ::testing::Test {
  protected:
    SdlInputSource source;
    void TearDown() override {
        ModalOverlay::reset();
        Screen::reset();
    }
};

TEST_F(PointerTest, ATapBetweenTwoFramesIsAPressThenARelease) {
    source.pointerDown({10, 20});
    source.pointerMove({12, 22});
    source.pointerUp({14, 24});
    source.pointerMove({30, 40});
    PointerSample a = source.sample();
    EXPECT_TRUE(a.pressed);
    EXPECT_EQ(a.position, glm::vec2(12, 22));
    PointerSample b = source.sample();
    EXPECT_FALSE(b.pressed);
    EXPECT_EQ(b.position, glm::vec2(30, 40));
    EXPECT_FALSE(source.sample().pressed);
}

TEST_F(PointerTest, DragsFollowThePointerAndFocusLossReleases) {
    source.pointerDown({0, 0});
    EXPECT_TRUE(source.sample().pressed);
    source.pointerMove({5, 5});
    source.pointerMove({9, 7});
    const PointerSample held = source.sample();
    EXPECT_TRUE(held.pressed);
    EXPECT_EQ(held.position, glm::vec2(9, 7));
    source.cancel();
    EXPECT_FALSE(source.sample().pressed);
}

TEST_F(PointerTest, TheAdvertPanelTakesPressesAndItsCloseButtonClosesIt) {
    int closed = 0;
    source.pointerDown({100, 100});
    EXPECT_TRUE(source.sample().pressed);
    ModalOverlay::show({"AD", "Rewarded advert"}, [&] { ++closed; });
    EXPECT_FALSE(source.sample().pressed);  // the game's press ends under the panel

    source.pointerUp({100, 100});
    source.pointerDown({320, 568});  // not on the close button
    EXPECT_FALSE(source.sample().pressed);
    EXPECT_TRUE(ModalOverlay::showing());

    source.pointerDown(ModalOverlay::closeButtonRect().center());
    EXPECT_FALSE(ModalOverlay::showing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(source.sample().pressed);  // that press belonged to the panel
    source.pointerUp(ModalOverlay::closeButtonRect().center());
    source.pointerDown({50, 50});
    EXPECT_TRUE(source.sample().pressed);
}

}  // namespace
}  // namespace engine
