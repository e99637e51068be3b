// Quads facing the camera squarely and tilted away from it, near and far,
// under a perspective and an orthographic camera, draw their texture's own
// colours: no attribute is left scaled by the corners' distance.
#include <string>

#include "GfxFixture.h"

namespace engine::gfxtest {
namespace {

struct QuadCase {
    const char* name;
    bool perspective;
    float distance;     // from the camera to the quad's centre
    float tiltDegrees;  // about the vertical axis
    Color32 texel;
};

std::string caseName(const ::testing::TestParamInfo<QuadCase>& info) {
    return info.param.name;
}

class FlatPerspective : public ::testing::TestWithParam<QuadCase> {};

TEST_P(FlatPerspective, AQuadDrawsItsTexturesColour) {
    const QuadCase& c = GetParam();
    World world;
    Camera* cam = orthoCamera(2.0f);
    cam->orthographic = !c.perspective;
    cam->transform().localPosition = {0.0f, 0.0f, -c.distance};
    auto texture = std::make_shared<Texture2D>(8, 8, c.texel);
    texture->Apply();
    // Sized to fill about the middle third of the view at any distance.
    const float side = c.perspective ? c.distance * 0.35f : 1.4f;
    MeshRenderer* quad = addMesh("Quad", quadMesh(side, side), unlit(Color::white(), texture));
    quad->transform().setLocalEulerAngles({0.0f, c.tiltDegrees, 0.0f});
    const FrameBuffer fb = renderCamera(*cam, 60, 60);
    for (const glm::ivec2 at : {glm::ivec2{30, 30}, glm::ivec2{26, 26}, glm::ivec2{34, 33}}) {
        const Color32 p = fb.pixel(at.x, at.y);
        EXPECT_TRUE(near(p, c.texel)) << "at " << at.x << "," << at.y << ": " << int(p.r) << " "
                                      << int(p.g) << " " << int(p.b);
    }
}

const QuadCase kQuads[] = {
    {"FlatNearPerspective", true, 2.0f, 0.0f, {200, 0, 0, 255}},
    {"FlatFarPerspective", true, 40.0f, 0.0f, {200, 0, 0, 255}},
    {"TiltedNearPerspective", true, 2.0f, 40.0f, {200, 0, 0, 255}},
    {"TiltedFarPerspective", true, 40.0f, 40.0f, {200, 0, 0, 255}},
    {"FlatGreyNearPerspective", true, 1.5f, 0.0f, {128, 128, 128, 255}},
    {"FlatGreyFarPerspective", true, 25.0f, 0.0f, {128, 128, 128, 255}},
    {"FlatOrthographic", false, 10.0f, 0.0f, {40, 160, 90, 255}},
    {"TiltedOrthographic", false, 10.0f, 40.0f, {40, 160, 90, 255}},
};

INSTANTIATE_TEST_SUITE_P(BothCameras, FlatPerspective, ::testing::ValuesIn(kQuads), caseName);

}  // namespace
}  // namespace engine::gfxtest
