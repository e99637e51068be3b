/*
 * Writes each recipe of the sound bank to its own WAV file and prints a line with its length and
 * peak level. The first failure ends the run with exit code 1, and files written before it stay.
 */
#include "apps/glowfix/SoundCommand.h"

#include <fmt/format.h>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/WavFile.h"
#include "game/sound/SoundBank.h"

namespace glowfix {
namespace {

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace

int SoundCommand::run(const SoundsOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    // A directory that already exists sets no error, so a repeated run passes here.
    if (ec) {
        err << "glowfix sounds: cannot make " << options.out << ": " << ec.message() << "\n";
        return 1;
    }
    for (const game::SoundBank::Recipe& recipe : game::SoundBank::recipes()) {
        const engine::AudioClipPtr clip = game::SoundBank::clip(recipe.name);
        const std::string path =
            (std::filesystem::path(options.out) / (recipe.name + ".wav")).string();
        if (!engine::WavFile::write(path, *clip)) {
            err << "glowfix sounds: cannot write " << path << "\n";
            return 1;
        }
        const float peak = peakOf(clip->data());
        // Full scale 1.0 prints as 0 dBFS and 0.5 as about -6.0. The floor of 1e-6 keeps log10
        // away from zero, so silence shows as -120.
        out << fmt::format("{:<22} {:6.2f} s  peak {:6.1f} dBFS\n", recipe.name + ".wav",
                           clip->length(), 20.0f * std::log10(std::max(peak, 1e-6f)));
    }
    return 0;
}

}  // namespace glowfix
