#include "game/sound/MusicLoops.h"

#include <array>
#include <vector>

#include "engine/audio/synth/FeedbackDelay.h"
#include "game/sound/Instruments.h"

namespace game {
namespace {

using engine::synth::FeedbackDelay;
using engine::synth::Note;
using engine::synth::SampleBuffer;
using engine::synth::Sequencer;

constexpr int kBars = 16;         // a tune of eight bars and its answer
constexpr int kStepsPerBeat = 4;  // sixteenths
constexpr int kStepsPerBar = 16;
constexpr int kEighth = 2;

// One bar's chord: the bass root and three voiced chord tones.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

// A melody note in eighths within its bar: start, length, pitch.
struct Line {
    int bar;
    int start;
    int length;
    int pitch;
};

std::vector<Note> melody(const std::vector<Line>& lines, float velocity) {
    std::vector<Note> notes;
    for (const Line& l : lines)
        notes.push_back({static_cast<double>(l.bar * kStepsPerBar + l.start * kEighth),
                         static_cast<double>(l.length * kEighth) - 0.5, l.pitch, velocity});
    return notes;
}

// The same hits (step in the bar, velocity) in every bar.
std::vector<Note> everyBar(const std::vector<std::pair<int, float>>& hits) {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (const auto& [step, velocity] : hits)
            notes.push_back({static_cast<double>(bar * kStepsPerBar + step), 1.0, 60, velocity});
    return notes;
}

// Bass notes per bar: (step, length, interval above the root).
std::vector<Note> bassLine(const std::array<Chord, kBars>& chords,
                           const std::vector<std::array<int, 3>>& pattern, float velocity) {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (const auto& [step, length, interval] : pattern)
            notes.push_back({static_cast<double>(bar * kStepsPerBar + step),
                             static_cast<double>(length) - 0.3,
                             chords[static_cast<std::size_t>(bar)].root + interval, velocity});
    return notes;
}

// Every chord tone at each of the given steps, held `length` steps.
std::vector<Note> chordHits(const std::array<Chord, kBars>& chords, const std::vector<int>& steps,
                            double length, float velocity) {
    std::vector<Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        for (int step : steps)
            for (int tone : chords[static_cast<std::size_t>(bar)].tones)
                notes.push_back(
                    {static_cast<double>(bar * kStepsPerBar + step), length, tone, velocity});
    return notes;
}

// The lead with a dotted-eighth echo that carries over the loop's join.
void addLead(SampleBuffer& mix, const Sequencer& grid, const std::vector<Note>& notes,
             const engine::synth::Instrument& instrument, float gain) {
    SampleBuffer lead = grid.makeLoop();
    grid.play(lead, notes, instrument);
    const int echoFrames = grid.frameOf(3.0);
    FeedbackDelay echo(echoFrames, 0.35f, 0.3f, 0.4f);
    lead.applyLooped([&echo](float s) { return echo.process(s); });
    mix.mix(0, lead.samples(), gain);
}

// ---- the game's tune: C major, 112 beats a minute --------------------------------------------

// Four bars a line.
// clang-format off
const std::array<Chord, kBars> kGameChords = {{
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},  // C Am F G
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},  // C Am F G
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}},  // F G Em Am
    {38, {57, 62, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}}, {43, {55, 59, 62}},  // Dm G C G
}};
// clang-format on

const std::vector<Line> kGameMelody = {
    {0, 0, 2, 76},  {0, 2, 2, 79},  {0, 4, 1, 76},  {0, 5, 1, 74},  {0, 6, 2, 72},  // C
    {1, 0, 2, 72},  {1, 2, 1, 76},  {1, 3, 1, 74},  {1, 4, 3, 72},  {1, 7, 1, 69},  // Am
    {2, 0, 2, 69},  {2, 2, 2, 72},  {2, 4, 1, 77},  {2, 5, 1, 76},  {2, 6, 2, 72},  // F
    {3, 0, 3, 74},  {3, 3, 1, 76},  {3, 4, 4, 74},                                  // G
    {4, 0, 2, 76},  {4, 2, 2, 79},  {4, 4, 1, 81},  {4, 5, 1, 79},  {4, 6, 2, 76},  // C
    {5, 0, 2, 81},  {5, 2, 1, 79},  {5, 3, 1, 76},  {5, 4, 3, 72},  {5, 7, 1, 74},  // Am
    {6, 0, 2, 72},  {6, 2, 1, 69},  {6, 3, 1, 72},  {6, 4, 2, 77},  {6, 6, 2, 76},  // F
    {7, 0, 2, 74},  {7, 2, 2, 71},  {7, 4, 4, 67},                                  // G
    {8, 0, 3, 81},  {8, 3, 1, 79},  {8, 4, 4, 77},                                  // F
    {9, 0, 3, 79},  {9, 3, 1, 77},  {9, 4, 2, 74},  {9, 6, 2, 71},                  // G
    {10, 0, 3, 76}, {10, 3, 1, 74}, {10, 4, 4, 71},                                 // Em
    {11, 0, 2, 72}, {11, 2, 2, 76}, {11, 4, 4, 81},                                 // Am
    {12, 0, 3, 77}, {12, 3, 1, 76}, {12, 4, 2, 74}, {12, 6, 2, 69},                 // Dm
    {13, 0, 2, 71}, {13, 2, 2, 74}, {13, 4, 2, 79}, {13, 6, 2, 77},                 // G
    {14, 0, 4, 76}, {14, 4, 2, 72}, {14, 6, 2, 67},                                 // C
    {15, 0, 2, 74}, {15, 2, 1, 76}, {15, 3, 1, 74}, {15, 4, 4, 71},                 // G
};

// ---- the clinic's tune: F major, 96 beats a minute --------------------------------------------

// Four bars a line.
// clang-format off
const std::array<Chord, kBars> kClinicChords = {{
    {41, {57, 60, 65}}, {38, {57, 62, 65}}, {46, {58, 62, 65}}, {48, {55, 60, 64}},  // F Dm Bb C
    {41, {57, 60, 65}}, {38, {57, 62, 65}}, {43, {55, 58, 62}}, {48, {55, 60, 64}},  // F Dm Gm C
    {46, {58, 62, 65}}, {48, {55, 60, 64}}, {45, {57, 60, 64}}, {38, {57, 62, 65}},  // Bb C Am Dm
    {43, {55, 58, 62}}, {48, {55, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},  // Gm C F C
}};
// clang-format on

const std::vector<Line> kClinicMelody = {
    {0, 0, 3, 81},  {0, 3, 1, 79},  {0, 4, 4, 77},                   // F
    {1, 0, 3, 77},  {1, 3, 1, 76},  {1, 4, 4, 74},                   // Dm
    {2, 0, 2, 74},  {2, 2, 2, 77},  {2, 4, 2, 82},  {2, 6, 2, 81},   // Bb
    {3, 0, 6, 79},  {3, 6, 1, 81},  {3, 7, 1, 79},                   // C
    {4, 0, 3, 81},  {4, 3, 1, 82},  {4, 4, 2, 84},  {4, 6, 2, 81},   // F
    {5, 0, 3, 77},  {5, 3, 1, 79},  {5, 4, 4, 81},                   // Dm
    {6, 0, 2, 82},  {6, 2, 2, 81},  {6, 4, 2, 79},  {6, 6, 2, 74},   // Gm
    {7, 0, 4, 76},  {7, 4, 2, 79},  {7, 6, 2, 76},                   // C
    {8, 0, 4, 77},  {8, 4, 2, 74},  {8, 6, 2, 77},                   // Bb
    {9, 0, 3, 76},  {9, 3, 1, 74},  {9, 4, 4, 72},                   // C
    {10, 0, 2, 72}, {10, 2, 2, 76}, {10, 4, 3, 81}, {10, 7, 1, 79},  // Am
    {11, 0, 6, 77}, {11, 6, 2, 74},                                  // Dm
    {12, 0, 3, 74}, {12, 3, 1, 77}, {12, 4, 2, 79}, {12, 6, 2, 82},  // Gm
    {13, 0, 4, 81}, {13, 4, 2, 79}, {13, 6, 2, 76},                  // C
    {14, 0, 6, 77}, {14, 6, 1, 76}, {14, 7, 1, 77},                  // F
    {15, 0, 4, 79}, {15, 4, 2, 76}, {15, 6, 2, 79},                  // C
};

}  // namespace

Sequencer MusicLoops::gameGrid() {
    return {kSampleRate, 112.0, kStepsPerBeat, kBars * kStepsPerBar};
}

Sequencer MusicLoops::clinicGrid() {
    return {kSampleRate, 96.0, kStepsPerBeat, kBars * kStepsPerBar};
}

// Marimba lead, off-beat plucked chords, a bouncing bass and a light kit.
SampleBuffer MusicLoops::game() {
    const Sequencer grid = gameGrid();
    SampleBuffer mix = grid.makeLoop();
    addLead(mix, grid, melody(kGameMelody, 0.9f), Instruments::marimba, 1.0f);
    grid.play(mix, chordHits(kGameChords, {2, 6, 10, 14}, 1.5, 0.35f), Instruments::pluck);
    grid.play(
        mix,
        bassLine(kGameChords, {{0, 3, 0}, {6, 2, 7}, {8, 3, 0}, {12, 2, 7}, {14, 2, 12}}, 0.55f),
        Instruments::bass);
    grid.play(mix, everyBar({{0, 0.5f}, {8, 0.45f}}), Instruments::kick);
    grid.play(mix, everyBar({{4, 0.35f}, {12, 0.35f}}), Instruments::clap);
    grid.play(mix,
              everyBar({{2, 0.55f}, {6, 0.55f}, {10, 0.55f}, {14, 0.55f}, {4, 0.25f}, {12, 0.25f}}),
              Instruments::hat);
    mix.scaleToPeak(kPeak);
    return mix;
}

// Electric-piano lead over held pads, a slow bass and a shaker.
SampleBuffer MusicLoops::clinic() {
    const Sequencer grid = clinicGrid();
    SampleBuffer mix = grid.makeLoop();
    addLead(mix, grid, melody(kClinicMelody, 0.75f), Instruments::electricPiano, 1.0f);
    grid.play(mix, chordHits(kClinicChords, {0}, 15.0, 0.4f), Instruments::pad);
    grid.play(mix, chordHits(kClinicChords, {6, 14}, 1.0, 0.2f), Instruments::pluck);
    grid.play(mix, bassLine(kClinicChords, {{0, 6, 0}, {6, 2, 7}, {8, 6, 12}, {14, 2, 7}}, 0.6f),
              Instruments::bass);
    grid.play(mix, everyBar({{0, 0.4f}, {10, 0.3f}}), Instruments::kick);
    grid.play(mix,
              everyBar({{2, 0.45f},
                        {6, 0.45f},
                        {10, 0.45f},
                        {14, 0.45f},
                        {0, 0.2f},
                        {4, 0.2f},
                        {8, 0.2f},
                        {12, 0.2f}}),
              Instruments::shaker);
    mix.scaleToPeak(kPeak);
    return mix;
}

}  // namespace game
