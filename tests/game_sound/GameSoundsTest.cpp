// The game's code-made sounds: each one heard, below full scale, unlike the
// others, made the same way every time; loops that join without a click;
// effects that start and end in silence; room in the mix for effects over the
// music; and the main scene's sound component wired to all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "game/main/SoundCode.h"
#include "game/sound/MusicLoops.h"
#include "game/sound/SoundBank.h"
#include "game/sound/ToolVoices.h"

namespace {

using game::SoundBank;
using Kind = SoundBank::Kind;

// Every clip made once for the whole file (outside the shared set).
const std::map<std::string, engine::AudioClipPtr>& clips() {
    static const auto all = [] {
        std::map<std::string, engine::AudioClipPtr> m;
        for (const SoundBank::Recipe& r : SoundBank::recipes()) m[r.name] = SoundBank::make(r);
        return m;
    }();
    return all;
}

const std::vector<float>& samplesOf(const std::string& name) {
    return clips().at(name)->data();
}

float peakOf(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

float rmsOf(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Power at one frequency over a Hann window (Goertzel).
double powerAt(const float* s, int window, double hz, int rate) {
    const double c = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < window; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / window);
        const double s0 = hann * s[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The clip's fingerprint, normalised: power at every semitone from C2 to C8
// (where pitch and key show), summed over windows across the clip.
std::vector<double> fingerprintOf(const std::vector<float>& s, int rate) {
    const int kWindow = static_cast<int>(std::min<std::size_t>(4096, s.size()));
    constexpr int kLow = 36, kHigh = 108;
    std::vector<double> bins(kHigh - kLow + 1, 0.0);
    const std::size_t window = static_cast<std::size_t>(kWindow);
    const std::size_t hop = std::max(window, s.size() / 12);
    for (std::size_t start = 0; start + window <= s.size(); start += hop)
        for (int note = kLow; note <= kHigh; ++note)
            bins[static_cast<std::size_t>(note - kLow)] +=
                powerAt(&s[start], kWindow, 440.0 * std::pow(2.0, (note - 69) / 12.0), rate);
    double norm = 0.0;
    for (double v : bins) norm += v * v;
    for (double& v : bins) v /= std::sqrt(norm);
    return bins;
}

double centroidOf(const std::vector<double>& bins) {
    double weighted = 0.0, total = 0.0;
    for (std::size_t b = 0; b < bins.size(); ++b) {
        weighted += static_cast<double>(b) * bins[b];
        total += bins[b];
    }
    return weighted / total;
}

bool isLoop(Kind kind) {
    return kind == Kind::ToolLoop || kind == Kind::Music;
}

// ---- each clip on its own ---------------------------------------------------------------------

class EverySound : public ::testing::TestWithParam<SoundBank::Recipe> {};

TEST_P(EverySound, HeardBelowFullScaleCentredAndOfItsLength) {
    const SoundBank::Recipe& r = GetParam();
    const engine::AudioClip& clip = *clips().at(r.name);
    const std::vector<float>& s = clip.data();
    EXPECT_EQ(clip.name, r.name);
    EXPECT_EQ(clip.samples(), r.frames);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(r.frames));
    EXPECT_GT(rmsOf(s), 0.01f) << "louder than -40 dBFS";
    EXPECT_LT(peakOf(s), 0.6f) << "well below full scale";
    double sum = 0.0;
    for (float x : s) sum += x;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.005) << "no offset";
}

// A one-shot starts and ends at silence; a loop's last sample leads into its
// first like any two neighbours (no step bigger than those around the join).
TEST_P(EverySound, EdgesDoNotClick) {
    const SoundBank::Recipe& r = GetParam();
    const std::vector<float>& s = samplesOf(r.name);
    if (!isLoop(r.kind)) {
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        return;
    }
    const std::size_t n = s.size();
    float around = 0.0f;
    for (std::size_t i = 1; i < 512; ++i)
        around = std::max({around, std::fabs(s[i] - s[i - 1]), std::fabs(s[n - i] - s[n - i - 1])});
    EXPECT_LE(std::fabs(s.front() - s.back()), around) << "the join is the largest step";
}

TEST_P(EverySound, MadeTwiceBitForBit) {
    const SoundBank::Recipe& r = GetParam();
    const std::vector<float>& first = samplesOf(r.name);
    const std::vector<float> second = SoundBank::make(r)->data();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

INSTANTIATE_TEST_SUITE_P(Bank, EverySound, ::testing::ValuesIn(SoundBank::recipes()),
                         [](const auto& testCase) { return testCase.param.name; });

// ---- the clips side by side ---------------------------------------------------------------------

// No two voices share a fingerprint: their spectra differ in shape (cosine
// similarity) or in where their energy sits (centroid, in semitones).
TEST(SoundBankVoices, EveryVoiceIsDistinct) {
    std::map<std::string, std::vector<double>> bands;
    for (const auto& [name, clip] : clips())
        bands[name] = fingerprintOf(clip->data(), clip->frequency());
    for (auto a = bands.begin(); a != bands.end(); ++a)
        for (auto b = std::next(a); b != bands.end(); ++b) {
            double cosine = 0.0;
            for (std::size_t i = 0; i < a->second.size(); ++i)
                cosine += a->second[i] * b->second[i];
            const double shift = std::fabs(centroidOf(a->second) - centroidOf(b->second));
            EXPECT_TRUE(cosine < 0.9 || shift > 3.0)
                << a->first << " and " << b->first << ": similarity " << cosine
                << ", centroids apart by " << shift << " semitones";
        }
}

// The mixer adds voices: the music at its player's half level, a tool held at
// work and the loudest effect; or the OK button beside a verdict's jingle.
TEST(SoundBankVoices, EffectsOverMusicLeaveHeadroom) {
    float music = 0.0f, tool = 0.0f, effect = 0.0f;
    for (const SoundBank::Recipe& r : SoundBank::recipes()) {
        const float p = peakOf(samplesOf(r.name));
        if (r.kind == Kind::Music) music = std::max(music, p);
        if (r.kind == Kind::ToolLoop) tool = std::max(tool, p);
        if (r.kind == Kind::Effect || r.kind == Kind::ToolHit) effect = std::max(effect, p);
    }
    const float button = peakOf(samplesOf(SoundBank::kButton));
    EXPECT_LT(0.5f * music + tool + effect, 0.95f);
    EXPECT_LT(0.5f * music + button + effect, 0.95f);
    // The music sits under the effects, not over them.
    EXPECT_LT(0.5f * rmsOf(samplesOf(SoundBank::kGameMusic)), rmsOf(samplesOf(SoundBank::kCoin)));
}

// Tools heard for seconds on end sit at one loudness, none above it.
TEST(SoundBankVoices, ToolLoopsSitAtOneLoudness) {
    for (const SoundBank::Recipe& r : SoundBank::recipes()) {
        if (r.kind != Kind::ToolLoop) continue;
        const std::vector<float>& s = samplesOf(r.name);
        EXPECT_LE(rmsOf(s), game::ToolVoices::kLoopRms * 1.001f) << r.name;
        EXPECT_GE(rmsOf(s), game::ToolVoices::kLoopRms * 0.5f) << r.name;
        EXPECT_LE(peakOf(s), game::ToolVoices::kLoopPeak * 1.001f) << r.name;
    }
}

// The loops are whole bars at their tempo, long enough not to tire at once.
TEST(SoundBankVoices, MusicLoopsAreWholeBars) {
    struct Case {
        const char* name;
        engine::synth::Sequencer grid;
        double seconds;
    };
    for (const Case& c :
         {Case{SoundBank::kGameMusic, game::MusicLoops::gameGrid(), 16 * 4 * 60.0 / 112},
          Case{SoundBank::kClinicMusic, game::MusicLoops::clinicGrid(), 40.0}}) {
        const engine::AudioClip& clip = *clips().at(c.name);
        EXPECT_EQ(clip.samples(), c.grid.frames()) << c.name;
        EXPECT_NEAR(clip.length(), c.seconds, 1e-3) << c.name;
        EXPECT_GE(clip.length(), 30.0f) << c.name;
    }
}

// Every play's tool has a voice, a loop where it works while held, a
// one-shot where it acts once; the syringe of the lips and breast plays is one.
TEST(SoundBankVoices, EveryPlaysToolHasAVoice) {
    for (int kind = 0; kind < game::SoundCode::kToolTableSize; ++kind) {
        const bool loop = SoundBank::toolLoop(kind) != nullptr;
        const bool hit = SoundBank::toolHit(kind) != nullptr;
        EXPECT_NE(loop, hit) << "play " << kind << " has exactly one tool voice";
    }
    EXPECT_EQ(SoundBank::toolLoop(1), SoundBank::toolLoop(6));
    EXPECT_EQ(SoundBank::toolLoop(0)->name, "tool_laser");
    EXPECT_EQ(SoundBank::toolHit(5)->name, "tool_tweezers");
    EXPECT_EQ(SoundBank::toolLoop(10), nullptr);
    EXPECT_EQ(SoundBank::toolHit(-1), nullptr);
    EXPECT_EQ(SoundBank::clip("no_such_sound"), nullptr);
}

}  // namespace
