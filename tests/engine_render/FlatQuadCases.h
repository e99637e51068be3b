#pragma once
// Quads facing the camera squarely and tilted away from it, near and far,
// under a perspective and an orthographic camera: each must draw its
// texture's own colour, in either renderer.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine_render/GfxFixture.h"

namespace engine::gfxtest {

struct QuadCase {
    const char* name;
    bool perspective;
    float distance;     // from the camera to the quad's centre
    float tiltDegrees;  // about the vertical axis
    Color32 texel;
};

inline std::string quadCaseName(const ::testing::TestParamInfo<QuadCase>& info) {
    return info.param.name;
}

inline const QuadCase kQuads[] = {
    {"FlatNearPerspective", true, 2.0f, 0.0f, {200, 0, 0, 255}},
    {"FlatFarPerspective", true, 40.0f, 0.0f, {200, 0, 0, 255}},
    {"TiltedNearPerspective", true, 2.0f, 40.0f, {200, 0, 0, 255}},
    {"TiltedFarPerspective", true, 40.0f, 40.0f, {200, 0, 0, 255}},
    {"FlatGreyNearPerspective", true, 1.5f, 0.0f, {128, 128, 128, 255}},
    {"FlatGreyFarPerspective", true, 25.0f, 0.0f, {128, 128, 128, 255}},
    {"FlatOrthographic", false, 10.0f, 0.0f, {40, 160, 90, 255}},
    {"TiltedOrthographic", false, 10.0f, 40.0f, {40, 160, 90, 255}},
};

// The case's camera and quad, the quad filling about the middle third of the view.
inline Camera* buildQuadCase(const QuadCase& c) {
    Camera* cam = orthoCamera(2.0f);
    cam->orthographic = !c.perspective;
    cam->transform().localPosition = {0.0f, 0.0f, -c.distance};
    auto texture = std::make_shared<Texture2D>(8, 8, c.texel);
    texture->Apply();
    const float side = c.perspective ? c.distance * 0.35f : 1.4f;
    MeshRenderer* quad = addMesh("Quad", quadMesh(side, side), unlit(Color::white(), texture));
    quad->transform().setLocalEulerAngles({0.0f, c.tiltDegrees, 0.0f});
    return cam;
}

// Three pixels round the middle of a w x h picture show the texel.
inline void expectQuadColour(const FrameBuffer& fb, Color32 texel) {
    const int w = fb.width(), h = fb.height();
    for (const glm::ivec2 at :
         {glm::ivec2{w / 2, h / 2}, glm::ivec2{w / 2 - w / 15, h / 2 - h / 15},
          glm::ivec2{w / 2 + w / 15, h / 2 + h / 20}}) {
        const Color32 p = fb.pixel(at.x, at.y);
        EXPECT_TRUE(near(p, texel)) << "at " << at.x << "," << at.y << ": " << int(p.r) << " "
                                    << int(p.g) << " " << int(p.b);
    }
}

}  // namespace engine::gfxtest
