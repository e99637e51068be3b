#pragma once
// The screen layer on the GPU: the rectangles, pictures (sprites, clamped to
// their part of the texture, radial fill cuts included) and glyphs (from a
// glyph atlas) a Painter2D is given, queued and drawn at flush() in the order
// given, one draw call per run sharing a texture (rectangles read the glyph
// atlas's solid texel, so they share the glyphs' runs). Drawn single-sampled over
// the resolved frame, as the software layer is painted over its picture.
#include <string>
#include <vector>

#include "engine/render/Painter2D.h"
#include "engine/render/gl/GlGlyphAtlas.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {

class GlUiDrawer : public Painter2D {
  public:
    explicit GlUiDrawer(GlTextureCache& textures) : textures_(textures) {}
    GlUiDrawer(const GlUiDrawer&) = delete;
    GlUiDrawer& operator=(const GlUiDrawer&) = delete;
    ~GlUiDrawer() override;

    bool build(std::string& why);
    // Draws into `framebuffer`, `width` x `height` pixels, from the next flush.
    void setTarget(unsigned framebuffer, int width, int height);

    void fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) override;
    void drawTexture(glm::vec2 min, glm::vec2 max, const Blitter::Source& source, glm::vec4 tint,
                     const Blitter::Radial* radial) override;
    void drawCoverage(const std::uint8_t* coverage, int width, int height, int left, int top,
                      glm::vec4 color, float slant, int baseRow, std::uint64_t identity) override;
    void flush();

    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    [[nodiscard]] const GlGlyphAtlas& atlas() const { return atlas_; }

  private:
    enum class Mode { Picture = 1, Coverage = 2 };
    struct Corner {
        glm::vec2 at;      // pixels
        glm::vec2 texel;   // texture coordinate in texels
        glm::vec2 inside;  // 0 .. 1 across the rectangle (radial cuts)
    };
    struct Quad {
        Corner corners[4];  // bottom-left, bottom-right, top-right, top-left
        glm::vec4 color{1.0f};
        glm::vec4 hold{0.0f};    // texels the picture is read inside
        glm::vec4 radial{0.0f};  // centre, start, sweep
        float turn = 0.0f;       // 0: no cut; 1 counter-clockwise, -1 clockwise
    };
    struct Run {
        Mode mode = Mode::Coverage;
        unsigned texture = 0;
        int first = 0;  // vertex
        int count = 0;
    };
    void queue(const Quad& q, Mode mode, unsigned texture);
    void drawRun(const Run& run);

    GlTextureCache& textures_;
    GlGlyphAtlas atlas_;
    unsigned program_ = 0;
    int mode_ = -1, screen_ = -1;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned sampler_ = 0;
    unsigned target_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<float> vertices_;
    std::vector<Run> runs_;
    int drawCalls_ = 0;
};

}  // namespace engine
