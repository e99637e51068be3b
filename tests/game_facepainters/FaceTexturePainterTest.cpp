// The face painter on a simple face: a square mesh whose texture coordinates
// cover the middle half of the canvas, a tool handle aiming at it, and one
// erase canvas driven through the painter.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"
#include "tests/game_facepainters/CanvasPictures.h"

using namespace erase_test;
using engine::GameObject;
using game::EraseCode;
using game::FaceTexturePainterCode;

namespace {

// A 1 x 1 square at z = 0 facing the handle (-Z side). Its texture
// coordinates run 0.25 .. 0.75, so a hit at (x, y) reads (x / 2 + 0.5, y / 2 + 0.5).
engine::MeshPtr faceSquare() {
    auto m = std::make_shared<engine::Mesh>();
    // The corners run bottom left, bottom right, top right, top left, and the texture coordinates
    // below follow the same order.
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->uv = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}};
    // The winding makes both normals point to -Z, towards the handle; the mapping test expects a
    // hit normal of -1 in z. Reversing a triangle would turn its normal away.
    m->triangles = {0, 2, 1, 0, 3, 2};
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

// Builds a small scene in which the tests move the handle, script the button and step the world,
// then read the painter's fields and the canvas pixels.
class FaceTexturePainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::setSource(input);
        world.beginBatch();
        auto* camera = GameObject::Create("PaintCamera")->AddComponent<engine::Camera>();
        // A half height of 0.5 makes the view one unit tall, the same span as painter coordinates,
        // which run from -0.5 to 0.5 across the brush grid.
        camera->orthographic = true;
        camera->orthographicSize = 0.5f;
        GameObject::Create("make_face")
            ->AddComponent<engine::MeshCollider>()
            ->setSharedMesh(faceSquare());
        angle = GameObject::Create("Angle");
        // The painter is given no pointer to this object here, yet the mapping test expects
        // HitAngle to take its rotation. The 30 degrees tell a copied rotation from an untouched
        // one.
        angle->transform().localRotation = engine::Quaternion::Euler(0, 0, 30);
        auto* tool = GameObject::Create("Tool");
        // The handle is a child at the tool's origin, so it aims from z = -1 at the face at z = 0,
        // with room for the box that a later test puts between them.
        tool->transform().localPosition = {0, 0, -1};
        handle = GameObject::Create("Handle", tool);
        // The texture starts fully transparent and no test fills it, so the skin that the tests
        // erase must come from the canvas's own start, which needs keep_texture set before the
        // batch ends.
        canvasTexture = solid(1024, 1024, kClear);
        auto* canvasObject = GameObject::Create("EraseCode_Spots");
        canvasObject->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Create(canvasTexture);
        canvas = canvasObject->AddComponent<EraseCode>();
        canvas->keep_texture = solid(1024, 1024, kSkin);
        canvas->success_texture = canvas->keep_texture;
        // A locked canvas ignores the brush, so the drag test needs it open.
        canvas->process_lock = false;
        painter = GameObject::Create("FacePainter")->AddComponent<FaceTexturePainterCode>();
        // Only slot 0 is filled; the bad selection test relies on slot 3 being empty.
        painter->eraseCode[0] = canvas;
        painter->objectHandle = handle;
        painter->objectHit = GameObject::Create("Hit");
        painter->objectHitAngle = GameObject::Create("HitAngle");
        painter->brushCursor = GameObject::Create("Cursor");
        painter->brushContainer = GameObject::Create("Container");
        // An offset with three different values shows whether the cursor is placed relative to the
        // container.
        painter->brushContainer->transform().localPosition = {3, 4, 5};
        painter->paintCamera = camera;
        painter->active = true;
        painter->cursor = true;
        world.endBatch();
        world.step(1.0f / 60);
    }
    // The input source is global, so it is unhooked before the next test.
    void TearDown() override { engine::Input::setSource(nullptr); }

    void frame() { world.step(1.0f / 60); }
    // The brush pixel that a handle at (x, y) paints at.
    static glm::vec2 brushPixel(float x, float y) {
        // Follows the texture coordinates of faceSquare: a handle at x = -0.3 reads 0.35, which is
        // brush pixel 358.4.
        return {(x / 2 + 0.5f) * 1024, (y / 2 + 0.5f) * 1024};
    }
    bool erasedAt(glm::vec2 p) const {
        return canvasTexture->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)).a == 0;
    }

    // The world holds the objects behind the raw pointers below, so these are valid only while it
    // lives.
    engine::World world;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    GameObject* handle = nullptr;
    GameObject* angle = nullptr;
    engine::Texture2DPtr canvasTexture;
    EraseCode* canvas = nullptr;
    FaceTexturePainterCode* painter = nullptr;
};

TEST_F(FaceTexturePainterTest, MapsTheRayHitToTextureCoordinates) {
    // The spots differ in sign and size on the two axes, so a swapped or mirrored axis cannot
    // pass. All lie within 0.5 of the centre, on the face.
    const glm::vec2 spots[] = {{0.0f, 0.0f}, {0.1f, -0.2f}, {-0.45f, 0.3f}, {0.4f, 0.45f}};
    for (glm::vec2 at : spots) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        painter->setOffset(at.x, at.y);
        ASSERT_TRUE(painter->DoAction());
        // The expected value is the texture coordinate minus one half: x = -0.45 reads 0.275 and
        // gives -0.225.
        EXPECT_NEAR(painter->uv_world_pos.x, at.x / 2, 1e-5f);
        EXPECT_NEAR(painter->uv_world_pos.y, at.y / 2, 1e-5f);
        EXPECT_TRUE(painter->hit_status);
        EXPECT_EQ(painter->hit_moved_handle_pos, at);
        EXPECT_NEAR(painter->hit_normal.z, -1.0f, 1e-5f);
        const glm::vec3 hit = painter->objectHit->transform().position();
        EXPECT_NEAR(glm::distance(hit, glm::vec3(at, 0.0f)), 0.0f, 1e-5f);
        EXPECT_EQ(painter->objectHitAngle->transform().position(), hit);
        EXPECT_EQ(painter->objectHitAngle->transform().localRotation,
                  angle->transform().localRotation);
        frame();
        ASSERT_TRUE(painter->brushCursor->activeSelf());
        const glm::vec3 shown = painter->brushCursor->transform().position();
        // The container's position is added to the painter coordinate: a handle at (0.1, -0.2)
        // shows the cursor at (3.05, 3.9, 5).
        EXPECT_NEAR(glm::distance(shown, glm::vec3(at.x / 2 + 3, at.y / 2 + 4, 5)), 0.0f, 1e-5f);
    }
}

TEST_F(FaceTexturePainterTest, MissesAndNonMeshHitsAndTheHiddenCursor) {
    painter->setOffset(0.1f, 0.1f);
    // A hit comes first, so that the miss below has a true hit_status to clear.
    ASSERT_TRUE(painter->DoAction());
    painter->setOffset(2.0f, 0.0f);  // beside the face: the ray meets nothing
    EXPECT_FALSE(painter->DoAction());
    EXPECT_FALSE(painter->hit_status);
    frame();
    EXPECT_FALSE(painter->brushCursor->activeSelf());

    // A box in front of the face: a hit, but not on a mesh, so the status stays.
    auto* box = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->transform().localPosition = {0, 0, -0.5f};
    box->size = {0.2f, 0.2f, 0.1f};
    painter->setOffset(0.0f, 0.0f);
    // The status is tried as true and then as false, since one value alone could not tell an
    // untouched field from one written with that value.
    painter->hit_status = true;
    EXPECT_FALSE(painter->DoAction());
    EXPECT_TRUE(painter->hit_status);
    painter->hit_status = false;
    EXPECT_FALSE(painter->DoAction());
    EXPECT_FALSE(painter->hit_status);
    // The box reaches 0.1 from the centre, right up to the next handle position, so it is taken
    // away. The cursor can then be hidden only by its own switch.
    box->gameObject().SetActive(false);

    painter->setOffset(0.1f, 0.1f);
    painter->cursor = false;
    frame();
    EXPECT_FALSE(painter->brushCursor->activeSelf()) << "no cursor while it is switched off";
}

TEST_F(FaceTexturePainterTest, DragOffTheFaceBreaksTheStroke) {
    painter->setOffset(-0.3f, 0.0f);
    input->press({10, 10});
    frame();
    EXPECT_TRUE(erasedAt(brushPixel(-0.3f, 0.0f)));
    // The movement is scaled and added to the rest position, not to the last handle position: -0.3
    // + 2 x 0.1 = -0.1, and the later call with 10 gives 0.7.
    painter->updateHandle(2.0f, 0.0f, 0.1f);  // handle at x = -0.1
    input->hold(1);
    frame();
    // This pixel, x = 409, lies between the stamps at about 358 and 461. Each reaches only 10
    // pixels to a side, so it is erased only if the stamps between them were made.
    EXPECT_TRUE(erasedAt(brushPixel(-0.2f, 0.0f))) << "joined along the drag";
    painter->updateHandle(10.0f, 0.0f, 0.1f);  // x = 0.7: off the face
    input->hold(1);
    frame();
    // A zero previous position means that no stroke is running, so the next point on the face
    // starts afresh.
    EXPECT_EQ(canvas->previous_drag_position, glm::vec2(0.0f)) << "the stroke ended";
    painter->updateHandle(6.0f, 0.0f, 0.1f);  // x = 0.3: back on the face
    input->hold(1);
    frame();
    EXPECT_TRUE(erasedAt(brushPixel(0.3f, 0.0f)));
    // A line from x = -0.1 to x = 0.3 would have crossed this point.
    EXPECT_FALSE(erasedAt(brushPixel(0.1f, 0.0f))) << "no line across the gap";
    EXPECT_EQ(canvas->score, 0) << "no score while the finger is down";

    // Every release scores, even on a locked canvas and with the tool off the face.
    canvas->process_lock = true;
    painter->updateHandle(20.0f, 0.0f, 0.1f);
    input->release();
    frame();
    // About 3,000 of 1,048,576 pixels are gone, well under one percent, so the score is above zero
    // only because it is rounded up.
    EXPECT_GT(canvas->score, 0);
    EXPECT_EQ(canvas->current_non_alpha_score, 1024 * 1024 - countTransparent(*canvasTexture));
}

TEST_F(FaceTexturePainterTest, ReleaseMovesTheHandleRestPosition) {
    painter->setOffset(0.1f, 0.2f);
    // Records (0.1, 0.2) as the last handle position that met the face, which the release below
    // returns to.
    painter->DoAction();
    painter->updateHandle(10.0f, 0.0f, 0.1f);  // dragged off the face to x = 1.1
    EXPECT_NEAR(handle->transform().localPosition.x, 1.1f, 1e-6f);
    // No hit test runs at x = 1.1, so the recorded position still stands. It becomes both the
    // handle's place and its new rest position.
    painter->updateHandleOffset(10.0f, 0.0f, 0.1f);
    EXPECT_EQ(glm::vec2(handle->transform().localPosition), glm::vec2(0.1f, 0.2f))
        << "snapped back to the last place over the face";
    EXPECT_EQ(painter->handle_offset, glm::vec2(0.1f, 0.2f));

    // With free movement the release keeps the dragged place, even off the face: 0.1 + 10 x 0.1 =
    // 1.1.
    painter->free_move = true;
    painter->updateHandleOffset(10.0f, 0.0f, 0.1f);
    EXPECT_NEAR(painter->handle_offset.x, 1.1f, 1e-6f);
    EXPECT_FLOAT_EQ(handle->transform().localPosition.z, 0.0f) << "depth kept";
}

TEST_F(FaceTexturePainterTest, BadCanvasSelectionDoesNothingHarmful) {
    for (int index : {-1, 5, 3}) {  // out of range, and an empty slot
        painter->ERASE_INDEX = index;
        // The handle aims at the middle of the face with the button down, so falling back to slot
        // 0 would erase pixels and fail the count below.
        painter->setOffset(0.0f, 0.0f);
        input->press({10, 10});
        frame();
        input->release();
        frame();
        painter->resetCanvas();
    }
    EXPECT_EQ(countTransparent(*canvasTexture), 0);
    EXPECT_TRUE(painter->hit_status) << "the hit test still runs";
}

}  // namespace
