// The same quads as the software rasterizer's colour test, drawn on the GPU:
// flat and tilted, near and far, under both cameras, each in its texture's colour.
#include "GlFixture.h"
#include "tests/engine_render/FlatQuadCases.h"

namespace engine::gltest {
namespace {

using gfxtest::QuadCase;

class GlFlatQuads : public GlFixture, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(GlFlatQuads, AQuadDrawsItsTexturesColour) {
    Screen::width = 60;
    Screen::height = 60;
    gfxtest::buildQuadCase(GetParam());
    gfxtest::expectQuadColour(drawGl(), GetParam().texel);
}

INSTANTIATE_TEST_SUITE_P(BothCameras, GlFlatQuads, ::testing::ValuesIn(gfxtest::kQuads),
                         gfxtest::quadCaseName);

}  // namespace
}  // namespace engine::gltest
