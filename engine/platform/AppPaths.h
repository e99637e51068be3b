#pragma once
// Where the program finds what it ships with, relative to its own executable:
// an installed program keeps it under <prefix>/share/glowfix beside
// <prefix>/bin/glowfix. A program run from its build tree has no such folder
// and falls back on the source tree it was built from.
#include <filesystem>

namespace engine {

class AppPaths {
  public:
    // The folder of the running executable.
    [[nodiscard]] static std::filesystem::path executableDir();
    // <prefix>/share/glowfix when the program is installed, else empty.
    [[nodiscard]] static std::filesystem::path installedShareDir();
    // The data sheets of the bundled package.
    [[nodiscard]] static std::filesystem::path sheetsDir();
    // The fonts the program installed with it, else the system's.
    [[nodiscard]] static std::filesystem::path fontsDir();
};

}  // namespace engine
