// The touch component on a touch plane seen by a perspective camera: the drag
// moves the tool handle, sabun follows the finger's height, and touches over
// the user interface or off the plane are handled as the play expects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "game/plays/RayTouchCode.h"

using engine::GameObject;
using game::FaceTexturePainterCode;
using game::RayTouchCode;

namespace {

// Sets up a camera at z = -10 facing a thin 4 by 4 plane at z = 0, with a painter, its handle and
// the touch component wired together. Tests queue pointer events on the scripted input, call
// frame() to let the component read them, then compare the markers and the handle.
class RayTouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::setSource(input);
        world.beginBatch();
        auto* eye = GameObject::Create("Camera");
        eye->transform().localPosition = {0, 0, -10};
        auto* camera = eye->AddComponent<engine::Camera>();
        auto* plane = GameObject::Create("Touch")->AddComponent<engine::BoxCollider>();
        plane->size = {4, 4, 0.01f};
        handle = GameObject::Create("Handle");
        painter = GameObject::Create("FacePainter")->AddComponent<FaceTexturePainterCode>();
        painter->objectHandle = handle;
        painter->free_move = true;
        touch = GameObject::Create("RayTouch")->AddComponent<RayTouchCode>();
        touch->faceTexturePainterCode = painter;
        touch->camera = camera;
        touch->objectTouchDown = GameObject::Create("TouchDown");
        touch->objectTouchMark = GameObject::Create("TouchMark");
        touch->objectTouchLate = GameObject::Create("TouchLate");
        world.endBatch();
        // A non-zero start, different in x and y, lets the tests tell a handle that stayed put
        // from one reset to zero or with its axes swapped.
        painter->setOffset(0.05f, 0.03f);
        frame();
    }
    // The input source is static and would otherwise outlast this fixture, feeding its script to a
    // later test.
    void TearDown() override { engine::Input::setSource(nullptr); }
    void frame() { world.step(1.0f / 60); }
    glm::vec3 mark() const { return touch->objectTouchMark->transform().position(); }
    glm::vec3 down() const { return touch->objectTouchDown->transform().position(); }

    engine::World world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    GameObject* handle = nullptr;
    FaceTexturePainterCode* painter = nullptr;
    RayTouchCode* touch = nullptr;
};

TEST_F(RayTouchTest, DragMovesTheHandleByAFortiethOfTheDrag) {
    input->press({320, 568});
    frame();
    EXPECT_TRUE(touch->touch_down);
    EXPECT_EQ(touch->status, RayTouchCode::INPUT_DOWNING) << "down, then held, in one frame";
    EXPECT_EQ(glm::vec2(handle->transform().localPosition), glm::vec2(0.05f, 0.03f))
        << "no jump at touch-down";
    EXPECT_FLOAT_EQ(touch->sabun, 0.0f);

    input->dragTo({420, 700}, 4);
    for (int i = 0; i < 4; ++i) frame();
    // World-space travel from the touch-down marker to the current mark. The expected values below
    // are built from it, not from screen pixels, so they do not depend on the camera's projection.
    const glm::vec3 d = mark() - down();
    // Without real travel on both axes, the formulas below would also hold for a drag that did
    // nothing.
    ASSERT_GT(d.y, 0.1f);
    ASSERT_GT(d.x, 0.1f);
    // A rise of 0.2 on the plane gives a sabun of 10.
    EXPECT_NEAR(touch->sabun, d.y * 50.0f, 1e-4f) << "positive when the finger goes up";
    // The factor 0.025 is one fortieth, added to the starting offset: a drag of 0.4 to the right
    // takes x from 0.05 to 0.06.
    EXPECT_NEAR(handle->transform().localPosition.x, 0.05f + d.x * 0.025f, 1e-6f);
    EXPECT_NEAR(handle->transform().localPosition.y, 0.03f + d.y * 0.025f, 1e-6f);
    const glm::vec3 late = touch->objectTouchLate->transform().position();
    EXPECT_GT(late.y, 0.0f);
    EXPECT_LT(late.y, mark().y) << "the trailing marker lags behind";

    input->release();
    frame();
    EXPECT_FALSE(touch->touch_down);
    EXPECT_EQ(touch->status, RayTouchCode::INPUT_UP);
    EXPECT_FLOAT_EQ(touch->sabun, 0.0f);
    // Here d still holds the drag measured before the release, so the painter must have kept the
    // handle's last position as its offset.
    EXPECT_NEAR(painter->handle_offset.y, 0.03f + d.y * 0.025f, 1e-6f)
        << "the next drag starts here";
}

TEST_F(RayTouchTest, ReleaseOffThePlaneStillEndsTheTouch) {
    input->press({320, 568});
    frame();
    input->moveTo({320, 1130});  // the ray passes above the plane
    frame();
    EXPECT_TRUE(touch->touch_down);
    EXPECT_NEAR(mark().y, down().y, 1e-6f) << "off the plane the mark stays";
    // The pointer is still off the plane here, so ending the touch cannot depend on the ray
    // hitting anything.
    input->release();
    frame();
    EXPECT_FALSE(touch->touch_down);
}

TEST_F(RayTouchTest, TouchesOverTheInterfaceAreIgnored) {
    // Treats the strip below y = 100 as interface. The presses at y = 568 fall outside it, those
    // at 50 and 60 inside.
    engine::Input::setOverUiTest([](glm::vec2 p) { return p.y < 100.0f; });
    input->press({320, 50});
    input->dragTo({400, 60}, 3);
    // One frame for the press and three for the drag.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_FALSE(touch->touch_down);
    EXPECT_EQ(touch->status, RayTouchCode::INPUT_NULL);
    EXPECT_EQ(glm::vec2(handle->transform().localPosition), glm::vec2(0.05f, 0.03f));
    // Ends the ignored touch, so that the next press counts as a new one.
    input->release();
    frame();

    // A drag that started on the plane and is lifted over a button still ends.
    input->press({320, 568});
    frame();
    input->moveTo({320, 50});
    input->release();
    frame();
    frame();
    EXPECT_FALSE(touch->touch_down);
}

TEST_F(RayTouchTest, InactiveOrBlockedRaysChangeNothing) {
    auto* blocker = GameObject::Create("Card")->AddComponent<engine::BoxCollider>();
    // Stands between the camera and the plane, and covers the plane's middle, where the press
    // lands.
    blocker->transform().localPosition = {0, 0, -1};
    blocker->size = {0.5f, 0.5f, 0.1f};
    input->press({320, 568});  // the card, not the plane, is met first
    frame();
    EXPECT_FALSE(touch->touch_down);
    input->release();
    frame();
    // With the card still in the way, the next check would pass whatever the active flag did.
    blocker->gameObject().SetActive(false);

    touch->active = false;
    input->press({320, 568});
    frame();
    EXPECT_FALSE(touch->touch_down);
}

}  // namespace
