// Quads facing the camera squarely and tilted away from it, near and far,
// under a perspective and an orthographic camera, draw their texture's own
// colours in the software rasterizer: no attribute is left scaled by the
// corners' distance.
#include "tests/engine_render/FlatQuadCases.h"

namespace engine::gfxtest {
namespace {

class FlatPerspective : public ::testing::TestWithParam<QuadCase> {};

TEST_P(FlatPerspective, AQuadDrawsItsTexturesColour) {
    World world;
    const Camera* cam = buildQuadCase(GetParam());
    expectQuadColour(renderCamera(*cam, 60, 60), GetParam().texel);
}

INSTANTIATE_TEST_SUITE_P(BothCameras, FlatPerspective, ::testing::ValuesIn(kQuads), quadCaseName);

}  // namespace
}  // namespace engine::gfxtest
