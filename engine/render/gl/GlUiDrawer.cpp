/*
 * Turns rectangles, pictures and glyphs into quads of six vertices, gathers them into runs of one
 * mode and texture, and draws the runs in order at flush. One shader serves them all, the mode
 * choosing how the texture is read. build must succeed before anything is queued, and setTarget
 * must give a size before a flush can draw. Textures are uploaded while queueing, so a run holds
 * just a GL name, which must stay valid until the flush.
 */
#include "engine/render/gl/GlUiDrawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlShaderSource.h"

namespace engine {
namespace {

// Position 2, texel 2, inside 2, colour 4, hold 4, radial 4 and turn 1 make 19; the shader's
// inputs, the sizes in build and the order in queue must all agree with it.
constexpr int kFloatsPerVertex = 19;

// Positions are pixels with y upwards: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 =
// -0.5. The flat outputs are the same at all corners of a quad, so they need no interpolation.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aAt;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec2 aInside;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aHold;
layout(location = 5) in vec4 aRadial;
layout(location = 6) in float aTurn;
uniform vec2 uScreen;
out vec2 vTexel;
out vec2 vInside;
out vec4 vColor;
flat out vec4 vHold;
flat out vec4 vRadial;
flat out float vTurn;
void main() {
    gl_Position = vec4(aAt / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vTexel = aTexel;
    vInside = aInside;
    vColor = aColor;
    vHold = aHold;
    vRadial = aRadial;
    vTurn = aTurn;
}
)";

// As the Blitter: a picture is read bilinearly without leaving its texels, glyph
// coverage texel for texel; a radial cut keeps the angles within its sweep.
const char* const kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform int uMode;
in vec2 vTexel;
in vec2 vInside;
in vec4 vColor;
flat in vec4 vHold;
flat in vec4 vRadial;
flat in float vTurn;
out vec4 outColor;

bool outsideSweep() {
    vec2 d = vInside - vRadial.xy;
    if (d == vec2(0.0)) return vRadial.w <= 0.0;
    float angle = degrees(atan(d.y, d.x));
    return mod(vTurn * (angle - vRadial.z), 360.0) > vRadial.w;
}

void main() {
    if (vTurn != 0.0 && outsideSweep()) discard;
    vec4 c = vColor;
    if (uMode == 1) {
        vec2 t = clamp(vTexel, vHold.xy + 0.5, vHold.zw - 0.5);
        c *= texture(uTexture, t / vec2(textureSize(uTexture, 0)));
    } else if (uMode == 2) {
        c.a *= texelFetch(uTexture, ivec2(floor(vTexel)), 0).r;
    }
    if (c.a < 0.5 / 255.0) discard;
    outColor = c;
}
)";

}  // namespace

GlUiDrawer::~GlUiDrawer() {
    if (program_) glDeleteProgram(program_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (sampler_) glDeleteSamplers(1, &sampler_);
}

bool GlUiDrawer::build(std::string& why) {
    program_ = GlShaderSource::link(kVertex, kFragment, "", why);
    if (!program_) return false;
    // glUniform1i writes to the program in use, so this comes before setting uTexture to unit 0.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    mode_ = glGetUniformLocation(program_, "uMode");
    screen_ = glGetUniformLocation(program_, "uScreen");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // One size per shader location; the running offsets are 0, 2, 4, 6, 10, 14 and 18 floats.
    const int sizes[] = {2, 2, 2, 4, 4, 4, 1};
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    std::size_t offset = 0;
    for (unsigned a = 0; a < 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[a]);
    }
    // A bound sampler overrides the texture's own filter and wrap settings. GL_LINEAR for
    // minifying reads level 0 alone, so stale mipmaps don't matter here.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    atlas_.build();
    return true;
}

// Quads already queued go to the new target too, as the target is read at flush.
void GlUiDrawer::setTarget(unsigned framebuffer, int width, int height) {
    target_ = framebuffer;
    width_ = width;
    height_ = height;
}

// ---- queueing --------------------------------------------------------------------------

void GlUiDrawer::fillRect(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    const PixelRect s = GlGlyphAtlas::solid();
    // All four corners name the centre of the solid texel, so the shader's floor gives that texel
    // across the whole rectangle.
    const glm::vec2 full{static_cast<float>(s.x) + 0.5f, static_cast<float>(s.y) + 0.5f};
    Quad q;
    q.corners[0] = {min, full, {}};
    q.corners[1] = {{max.x, min.y}, full, {}};
    q.corners[2] = {max, full, {}};
    q.corners[3] = {{min.x, max.y}, full, {}};
    q.color = color;
    queue(q, Mode::Coverage, atlas_.texture());
}

void GlUiDrawer::drawTexture(glm::vec2 min, glm::vec2 max, const Blitter::Source& source,
                             glm::vec4 tint, const Blitter::Radial* radial) {
    const Texture2D* t = source.texture;
    if (!t || tint.a <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    const PixelRect& h = source.holdInside;
    // The hold rectangle is cut to the texture: x = -4 with width 10 leaves texels 0 to 6. If
    // nothing is left, the shader's clamp would have its lower bound above its upper one, so the
    // quad is dropped.
    const float hx0 = static_cast<float>(std::clamp(h.x, 0, t->width()));
    const float hy0 = static_cast<float>(std::clamp(h.y, 0, t->height()));
    const float hx1 = static_cast<float>(std::clamp(h.x + h.width, 0, t->width()));
    const float hy1 = static_cast<float>(std::clamp(h.y + h.height, 0, t->height()));
    if (hx1 <= hx0 || hy1 <= hy0) return;
    const glm::vec4 r = source.region;
    Quad q;
    q.corners[0] = {min, {r.x, r.y}, {0, 0}};
    q.corners[1] = {{max.x, min.y}, {r.z, r.y}, {1, 0}};
    q.corners[2] = {max, {r.z, r.w}, {1, 1}};
    q.corners[3] = {{min.x, max.y}, {r.x, r.w}, {0, 1}};
    q.color = tint;
    q.hold = {hx0, hy0, hx1, hy1};
    if (radial) {
        // The shader measures the angle in the unit square, not in pixels. Clockwise from 90 with
        // a sweep of 90, angle 0 gives mod(90, 360) = 90 and is kept, while angle 180 gives
        // mod(-90, 360) = 270 and is discarded.
        q.radial = {radial->center, radial->startDegrees, radial->sweepDegrees};
        q.turn = radial->clockwise ? -1.0f : 1.0f;
    }
    queue(q, Mode::Picture, textures_.prepare(*t, false));
}

// Rows run downwards from `top`; the quad leans by the slant, measured at row centres.
void GlUiDrawer::drawCoverage(const std::uint8_t* coverage, int width, int height, int left,
                              int top, glm::vec4 color, float slant, int baseRow,
                              std::uint64_t identity) {
    if (!coverage || width <= 0 || height <= 0 || color.a <= 0.0f) return;
    std::optional<PixelRect> at = atlas_.place(coverage, width, height, identity);
    // Queued quads point at texels of the atlas as it stands, so they are drawn before the reset
    // lets new glyphs take those places. A glyph that still finds no place is skipped.
    if (!at) {
        flush();
        atlas_.reset();
        at = atlas_.place(coverage, width, height, identity);
        if (!at) return;
    }
    const auto x0 = static_cast<float>(left), x1 = static_cast<float>(left + width);
    const auto yTop = static_cast<float>(top + 1), yBottom = static_cast<float>(top + 1 - height);
    // With top 20 and height 10 the quad spans y 11 to 21. For baseRow 12 and slant 0.2 the top
    // edge moves (21 - 0.5 - 12) * 0.2 = 1.7 pixels right and the bottom edge 0.3 left.
    auto lean = [&](float y) { return (y - 0.5f - static_cast<float>(baseRow)) * slant; };
    const auto u0 = static_cast<float>(at->x), u1 = static_cast<float>(at->x + width);
    const auto v0 = static_cast<float>(at->y), v1 = static_cast<float>(at->y + height);
    Quad q;
    // Coverage rows run down while y runs up, so the bottom corners take v1, the last row's edge.
    q.corners[0] = {{x0 + lean(yBottom), yBottom}, {u0, v1}, {}};
    q.corners[1] = {{x1 + lean(yBottom), yBottom}, {u1, v1}, {}};
    q.corners[2] = {{x1 + lean(yTop), yTop}, {u1, v0}, {}};
    q.corners[3] = {{x0 + lean(yTop), yTop}, {u0, v0}, {}};
    q.color = color;
    queue(q, Mode::Coverage, atlas_.texture());
}

void GlUiDrawer::queue(const Quad& q, Mode mode, unsigned texture) {
    const int first = static_cast<int>(vertices_.size() / kFloatsPerVertex);
    // Only the last run can grow: glyph, picture, glyph makes three runs, since joining the two
    // glyphs would change what covers what.
    if (runs_.empty() || runs_.back().mode != mode || runs_.back().texture != texture)
        runs_.push_back({mode, texture, first, 0});
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        const Corner& c = q.corners[i];
        vertices_.insert(vertices_.end(),
                         {c.at.x, c.at.y, c.texel.x, c.texel.y, c.inside.x, c.inside.y, q.color.r,
                          q.color.g, q.color.b, q.color.a, q.hold.x, q.hold.y, q.hold.z, q.hold.w,
                          q.radial.x, q.radial.y, q.radial.z, q.radial.w, q.turn});
    }
    runs_.back().count += 6;
}

// ---- drawing ---------------------------------------------------------------------------

void GlUiDrawer::flush() {
    drawCalls_ = 0;
    // Without a target size the queue is thrown away, not kept for a later flush.
    if (runs_.empty() || width_ <= 0 || height_ <= 0) {
        runs_.clear();
        vertices_.clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
    // The state is set outright, since earlier passes may have left it otherwise. Depth writes and
    // unit 0's sampler are reset at the end; blending, the program and the framebuffer stay as set
    // here.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    // Straight alpha over what is there, alpha included, as the Blitter blends.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screen_, static_cast<float>(width_), static_cast<float>(height_));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    for (const Run& run : runs_) drawRun(run);
    // Left bound, the sampler would override the settings of textures that later passes draw from
    // unit 0.
    glBindSampler(0, 0);
    glDepthMask(GL_TRUE);
    runs_.clear();
    vertices_.clear();
}

void GlUiDrawer::drawRun(const Run& run) {
    // The enum's values are the numbers the fragment shader compares uMode with, so the two change
    // together.
    glUniform1i(mode_, static_cast<int>(run.mode));
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    ++drawCalls_;
}

}  // namespace engine
