// The photo scene's picture: what its camera drew of the customer, read back
// at the size of the camera's target, for the home and result screens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "tests/game_shots/ShotsFixture.h"

namespace shots_test {
namespace {

class PhotoPictureTest : public ShotsFixture {};

// Far enough from the backdrop colour not to be its rounding.
bool isBackdrop(engine::Color32 c, engine::Color32 backdrop) {
    return std::abs(c.r - backdrop.r) <= 8 && std::abs(c.g - backdrop.g) <= 8 &&
           std::abs(c.b - backdrop.b) <= 8;
}

// The share of a picture row that is not backdrop.
double rowShare(const engine::Texture2D& t, int y, engine::Color32 backdrop) {
    int n = 0;
    for (int x = 0; x < t.width(); ++x) n += isBackdrop(t.GetPixel32(x, y), backdrop) ? 0 : 1;
    return static_cast<double>(n) / t.width();
}

TEST_F(PhotoPictureTest, ThePhotoHoldsTheCustomerAtTheCameraTargetsSize) {
    ASSERT_TRUE(game().stepUntilScene("photo", 60 * 30));
    engine::GameObject* cameraObject = engine::GameObject::Find("PhotoCamera");
    ASSERT_NE(cameraObject, nullptr);
    const auto* camera = cameraObject->GetComponent<engine::Camera>();
    ASSERT_TRUE(camera && camera->targetTexture) << "the photo camera should draw into a target";
    const int width = camera->targetTexture->width();
    const int height = camera->targetTexture->height();
    const engine::Color32 backdrop = camera->backgroundColor.to32();
    ASSERT_TRUE(game().stepUntil([] { return main().texture2DPhoto != nullptr; }, 60 * 5));

    const engine::Texture2D& photo = *main().texture2DPhoto;
    EXPECT_EQ(photo.width(), width);
    EXPECT_EQ(photo.height(), height);
    int customer = 0;
    for (const engine::Color32& c : photo.GetPixels32())
        customer += isBackdrop(c, backdrop) ? 0 : 1;
    EXPECT_GE(customer * 5, width * height) << "a fifth of the picture or more is the customer";
    // Upright, as the camera saw her: space above the head, the body cut by the lower edge.
    EXPECT_LT(rowShare(photo, height - 1, backdrop), 0.05);
    EXPECT_GT(rowShare(photo, 0, backdrop), 0.3);
}

}  // namespace
}  // namespace shots_test
