#include "engine/render/gl/GlMaterialProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {
namespace {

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
// each layer count is a program of its own, as a CPU driver runs every branch.
const char* const kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uMain;
uniform bool uHasMain;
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
    vec4 t = uHasMain ? texture(uMain, vUv * uMainST.xy + uMainST.zw) : vec4(1.0);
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
    if (uCutoff >= 0.0 && c.a < uCutoff) discard;
    if (uOpaque) {
        c.a = 1.0;
    } else if (c.a < 0.5 / 255.0) {
        discard;  // leaves colour and depth untouched, as the software rule does
    }
    outColor = c;
}
)";

// Desktop GL 3.3 core takes the same shaders under its own version line.
std::string forThisContext(const char* source, int overlays) {
    const std::string es = "#version 300 es";
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool isEs = version && std::string_view(version).starts_with("OpenGL ES");
    return (isEs ? es : std::string("#version 330 core")) + "\n#define OVERLAYS " +
           std::to_string(overlays) + std::string(source).substr(es.size());
}

unsigned compile(unsigned kind, const char* source, int overlays, std::string& why) {
    const unsigned shader = glCreateShader(kind);
    const std::string text = forThisContext(source, overlays);
    const char* lines = text.c_str();
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    why = std::string("shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlMaterialProgram::~GlMaterialProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlMaterialProgram::build(int overlays, std::string& why) {
    overlays_ = overlays;
    const unsigned vertex = compile(GL_VERTEX_SHADER, kVertex, overlays, why);
    const unsigned fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragment, overlays, why) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        why = "the material shader does not link";
        return false;
    }
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uMain"), kMainUnit);
    for (int i = 0; i < RasterMaterial::kMaxOverlays; ++i) {
        const std::string k = "[" + std::to_string(i) + "]";
        glUniform1i(glGetUniformLocation(program_, ("uOverlay" + k).c_str()), kMainUnit + 1 + i);
        overlaySt_[static_cast<std::size_t>(i)] =
            glGetUniformLocation(program_, ("uOverlayST" + k).c_str());
    }
    hasMain_ = glGetUniformLocation(program_, "uHasMain");
    mainSt_ = glGetUniformLocation(program_, "uMainST");
    cutoff_ = glGetUniformLocation(program_, "uCutoff");
    opaque_ = glGetUniformLocation(program_, "uOpaque");
    return true;
}

void GlMaterialProgram::use() const {
    glUseProgram(program_);
}

void GlMaterialProgram::setMaterial(const RasterMaterial& m) const {
    glUniform1i(hasMain_, m.main.texture ? 1 : 0);
    glUniform4f(mainSt_, m.main.scale.x, m.main.scale.y, m.main.offset.x, m.main.offset.y);
    for (int i = 0; i < std::min(m.overlayCount, overlays_); ++i) {
        const RasterMaterial::Layer& o = m.overlays[static_cast<std::size_t>(i)];
        glUniform4f(overlaySt_[static_cast<std::size_t>(i)], o.scale.x, o.scale.y, o.offset.x,
                    o.offset.y);
    }
    glUniform1f(cutoff_, m.alphaCutoff);
    glUniform1i(opaque_, m.blend == BlendMode::Opaque ? 1 : 0);
}

}  // namespace engine
