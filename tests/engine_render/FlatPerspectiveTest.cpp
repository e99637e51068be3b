// A triangle whose corners all lie at one distance from a perspective camera
// (a wall facing it) keeps its texture and colour: its attributes are not
// left divided by that distance.
#include "GfxFixture.h"

namespace engine::gfxtest {
namespace {

TEST(FlatPerspective, AWallFacingThePerspectiveCameraShowsItsTexture) {
    World world;
    GameObject* o = GameObject::Create("Camera");
    o->transform().localPosition = {0, 0, -4};
    auto* cam = o->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    auto texture = std::make_shared<Texture2D>(8, 8, Color32{40, 160, 90, 255});
    texture->Apply();
    addMesh("Wall", quadMesh(20, 20), unlit(Color::white(), texture), {0, 0, 3});
    const FrameBuffer fb = renderCamera(*cam, 40, 60);
    for (const glm::ivec2 at : {glm::ivec2{2, 2}, glm::ivec2{20, 30}, glm::ivec2{37, 57}})
        EXPECT_TRUE(near(fb.pixel(at.x, at.y), {40, 160, 90, 255}))
            << "at " << at.x << "," << at.y << ": " << int(fb.pixel(at.x, at.y).r) << " "
            << int(fb.pixel(at.x, at.y).g) << " " << int(fb.pixel(at.x, at.y).b);
}

}  // namespace
}  // namespace engine::gfxtest
