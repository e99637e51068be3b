#pragma once
// Starts the process's GL renderer once (EGL, surfaceless) for the GL tests;
// a test that needs it says why it cannot run and is skipped when no context
// can be made, so a missing driver never passes for a comparison.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/PictureDifference.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/FrameRenderer.h"

namespace engine::gltest {

class GlFixture : public ::testing::Test {
  protected:
    // Channel steps a renderer may differ by away from edges: bilinear
    // filtering in 8-bit fixed point against the GPU's float filtering, and
    // mipmaps where textures shrink.
    static constexpr int kTolerance = 24;
    // Share of compared pixels allowed over that (minified textures alias in
    // the software picture, which has no mipmaps).
    static constexpr double kOverFraction = 0.01;

    static void SetUpTestSuite() {
        if (GlRenderer::shared()) return;
        std::string why;
        if (!GlRenderer::startHeadless(why)) reason() = why;
    }
    void SetUp() override {
        if (!GlRenderer::shared())
            GTEST_SKIP() << "no OpenGL ES 3 context, nothing compared: " << reason();
        Screen::width = 160;
        Screen::height = 240;
    }

    static FrameBuffer drawGl() { return draw(FrameRenderer::Backend::Gpu); }
    static FrameBuffer drawSoftware() { return draw(FrameRenderer::Backend::Software); }
    static FrameBuffer draw(FrameRenderer::Backend backend) {
        static FrameRenderer gpu(FrameRenderer::Backend::Gpu);
        static FrameRenderer software(FrameRenderer::Backend::Software);
        FrameBuffer out;
        (backend == FrameRenderer::Backend::Gpu ? gpu : software).render(out);
        return out;
    }

    // Both renderers draw the frame; fails with the figures when they disagree.
    static void expectSamePicture(const char* what) {
        const FrameBuffer gl = drawGl(), soft = drawSoftware();
        const PictureDifference d = PictureDifference::of(gl, soft, kTolerance);
        if (const char* dir = std::getenv("GLOWFIX_PICTURE_DIR")) {
            const std::string base = std::string(dir) + "/" + what;
            PngWriter::write(base + "_gl.png", gl.width(), gl.height(), gl.pixels().data());
            PngWriter::write(base + "_sw.png", soft.width(), soft.height(), soft.pixels().data());
        }
        ASSERT_FALSE(d.sizesDiffer) << what;
        EXPECT_GT(d.compared, d.edges) << what << ": mostly edges, nothing much compared";
        EXPECT_LE(d.overFraction(), kOverFraction)
            << what << ": " << d.over << " of " << d.compared << " pixels differ by more than "
            << kTolerance << " (largest " << d.largest << ", mean " << d.mean << ")";
        EXPECT_LT(d.mean, 3.0) << what;
    }

    static std::string& reason() {
        static std::string why;
        return why;
    }

    World world;
};

// The w x h texels at the bottom left of a level of a texture, read back through a framebuffer.
inline std::vector<Color32> readLevel(unsigned texture, int level, int w, int h) {
    std::vector<Color32> out(static_cast<std::size_t>(w) * h);
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return out;
}

}  // namespace engine::gltest
