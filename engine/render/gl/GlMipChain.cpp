/*
 * Redraws part of a texture's mip levels by rendering each level from the one above through a
 * small averaging shader. build makes the program, the quad and a framebuffer; drawLevels then
 * does the work for all three update calls, which differ only in the range of levels they ask for.
 * It halves the size and the rectangle level by level and has drawLevel attach, scissor and draw
 * each one. Levels must be made in order, finest first, since each reads the result of the last.
 */
#include "engine/render/gl/GlMipChain.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/GlShaderSource.h"

namespace engine {
namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
void main() {
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// The level above is the only one the sampler sees (base = max level), so texel
// (0 .. size-1) of level 0 is of that level; odd edges repeat their last texel.
const char* const kFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uAbove;
out vec4 outColor;
void main() {
    ivec2 last = textureSize(uAbove, 0) - 1;
    ivec2 p = ivec2(gl_FragCoord.xy) * 2;
    vec4 sum = texelFetch(uAbove, min(p, last), 0) +
               texelFetch(uAbove, min(p + ivec2(1, 0), last), 0) +
               texelFetch(uAbove, min(p + ivec2(0, 1), last), 0) +
               texelFetch(uAbove, min(p + ivec2(1, 1), last), 0);
    outColor = sum * 0.25;
}
)";

// The shadow of `r` one level down: every texel of it that reads a texel of `r`.
PixelRect halved(PixelRect r) {
    // The start rounds down and the end up: x 5 with width 3 covers texels 5 to 7 and gives x 2
    // with width 2, whose texels read 4 to 7. This relies on coordinates that are not negative,
    // which clipping first ensures.
    const int x0 = r.x / 2, y0 = r.y / 2;
    const int x1 = (r.x + r.width + 1) / 2, y1 = (r.y + r.height + 1) / 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

// A rectangle wholly outside comes back with a width or height of zero or less.
PixelRect clipped(PixelRect r, int width, int height) {
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
    const int x1 = std::min(width, r.x + r.width), y1 = std::min(height, r.y + r.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

GlMipChain::~GlMipChain() {
    if (program_) glDeleteProgram(program_);
    if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
    if (quadArray_) glDeleteVertexArrays(1, &quadArray_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

bool GlMipChain::build(std::string& why) {
    program_ = GlShaderSource::link(kVertex, kFragment, "", why);
    if (!program_) return false;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uAbove"), 0);
    // Two triangles over the whole target; the scissor cuts them down to the changed rectangle.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &quadArray_);
    glGenBuffers(1, &quadBuffer_);
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // Left without an attachment here, as drawLevel attaches the level it writes.
    glGenFramebuffers(1, &framebuffer_);
    return true;
}

void GlMipChain::update(unsigned texture, int width, int height, PixelRect changed) {
    drawLevels(texture, width, height, changed, 1, lastLevel(width, height));
}

PixelRect GlMipChain::updateNear(unsigned texture, int width, int height, PixelRect changed) {
    const PixelRect r = clipped(changed, width, height);
    const int last = lastLevel(width, height);
    // On a 1024 x 1024 picture a change of up to 65536 texels, such as 256 x 256, counts as a
    // patch.
    const bool patch = r.area() * kPatchShare <= static_cast<long>(width) * height;
    if (!patch || last <= kNearLevels) {
        drawLevels(texture, width, height, r, 1, last);
        return {};
    }
    // The far levels stay out of date until the caller passes the returned level 0 rectangle to
    // updateFar.
    drawLevels(texture, width, height, r, 1, kNearLevels);
    return r;
}

// Starts from level kNearLevels, so updateNear must have made that one already.
void GlMipChain::updateFar(unsigned texture, int width, int height, PixelRect stale) {
    drawLevels(texture, width, height, stale, kNearLevels + 1, lastLevel(width, height));
}

// Levels `first` to `last` under `changed` (given on level 0), each from the one above.
void GlMipChain::drawLevels(unsigned texture, int width, int height, PixelRect changed, int first,
                            int last) {
    PixelRect r = clipped(changed, width, height);
    // first exceeds last when the picture is too small to have the levels asked for.
    if (r.empty() || !program_ || first > last) return;
    const int chain = lastLevel(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glUseProgram(program_);
    glBindVertexArray(quadArray_);
    // State left by other drawing could blend in old texels, reject the quad or mask channels, so
    // it is all set here and not restored.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Starts at 1 even when first is higher, because the size and the rectangle of a level come
    // from halving those before it.
    for (int level = 1; level <= std::min(last, chain); ++level) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        // Rounding up can pass the edge: a level 5 wide is followed by one 2 wide, while its last
        // texel halves to x 2.
        r = clipped(halved(r), width, height);
        if (level >= first) drawLevel(texture, level, r, width, height);
    }
    // drawLevel narrowed the range to one level; without this, later draws would sample that level
    // only. Levels past chain are not remade, so they stay out of reach.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, chain);
}

// Halves while the longer side stays at 16 or more: 1024 x 1024 gives 6, 100 x 60 gives 2 (25 x
// 15), and 31 x 31 gives 0.
int GlMipChain::lastLevel(int width, int height) {
    int level = 0;
    while (std::max(width, height) / 2 >= kCoarsestSide) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++level;
    }
    return level;
}

// Level `level` under `r` from level - 1, which alone is sampled so nothing reads what is drawn.
void GlMipChain::drawLevel(unsigned texture, int level, PixelRect r, int width, int height) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    // The viewport is the whole level, not the rectangle, so that gl_FragCoord counts the level's
    // own texels and doubling it finds the right ones above.
    glViewport(0, 0, width, height);
    glScissor(r.x, r.y, r.width, r.height);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    texelsWritten_ += static_cast<std::uint64_t>(r.width) * r.height;
}

}  // namespace engine
