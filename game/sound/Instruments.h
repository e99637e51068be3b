#pragma once
// The game's instruments for its music loops, each a note renderer for the
// sequencer: a marimba lead, an electric piano, a plucked chord, a pad, a
// round bass and a soft drum kit.
#include <vector>

#include "engine/audio/synth/Sequencer.h"

namespace game {

class Instruments {
  public:
    using NoteOn = engine::synth::NoteOn;

    static std::vector<float> marimba(const NoteOn& on);
    static std::vector<float> electricPiano(const NoteOn& on);
    static std::vector<float> pluck(const NoteOn& on);
    static std::vector<float> pad(const NoteOn& on);
    static std::vector<float> bass(const NoteOn& on);
    static std::vector<float> kick(const NoteOn& on);
    static std::vector<float> clap(const NoteOn& on);
    static std::vector<float> hat(const NoteOn& on);
    static std::vector<float> shaker(const NoteOn& on);
};

}  // namespace game
