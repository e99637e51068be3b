#pragma once
// Clips as 16-bit PCM WAV files, so a person can listen to code-made sounds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
  public:
    // The whole file: RIFF header, "fmt " chunk (PCM), "data" chunk.
    [[nodiscard]] static std::vector<std::uint8_t> encode(const AudioClip& clip);
    // Writes the file; false when it cannot be written.
    [[nodiscard]] static bool write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
