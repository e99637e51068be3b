/*
 * Turns one shader text into programs for either OpenGL ES 3.0 or desktop OpenGL 3.3. link()
 * compiles both stages through compile(), which has forThisContext() fit the text to the current
 * context. A failure returns 0 with the reason in `why` and leaves no GL object behind.
 */
#include "engine/render/gl/GlShaderSource.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {

std::string GlShaderSource::forThisContext(const char* source, const std::string& defines) {
    const std::string es = "#version 300 es";
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool isEs = version && std::string_view(version).starts_with("OpenGL ES");
    // The source must open with exactly the ES version line, whose 15 characters are cut off; the
    // defines follow the new one because #version has to come first.
    return (isEs ? es : std::string("#version 330 core")) + "\n" + defines +
           std::string(source).substr(es.size());
}

unsigned GlShaderSource::compile(unsigned kind, const char* source, const std::string& defines,
                                 std::string& why) {
    const unsigned shader = glCreateShader(kind);
    const std::string text = forThisContext(source, defines);
    const char* lines = text.c_str();
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(1, length)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    why = std::string("shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

unsigned GlShaderSource::link(const char* vertex, const char* fragment, const std::string& defines,
                              std::string& why) {
    const unsigned v = compile(GL_VERTEX_SHADER, vertex, defines, why);
    // Skipped when the vertex stage failed, which keeps that stage's message.
    const unsigned f = v ? compile(GL_FRAGMENT_SHADER, fragment, defines, why) : 0;
    if (!f) {
        if (v) glDeleteShader(v);
        return 0;
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Attached shaders are only marked here and go with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    why = "a shader program does not link";
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine
