#include "engine/render/gl/GlDrawWarmUp.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/GlFrameTarget.h"

namespace engine {
namespace {

constexpr int kSide = 8;  // of the targets; each draw covers them

// Sides a power of two or not, each way, mipmapped (from 32 texels) or of one level.
constexpr int kPictureSizes[][2] = {{64, 64}, {96, 80}, {64, 80}, {80, 64}, {8, 8}, {12, 10}};

struct Kind {
    BlendMode blend;
    float cutoff;
    bool depthWrite;
};
constexpr Kind kKinds[] = {{BlendMode::Opaque, -1.0f, true},
                           {BlendMode::Opaque, 0.5f, true},
                           {BlendMode::Alpha, -1.0f, false}};

RasterVertex corner(float x, float y) {
    return RasterVertex{
        {x, y, 0.5f, 1.0f}, {(x + 1.0f) * 0.75f, (y + 1.0f) * 0.75f}, glm::vec4(1.0f)};
}

}  // namespace

void GlDrawWarmUp::run(int samples) {
    textures_.pool().reserve(kLayerSide, kLayerSide, kLayerSpares);
    GlFrameTarget frame;
    frame.bind(kSide, kSide, samples);
    drawScene(frame.framebuffer());
    drawLayers(frame.framebuffer());
    const Texture2D& target = picture(kSide, kSide);
    const unsigned into = targets_.framebufferFor(target, textures_.bind(target));
    drawScene(into);
    drawScreenLayer(frame.resolvedFramebuffer());
    targets_.forget(target);
    forgetPictures();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFinish();
}

const Texture2D& GlDrawWarmUp::picture(int width, int height) {
    pictures_.push_back(std::make_unique<Texture2D>(width, height, Color32{200, 150, 100, 255}));
    return *pictures_.back();
}

void GlDrawWarmUp::forgetPictures() {
    for (const auto& p : pictures_) textures_.forget(*p);
    pictures_.clear();
}

// Every kind, wrapping or clamped, white or textured (mipmapped, sides a power of two, as
// the game's are), and the sky. Filtered only: no material of the game asks for nearest
// texels, and every variant costs some 15 ms at start.
std::vector<RasterMaterial> GlDrawWarmUp::sceneMaterials() {
    const std::vector<const Texture2D*> mains{nullptr, &picture(64, 64)};
    std::vector<RasterMaterial> out;
    for (const Kind& kind : kKinds)
        for (const Texture2D* main : mains)
            for (const bool repeat : {false, true}) {
                RasterMaterial m;
                m.main.texture = main;
                m.blend = kind.blend;
                m.alphaCutoff = kind.cutoff;
                m.depthWrite = kind.depthWrite;
                m.repeat = repeat;
                out.push_back(m);
            }
    return out;
}

void GlDrawWarmUp::drawScene(unsigned framebuffer) {
    pass(framebuffer, sceneMaterials(), CameraClearFlags::Skybox);
}

// Layers lining up with the main texture, drawn from a composited picture, of every count
// (the game's skins line theirs up).
std::vector<RasterMaterial> GlDrawWarmUp::layerMaterials() {
    std::vector<RasterMaterial> out;
    for (int count = 1; count <= RasterMaterial::kMaxOverlays; ++count) {
        RasterMaterial m;
        m.main.texture = &picture(64, 64);
        m.overlayCount = count;
        for (int i = 0; i < count; ++i)
            m.overlays[static_cast<std::size_t>(i)].texture = &picture(64, 64);
        out.push_back(m);
    }
    return out;
}

void GlDrawWarmUp::drawLayers(unsigned framebuffer) {
    pass(framebuffer, layerMaterials(), CameraClearFlags::Depth);
}

void GlDrawWarmUp::pass(unsigned framebuffer, const std::vector<RasterMaterial>& materials,
                        CameraClearFlags clear) {
    scene_.setTarget(framebuffer);
    scene_.begin({0, 0, kSide, kSide}, clear, Color32{0, 0, 0, 255});
    const RasterVertex a = corner(-1, -1), b = corner(3, -1), c = corner(-1, 3);
    for (const RasterMaterial& m : materials) {
        const int id = scene_.addMaterial(m);
        scene_.drawTriangle(a, c, b, id, CullMode::Back);
    }
    scene_.flush();
}

// Pictures of every kind, a glyph and a rectangle.
void GlDrawWarmUp::drawScreenLayer(unsigned framebuffer) {
    ui_.setTarget(framebuffer, kSide, kSide);
    const glm::vec2 min{0.0f}, max{static_cast<float>(kSide)};
    for (const auto& size : kPictureSizes) {
        const Texture2D& t = picture(size[0], size[1]);
        const Blitter::Source source{
            &t,
            {0.0f, 0.0f, static_cast<float>(size[0]), static_cast<float>(size[1])},
            {0, 0, size[0], size[1]}};
        ui_.drawTexture(min, max, source, glm::vec4(1.0f), nullptr);
    }
    const std::uint8_t glyph[4] = {0, 128, 255, 64};
    ui_.drawCoverage(glyph, 2, 2, 1, 4, glm::vec4(1.0f), 0.0f, 0, 0);
    ui_.fillRect(min, max, glm::vec4(0.2f, 0.3f, 0.4f, 0.5f));
    ui_.flush();
}

}  // namespace engine
