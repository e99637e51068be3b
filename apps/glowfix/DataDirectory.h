#pragma once
// Where the program keeps its files: --data-dir, else $XDG_DATA_HOME/glowfix,
// else ~/.local/share/glowfix.
#include <string>

namespace glowfix {

class DataDirectory {
  public:
    [[nodiscard]] static std::string resolve(const std::string& requested);
    // Creates it (and parents) and checks it takes files; returns an error text
    // naming it as `what`, empty on success.
    static std::string ensure(const std::string& path, const std::string& what = "data directory");
};

}  // namespace glowfix
