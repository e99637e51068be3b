#pragma once
// Compiles and links the renderer's GLSL ES 3.00 programs; on a desktop GL
// 3.3 core context the same text runs under that version line. Defines (one
// "#define NAME VALUE" a line) go right after the version.
#include <string>

namespace engine {

class GlShaderSource {
  public:
    // The linked program, or 0 with the compiler's or linker's words in `why`.
    [[nodiscard]] static unsigned link(const char* vertex, const char* fragment,
                                       const std::string& defines, std::string& why);

  private:
    [[nodiscard]] static std::string forThisContext(const char* source, const std::string& defines);
    [[nodiscard]] static unsigned compile(unsigned kind, const char* source,
                                          const std::string& defines, std::string& why);
};

}  // namespace engine
