// The window's warm-up draws every kind of draw once: afterwards the same
// scene must show the same picture, and none of its pictures stay cached.
#include <GLES3/gl3.h>

#include "GlFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlDrawWarmUp.h"
#include "engine/render/raster/RasterMaterial.h"
#include "tests/engine_render/GfxFixture.h"

namespace engine::gltest {
namespace {

Texture2DPtr filled(int width, int height, Color32 c) {
    auto t = std::make_shared<Texture2D>(width, height, c);
    for (int x = 0; x < width; x += 3) t->SetPixel32(x, x % height, {20, 30, 40, 90});
    t->Apply();
    return t;
}

// A skin with a layer over it, and a half-transparent sprite over that.
void layeredFaceAndSprite() {
    gfxtest::orthoCamera(0.6f, Color::black());
    auto face = gfxtest::unlit(Color::white(), filled(128, 128, {230, 180, 150, 255}));
    face->SetTexture(RasterMaterial::overlayProperty(0), filled(128, 128, {90, 40, 30, 200}));
    gfxtest::addMesh("Face", gfxtest::quadMesh(1, 1), face);
    GameObject* s = GameObject::Create("Sprite");
    s->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(filled(64, 64, {250, 200, 40, 160}));
}

TEST_F(GlFixture, AfterTheDrawWarmUpTheSamePictureAndNoneOfItsOwnKept) {
    layeredFaceAndSprite();
    GlRenderer& gl = *GlRenderer::shared();
    const FrameBuffer before = drawGl();
    const int cached = gl.textures().size();
    gl.warmUp();
    EXPECT_EQ(gl.textures().size(), cached) << "the warm-up's pictures are forgotten";
    EXPECT_GE(gl.textures().pool().spares(GlDrawWarmUp::kLayerSide, GlDrawWarmUp::kLayerSide),
              GlDrawWarmUp::kLayerSpares)
        << "storage for a customer's layer pictures is ready";
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
    const FrameBuffer after = drawGl();
    ASSERT_EQ(after.width(), before.width());
    EXPECT_TRUE(after.pixels() == before.pixels()) << "the warm-up left state behind";
}

}  // namespace
}  // namespace engine::gltest
