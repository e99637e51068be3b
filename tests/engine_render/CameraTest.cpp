/*
 * Checks how a camera turns screen pixels and viewport fractions into world points and rays and
 * back, where its aspect comes from and which camera counts as the main one. The parameterized
 * tests share a fixture whose camera is moved off the origin and turned, and run once for each
 * projection. The tests after them build a World and cameras of their own. Without a target
 * texture the expected numbers rest on a 640 x 1136 screen, whose middle is (320, 568).
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::TestWithParam<bool> {
  protected:
    // A member, so it already exists when SetUp calls GameObject::Create, which is given no world.
    World world;
    Camera* cam = nullptr;
    void SetUp() override {
        GameObject* o = GameObject::Create("Cam");
        o->transform().localPosition = {1, 2, -10};
        o->transform().localRotation = Quaternion::Euler(10, 20, 0);
        cam = o->AddComponent<Camera>();
        cam->orthographic = GetParam();
        cam->orthographicSize = 3;
    }
};

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // x and y are pixels and z is the distance ahead of the camera; the set holds the screen's
    // middle and two opposite corners.
    const glm::vec3 pixels[] = {{320, 568, 7}, {0, 0, 2}, {640, 1136, 30}, {100, 900, 0.5f}};
    for (glm::vec3 p : pixels) {
        glm::vec3 worldPoint = cam->ScreenToWorldPoint(p);
        expectNear(cam->WorldToScreenPoint(worldPoint), p, 2e-2f);
        // The ray through the pixel passes through that world point.
        Ray ray = cam->ScreenPointToRay(p);
        glm::vec3 along = worldPoint - ray.origin;
        // Projecting onto the ray gives the distance along it only if the direction has unit
        // length. A ray that missed the point would give its nearest point here, and the
        // comparison would fail.
        float t = glm::dot(along, ray.direction);
        expectNear(ray.GetPoint(t), worldPoint, 2e-3f);
    }
}

TEST_P(CameraTest, CentreRayLooksForward) {
    Ray ray = cam->ScreenPointToRay({320, 568, 0});
    expectNear(ray.direction, cam->transform().forward(), 1e-4f);
    glm::vec3 ahead = cam->transform().position() + cam->transform().forward() * 5.0f;
    expectNear(cam->WorldToScreenPoint(ahead), {320, 568, 5});
}

// Moving one unit up must raise the pixel's y, so screen y counts from the bottom.
TEST_P(CameraTest, RightAndUpOnScreenAreRightAndUpInTheWorld) {
    glm::vec3 centre = cam->transform().position() + cam->transform().forward() * 5.0f;
    glm::vec3 right = cam->WorldToScreenPoint(centre + cam->transform().right());
    glm::vec3 up = cam->WorldToScreenPoint(centre + cam->transform().up());
    EXPECT_GT(right.x, 320.0f);
    EXPECT_NEAR(right.y, 568.0f, 1e-2f);
    EXPECT_GT(up.y, 568.0f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& testCase) {
                             return testCase.param ? "Orthographic" : "Perspective";
                         });

TEST(CameraSetupTest, OrthographicSizeIsHalfTheViewHeight) {
    World world;
    auto* cam = GameObject::Create("Paint")->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 0.5f;
    cam->targetTexture = RenderTexture::Create(256, 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    expectNear(cam->ViewportToWorldPoint({1, 1, 1}), {0.5f, 0.5f, 1});
    expectNear(cam->ViewportToWorldPoint({0, 0, 1}), {-0.5f, -0.5f, 1});
    // The view reaches 0.5 to each side, so x = 0.25 lies halfway from the middle to the right
    // edge: 128 + 0.5 * 128 = 192.
    expectNear(cam->WorldToScreenPoint({0.25f, 0, 3}), {192, 128, 3});
}

TEST(CameraSetupTest, AspectFollowsScreenOrTarget) {
    World world;
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 1136.0f);
    Screen::width = 1136;
    Screen::height = 640;
    EXPECT_FLOAT_EQ(cam->aspect(), 1136.0f / 640.0f);
    cam->targetTexture = RenderTexture::Create(0, 0);  // an empty target stays usable
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    Ray r = cam->ScreenPointToRay({0, 0, 0});
    EXPECT_TRUE(r.valid());
    // Dividing by the target's zero width or height would show up here as an infinity or NaN.
    EXPECT_TRUE(std::isfinite(cam->WorldToScreenPoint({0, 0, 5}).x));
}

// The untagged camera is passed over although it was made first. Deactivating the object and
// disabling the component each take a camera out of the choice.
TEST(CameraSetupTest, MainIsTheFirstActiveTaggedCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("B");
    b->tag = "MainCamera";
    auto* camB = b->AddComponent<Camera>();
    GameObject* c = GameObject::Create("C");
    c->tag = "MainCamera";
    auto* camC = c->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camB);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), camC);
    camC->enabled = false;
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
