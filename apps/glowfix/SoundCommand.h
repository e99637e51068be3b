#pragma once
// `glowfix sounds --out DIR`: every code-made sound effect, tool voice and
// music loop of the game as a 16-bit WAV file, so a person can listen.
#include <ostream>
#include <string>

namespace glowfix {

struct SoundsOptions {
    std::string out;
};

class SoundCommand {
  public:
    static int run(const SoundsOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace glowfix
