/*
 * Links and feeds the GLSL ES program that shades one variant of material. build compiles the
 * shared source under two defines, gives the samplers their texture units and stores the uniform
 * locations; use makes the program current, and setMaterial then writes the values that differ
 * from material to material. Uniform writes go to whichever program is current, so use has to come
 * before setMaterial. The stored locations belong to this linked program and mean nothing to
 * another variant.
 */
#include "engine/render/gl/GlMaterialProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/GlShaderSource.h"

namespace engine {
namespace {

// Positions arrive in clip space already, so no matrix is applied. The fixed locations 0, 1 and 2
// let one vertex array serve all the variants.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = aClip;
    vUv = aUv;
    vColor = aColor;
}
)";

// Sampler arrays take only constant indices in GLSL ES 3.00, so the layers are spelled out;
// each layer count is a program of its own, as a CPU driver runs every branch. SOLID drops
// every discard: a shader that may discard loses the early depth test, so hidden pixels of
// opaque surfaces would be shaded in full.
const char* const kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uMain;
uniform vec4 uMainST;
uniform sampler2D uOverlay[8];
uniform vec4 uOverlayST[8];
uniform float uCutoff;
uniform bool uOpaque;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;

vec4 over(vec4 top, vec4 below) {
    return vec4(top.rgb * top.a + below.rgb * (1.0 - top.a), top.a + below.a * (1.0 - top.a));
}

vec4 layer(sampler2D s, vec4 st) {
    vec2 p = vUv * st.xy + st.zw;
    if (any(lessThan(p, vec2(0.0))) || any(greaterThan(p, vec2(1.0)))) return vec4(0.0);
    return texture(s, p);
}

#define LAYER(k) t = over(layer(uOverlay[k], uOverlayST[k]), t);

void main() {
    vec4 t = texture(uMain, vUv * uMainST.xy + uMainST.zw);
#if OVERLAYS > 0
    LAYER(0)
#endif
#if OVERLAYS > 1
    LAYER(1)
#endif
#if OVERLAYS > 2
    LAYER(2)
#endif
#if OVERLAYS > 3
    LAYER(3)
#endif
#if OVERLAYS > 4
    LAYER(4)
#endif
#if OVERLAYS > 5
    LAYER(5)
#endif
#if OVERLAYS > 6
    LAYER(6)
#endif
#if OVERLAYS > 7
    LAYER(7)
#endif
    vec4 c = t * vColor;
#if SOLID
    outColor = vec4(c.rgb, 1.0);
#else
    if (uCutoff >= 0.0 && c.a < uCutoff) discard;
    if (uOpaque) {
        c.a = 1.0;
    } else if (c.a < 0.5 / 255.0) {
        discard;  // leaves colour and depth untouched, as the software rule does
    }
    outColor = c;
#endif
}
)";

}  // namespace

GlMaterialProgram::~GlMaterialProgram() {
    if (program_) glDeleteProgram(program_);
}

// A negative cutoff means none, as in the shader's uCutoff >= 0.0 test; a cutoff of exactly 0
// still gets the program that may discard.
bool GlMaterialProgram::solidFor(const RasterMaterial& m) {
    return m.blend == BlendMode::Opaque && m.alphaCutoff < 0.0f;
}

// Variants sit in pairs by layer count, the one that may discard first: 3 layers give index 6, or
// 7 when solid.
std::size_t GlMaterialProgram::indexFor(int overlays, bool solid) {
    return static_cast<std::size_t>(overlays) * 2 + (solid ? 1 : 0);
}

bool GlMaterialProgram::build(int overlays, bool solid, std::string& why) {
    // Kept so that setMaterial writes no more layers than the program was built for.
    overlays_ = overlays;
    program_ = GlShaderSource::link(kVertex, kFragment,
                                    "#define OVERLAYS " + std::to_string(overlays) +
                                        "\n#define SOLID " + (solid ? "1" : "0") + "\n",
                                    why);
    if (!program_) return false;
    // The uniform calls below act on the current program; it stays current after build returns.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uMain"), kMainUnit);
    // Sampler units are program state, so setting them once is enough. Overlay i reads unit
    // kMainUnit + 1 + i. A variant with fewer layers may lack the later uniforms; their location
    // is then -1, which glUniform ignores.
    for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i) {
        const std::string k = "[" + std::to_string(i) + "]";
        glUniform1i(glGetUniformLocation(program_, ("uOverlay" + k).c_str()), kMainUnit + 1 + i);
        overlaySt_[static_cast<std::size_t>(i)] =
            glGetUniformLocation(program_, ("uOverlayST" + k).c_str());
    }
    // The solid variant never uses uCutoff or uOpaque, so those two may be -1 there and
    // setMaterial's writes to them do nothing.
    mainSt_ = glGetUniformLocation(program_, "uMainST");
    cutoff_ = glGetUniformLocation(program_, "uCutoff");
    opaque_ = glGetUniformLocation(program_, "uOpaque");
    return true;
}

void GlMaterialProgram::use() const {
    glUseProgram(program_);
}

void GlMaterialProgram::setMaterial(const RasterMaterial& m) const {
    glUniform4f(mainSt_, m.main.scale.x, m.main.scale.y, m.main.offset.x, m.main.offset.y);
    // Bounded by both counts: a material with more layers than the program has its extra ones left
    // out, and one with fewer leaves the remaining uniforms as they were.
    for (int i = 0; i < std::min(m.overlayCount, overlays_); ++i) {
        const RasterMaterial::Layer& o = m.overlays[static_cast<std::size_t>(i)];
        glUniform4f(overlaySt_[static_cast<std::size_t>(i)], o.scale.x, o.scale.y, o.offset.x,
                    o.offset.y);
    }
    glUniform1f(cutoff_, m.alphaCutoff);
    glUniform1i(opaque_, m.blend == BlendMode::Opaque ? 1 : 0);
}

}  // namespace engine
