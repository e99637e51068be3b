// The shared pictures of buttons and screen art: one per look, parked packed
// between the scenes that show them, and reading back as painted.
#include <gtest/gtest.h>

#include "assets/gen/UiPictures.h"
#include "scenes/ButtonFaces.h"

namespace {

using scenes::ButtonFaces;

TEST(ButtonFacesTest, SharedPicturesWaitPackedAndReadBackAsPainted) {
    const engine::Color32 teal{23, 171, 160, 255};
    const engine::SpritePtr face = ButtonFaces::face({123.0f, 45.0f}, teal);
    const engine::SpritePtr coin =
        ButtonFaces::art("coin", [] { return assets::UiPictures::coin(); });
    EXPECT_TRUE(face->texture()->packed());
    EXPECT_TRUE(coin->texture()->packed());
    EXPECT_EQ(ButtonFaces::face({122.8f, 45.2f}, teal), face) << "one picture per look";
    EXPECT_EQ(face->texture()->GetPixels32(),
              assets::UiPictures::button(123, 45, teal)->GetPixels32());
    EXPECT_EQ(coin->texture()->GetPixels32(), assets::UiPictures::coin()->GetPixels32());
}

}  // namespace
