#pragma once
// Every sound the game plays, by name, as clips made by code. A clip is made
// the first time its samples are read and then kept for the whole run (the
// sounds never change), so a headless run, whose output reads no samples,
// never makes one.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SampleBuffer.h"

namespace game {

class SoundBank {
  public:
    enum class Kind { Effect, ToolLoop, ToolHit, Music };
    struct Recipe {
        std::string name;
        Kind kind;
        int frames;
        engine::synth::SampleBuffer (*make)();
    };

    // Clip names of the effects and music the sound component plays.
    static constexpr const char* kButton = "se_button";
    static constexpr const char* kCoin = "se_coin";
    static constexpr const char* kSuccess = "se_success";
    static constexpr const char* kFail = "se_fail";
    static constexpr const char* kNewItem = "se_new_item";
    static constexpr const char* kGameMusic = "bgm_game";
    static constexpr const char* kClinicMusic = "bgm_clinic";

    [[nodiscard]] static const std::vector<Recipe>& recipes();
    [[nodiscard]] static const Recipe* find(const std::string& name);
    // The shared clip of that name (null for an unknown name).
    [[nodiscard]] static engine::AudioClipPtr clip(const std::string& name);
    // A new clip made now from the recipe, outside the shared set.
    [[nodiscard]] static engine::AudioClipPtr make(const Recipe& recipe);
    // The loop clip of a play's tool and its one-shot clip (null where the tool has none).
    [[nodiscard]] static engine::AudioClipPtr toolLoop(int playKind);
    [[nodiscard]] static engine::AudioClipPtr toolHit(int playKind);
    // Makes the samples of every shared clip now, for an output that plays them.
    static void prepareAll();
};

}  // namespace game
