// The synthesizer's building blocks: oscillators in tune and in range, noise
// that repeats by seed and position, envelopes without jumps, filters that
// pass and stop what they should, echoes at their delay, loops that join, the
// sequencer's grid and tuning, and WAV files a player can read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/FeedbackDelay.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SampleBuffer.h"
#include "engine/audio/synth/Sequencer.h"
#include "engine/audio/synth/StateVariableFilter.h"

namespace {

using namespace engine::synth;
constexpr int kRate = 44100;

// One oscillator makes all the frames, because it carries its phase from one call of next to the
// following one.
std::vector<float> tone(double hz, int frames) {
    Oscillator sine(Waveform::Sine, kRate);
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) out.push_back(sine.next(hz));
    return out;
}

// The start index lets a caller leave out the part where a filter is still settling. It must be
// below the size, since the sum is divided by the number of samples left.
float rmsOf(const std::vector<float>& s, std::size_t from = 0) {
    double sum = 0.0;
    for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() - from)));
}

// ---- oscillators -----------------------------------------------------------------------------

struct WaveCase {
    const char* name;
    Waveform shape;
    float rms;  // of the ideal shape at amplitude 1
};

class OscillatorShapes : public ::testing::TestWithParam<WaveCase> {};

TEST_P(OscillatorShapes, InTuneInRangeAndCentred) {
    const WaveCase& c = GetParam();
    Oscillator osc(c.shape, kRate);
    std::vector<float> s;
    // One second of samples, so the number of cycles counted below equals the frequency in hertz.
    for (int i = 0; i < kRate; ++i) s.push_back(osc.next(440.0));
    int rising = 0;
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        // The comparison adds 1 or 0. A cycle cut off at either end can lose or gain a crossing,
        // hence the tolerance of 1.
        rising += s[i - 1] < 0.0f && s[i] >= 0.0f;
        sum += s[i];
        // The limit is a little above 1 to leave room for slight overshoot at the smoothed jumps.
        ASSERT_LE(std::fabs(s[i]), 1.1f) << i;
    }
    EXPECT_NEAR(rising, 440, 1) << "one rising zero crossing per cycle";
    EXPECT_NEAR(sum / kRate, 0.0, 0.01);
    EXPECT_NEAR(rmsOf(s), c.rms, 0.02f);
}

// The ideal levels at amplitude 1 are 1/√2 for the sine, 1/√3 for the triangle and the saw, and 1
// for the square.
INSTANTIATE_TEST_SUITE_P(Waves, OscillatorShapes,
                         ::testing::Values(WaveCase{"Sine", Waveform::Sine, 0.7071f},
                                           WaveCase{"Triangle", Waveform::Triangle, 0.5774f},
                                           WaveCase{"Saw", Waveform::Saw, 0.5774f},
                                           WaveCase{"Square", Waveform::Square, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The band-limited saw's jump is spread over the samples beside it: no
// sample-to-sample step is the naive saw's full 2.
TEST(OscillatorAliasing, SawJumpIsSmoothed) {
    // At 3000 Hz a cycle is 14.7 samples long, so successive jumps fall at different points
    // between two samples. The loop covers 300 cycles and keeps the worst step.
    Oscillator saw(Waveform::Saw, kRate);
    float prev = saw.next(3000.0);
    float biggest = 0.0f;
    for (int i = 0; i < 4410; ++i) {
        const float s = saw.next(3000.0);
        biggest = std::max(biggest, std::fabs(s - prev));
        prev = s;
    }
    EXPECT_LT(biggest, 1.6f);
}

// ---- noise -------------------------------------------------------------------------------------

TEST(NoiseSamples, RepeatBySeedDifferAcrossSeedsAndSpreadEvenly) {
    // Two generators share a seed and must agree on each sample; the third has another seed and
    // must not follow them.
    Noise a(7u), b(7u), c(8u);
    int same = 0;
    double sum = 0.0, squares = 0.0;
    for (std::uint32_t i = 0; i < 10000; ++i) {
        const float x = a.next();
        ASSERT_EQ(x, b.next());
        // The value at a position can be had directly, without drawing the ones before it, and
        // equals what next gives there.
        ASSERT_EQ(x, Noise::at(7u, i));
        same += x == c.next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
        squares += static_cast<double>(x) * x;
    }
    // Two unrelated sequences may meet by chance, so a few equal samples are allowed.
    EXPECT_LT(same, 5);
    EXPECT_NEAR(sum / 10000, 0.0, 0.03);
    EXPECT_NEAR(squares / 10000, 1.0 / 3.0, 0.02) << "uniform on -1..1";
    a.restart();
    EXPECT_EQ(a.next(), Noise::at(7u, 0));
}

// ---- envelopes
// -----------------------------------------------------------------------------------

TEST(EnvelopeShape, AdsrRisesHoldsReleasesWithoutJumps) {
    // Rises to 1 in 0.01 s, falls to 0.5 over the next 0.1 s, stays there while held, and takes
    // 0.2 s to fade after the release at 0.5 s. The whole note is therefore 0.7 s long.
    const Envelope env(0.01f, 0.1f, 0.5f, 0.2f);
    const float held = 0.5f;
    EXPECT_FLOAT_EQ(env.at(0.0f, held), 0.0f);
    EXPECT_FLOAT_EQ(env.at(0.01f, held), 1.0f);
    // 0.3 s lies after the fall ends at 0.11 s and before the release, so this is the held level.
    EXPECT_NEAR(env.at(0.3f, held), 0.5f, 1e-6f);
    EXPECT_NEAR(env.at(held + 0.2f, held), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(env.length(held), 0.7f);
    float prev = 0.0f;
    for (int i = 1; i < 44100; ++i) {
        const float level = env.at(static_cast<float>(i) / kRate, held);
        // A straight attack climbs 1 in 441 frames, about 0.0023 a frame, so 0.005 passes the
        // steepest slope but not a jump. The loop runs to nearly 1 s and so covers the joins
        // between stages and the silence after the end.
        ASSERT_LT(std::fabs(level - prev), 0.005f) << "at frame " << i;
        prev = level;
    }
}

TEST(EnvelopeShape, HitFallsToSilenceWhateverTheHold) {
    const Envelope hit = Envelope::hit(0.002f, 0.3f);
    // 0.002 s of rise and 0.3 s of fall; the 5 s hold adds nothing.
    EXPECT_FLOAT_EQ(hit.length(5.0f), 0.302f);
    EXPECT_GT(hit.at(0.1f, 0.0f), 0.1f);
    EXPECT_EQ(hit.at(0.1f, 0.0f), hit.at(0.1f, 5.0f));
    EXPECT_NEAR(hit.at(0.302f, 0.0f), 0.0f, 1e-6f);
    // Past its end the level is exactly zero, not merely small.
    EXPECT_EQ(hit.at(0.5f, 0.0f), 0.0f);
}

// ---- filters
// ---------------------------------------------------------------------------------------

struct FilterCase {
    const char* name;
    StateVariableFilter::Mode mode;
    float cutoff;
    double passes;  // Hz that comes through at about full level
    double stops;   // Hz that is cut to well under a tenth
};

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesAndStops) {
    const FilterCase& c = GetParam();
    // Gives the filter's gain at one frequency. Each call builds a new filter, so no state carries
    // over. Only the second half of the half second is measured, after the filter has settled, and
    // dividing by the level of a full sine makes 1 mean unchanged.
    const auto through = [&](double hz) {
        StateVariableFilter f(c.mode, kRate, c.cutoff, 0.707f);
        std::vector<float> out;
        for (float s : tone(hz, kRate / 2)) out.push_back(f.process(s));
        return rmsOf(out, out.size() / 2) / 0.7071f;
    };
    EXPECT_GT(through(c.passes), 0.8f);
    EXPECT_LT(through(c.stops), 0.08f);
}

// The stop frequencies lie far from the 1000 Hz cutoff so that the slope has room to fall. A
// band-pass falls half as steeply on each side as the other two modes, so its stop frequency is 20
// Hz rather than 100.
INSTANTIATE_TEST_SUITE_P(
    Modes, FilterResponse,
    ::testing::Values(
        FilterCase{"LowPass", StateVariableFilter::Mode::LowPass, 1000.0f, 100.0, 8000.0},
        FilterCase{"HighPass", StateVariableFilter::Mode::HighPass, 1000.0f, 8000.0, 100.0},
        FilterCase{"BandPass", StateVariableFilter::Mode::BandPass, 1000.0f, 1000.0, 20.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- echo
// ---------------------------------------------------------------------------------------------

TEST(FeedbackDelayEcho, ImpulseComesBackAtTheDelaySofterEachTime) {
    // The impulse itself passes at full level. Its first echo comes after 100 frames at 0.4, and
    // each later one is half the one before: 0.2, then 0.1.
    FeedbackDelay echo(100, 0.5f, 0.4f, 0.0f);
    std::vector<float> out;
    for (int i = 0; i < 400; ++i) out.push_back(echo.process(i == 0 ? 1.0f : 0.0f));
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[100], 0.4f);
    EXPECT_FLOAT_EQ(out[200], 0.2f);
    EXPECT_FLOAT_EQ(out[300], 0.1f);
    // Between two echoes the output is exactly silent, so nothing is smeared over time.
    EXPECT_EQ(out[150], 0.0f);
}

// ---- buffers and loops
// ---------------------------------------------------------------------------------

TEST(SampleBufferMixing, TailsWrapInALoopAndAreCutOtherwise) {
    const std::vector<float> note = {1.0f, 2.0f, 3.0f, 4.0f};
    SampleBuffer cut(kRate, 6), loop(kRate, 6);
    // The buffer has room for two of the four samples from frame 4 on. At gain 0.5 the other two
    // are 1.5 and 2.0: mix drops them, mixWrapped adds them at frames 0 and 1.
    cut.mix(4, note, 0.5f);
    loop.mixWrapped(4, note, 0.5f);
    EXPECT_EQ(cut.samples(), (std::vector<float>{0, 0, 0, 0, 0.5f, 1.0f}));
    EXPECT_EQ(loop.samples(), (std::vector<float>{1.5f, 2.0f, 0, 0, 0.5f, 1.0f}));
    // The peak is 2.0 before this, so the samples are all scaled by a quarter.
    loop.scaleToPeak(0.5f);
    EXPECT_FLOAT_EQ(loop.peak(), 0.5f);
    loop.fadeOut(2);
    // The fade reaches zero on the last sample itself, not one sample after it.
    EXPECT_EQ(loop.samples().back(), 0.0f);
}

TEST(SampleBufferMixing, LoudnessBySquaresCappedByThePeak) {
    SampleBuffer quiet = SampleBuffer::render(kRate, kRate, [](int i) {
        return std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) / kRate);
    });
    // Copied before the first scaling, so both cases start from the same full-level sine.
    SampleBuffer capped = quiet;
    // A sine's peak is √2 times its RMS level, so 0.1 needs a peak of about 0.14, which the limit
    // of 0.5 allows.
    quiet.scaleToLoudness(0.1f, 0.5f);
    EXPECT_NEAR(quiet.rms(), 0.1f, 1e-4f);
    // A level of 0.5 would need a peak of about 0.71. The limit of 0.3 wins, and the loudness
    // stays near 0.21.
    capped.scaleToLoudness(0.5f, 0.3f);
    EXPECT_NEAR(capped.peak(), 0.3f, 1e-6f);
}

// A filtered periodic signal rendered as a loop joins itself: the step over
// the join is like its neighbours, where a one-pass render starts cold.
TEST(SampleBufferLoops, SecondPassJoinsWithoutAStep) {
    // A whole number of cycles makes the input itself join, so a step at the seam can only come
    // from the filter's state.
    const int frames = 4410;  // 10 cycles of 100 Hz
    // The returned function holds a reference, so the filter must outlive the render. The square
    // depends only on the frame index, while the filter keeps its state from one call to the next.
    const auto voiceFor = [](StateVariableFilter& f) {
        return [&f](int i) {
            const float square = std::sin(2.0f * std::numbers::pi_v<float> * 100.0f *
                                          static_cast<float>(i) / kRate) >= 0.0f
                                     ? 1.0f
                                     : -1.0f;
            return f.process(square);
        };
    };
    // Each render has its own filter; sharing one would let the second render start from the state
    // the first left behind.
    StateVariableFilter warm(StateVariableFilter::Mode::LowPass, kRate, 300.0f);
    StateVariableFilter cold(StateVariableFilter::Mode::LowPass, kRate, 300.0f);
    const SampleBuffer loop = SampleBuffer::renderLoop(kRate, frames, voiceFor(warm));
    const SampleBuffer once = SampleBuffer::render(kRate, frames, voiceFor(cold));
    // When the loop restarts, the last sample is followed by the first, so their difference is the
    // step heard there.
    const auto seam = [&](const SampleBuffer& b) {
        return std::fabs(b.samples().front() - b.samples().back());
    };
    // The largest step inside the loop is the yardstick: a seam no bigger than that does not stand
    // out.
    float biggestStep = 0.0f;
    for (int i = 1; i < frames; ++i)
        biggestStep = std::max(biggestStep, std::fabs(loop.samples()[i] - loop.samples()[i - 1]));
    EXPECT_LE(seam(loop), biggestStep * 1.01f);
    EXPECT_GT(seam(once), biggestStep * 2.0f) << "a cold start would click";
}

// ---- sequencer
// -------------------------------------------------------------------------------------------

TEST(SequencerGrid, TuningLengthsAndWrappedNotes) {
    // Note 69 is 440 Hz and 12 notes double the frequency. Note 60 lies nine below: 440 ·
    // 2^(-9/12) is 261.6256.
    EXPECT_DOUBLE_EQ(Sequencer::hertz(69), 440.0);
    EXPECT_NEAR(Sequencer::hertz(81), 880.0, 1e-9);
    EXPECT_NEAR(Sequencer::hertz(60), 261.6256, 1e-4);
    EXPECT_NEAR(Sequencer::hertz(70) / Sequencer::hertz(69), std::pow(2.0, 1.0 / 12.0), 1e-12);

    // At 120 beats a minute a beat is 0.5 s, and with four steps to the beat a step is 0.125 s. 32
    // steps make 4 s, and step 4 falls at 0.5 s.
    const Sequencer grid(kRate, 120.0, 4, 32);  // two bars of 4/4 in sixteenths
    EXPECT_EQ(grid.frames(), 4 * kRate);
    EXPECT_EQ(grid.frameOf(4.0), kRate / 2);
    // The step after the last one is the start of the loop again.
    EXPECT_EQ(grid.frameOf(32.0), 0);

    SampleBuffer loop = grid.makeLoop();
    std::vector<NoteOn> heard;
    // Answers any note with one second of ones, whatever its length or level, so each sample of
    // the loop tells how many notes sound there.
    const Instrument counter = [&](const NoteOn& on) {
        heard.push_back(on);
        return std::vector<float>(static_cast<std::size_t>(kRate), 1.0f);  // one second
    };
    // The first note starts at step 0 and lasts two steps, 0.25 s; the second starts at step 31,
    // the last one.
    grid.play(loop, {{0.0, 2.0, 69, 0.5f}, {31.0, 1.0, 57, 1.0f}}, counter);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_DOUBLE_EQ(heard[0].hertz, 440.0);
    EXPECT_FLOAT_EQ(heard[0].seconds, 0.25f);
    EXPECT_EQ(heard[1].index, 1);
    const auto at = [&](int frame) { return loop.samples()[static_cast<std::size_t>(frame)]; };
    const int last = grid.frameOf(31.0);
    // The second note starts an eighth before the end; its tail sounds over the first.
    const int wrapEnd = kRate - (grid.frames() - last);
    EXPECT_FLOAT_EQ(at(last - 1), 0.0f);
    EXPECT_FLOAT_EQ(at(last), 1.0f);
    // Both notes sound here. The sum is 2 and not 1.5, so play leaves the first note's level of
    // 0.5 for the instrument to apply.
    EXPECT_FLOAT_EQ(at(0), 2.0f);
    EXPECT_FLOAT_EQ(at(wrapEnd - 1), 2.0f);
    // The wrapped tail is over and the first note sounds alone until its own second ends.
    EXPECT_FLOAT_EQ(at(wrapEnd), 1.0f);
    EXPECT_FLOAT_EQ(at(kRate + 10), 0.0f);
}

// ---- clips and files
// ---------------------------------------------------------------------------------------

TEST(LazyClip, MakesItsSamplesOnceOnFirstReadToTheStatedLength) {
    // Counts the calls of the maker, to show when the samples are rendered and how often.
    int made = 0;
    auto clip = engine::AudioClip::CreateLazy("lazy", 100, 1000, 1, [&made] {
        ++made;
        return std::vector<float>(60, 0.25f);
    });
    // Length and sample count come from the stated 100 frames at 1000 a second. These checks must
    // precede the first call of data(), which renders the clip.
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(clip->samples(), 100);
    EXPECT_TRUE(clip->hasData());
    EXPECT_FALSE(clip->rendered());
    EXPECT_EQ(made, 0);
    ASSERT_EQ(clip->data().size(), 100u) << "padded to the stated length";
    EXPECT_EQ(clip->data()[59], 0.25f);
    EXPECT_EQ(clip->data()[60], 0.0f);
    EXPECT_TRUE(clip->rendered());
    // data() has been read three times by now, yet the maker ran once.
    EXPECT_EQ(made, 1);
}

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The lowest byte comes first, as WAV files store it. The top byte is cast before the shift
    // because a value of 128 or more would not fit a signed int. The caller must leave four bytes
    // from the position on.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(WavFileEncoding, HeaderFieldsLengthAndClampedSamples) {
    // Six values in two channels are three frames. Two of the values lie outside -1 to 1 on
    // purpose.
    const auto clip = engine::AudioClip::Create(
        "w", std::vector<float>{0.0f, 0.5f, -1.0f, 2.0f, -3.0f, 1.0f}, 22050, 2);
    const std::vector<std::uint8_t> b = engine::WavFile::encode(*clip);
    // A 44-byte header, then six samples of two bytes each.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(read32(b, 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(read32(b, 16), 16u);
    EXPECT_EQ(read16(b, 20), 1) << "PCM";
    EXPECT_EQ(read16(b, 22), 2) << "channels";
    EXPECT_EQ(read32(b, 24), 22050u);
    // Two channels of two bytes make 4 bytes a frame, at 22050 frames a second.
    EXPECT_EQ(read32(b, 28), 22050u * 4) << "byte rate";
    EXPECT_EQ(read16(b, 32), 4) << "block align";
    EXPECT_EQ(read16(b, 34), 16) << "bits";
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(read32(b, 40), 12u);
    // Samples are clamped first and then scaled by 32767, so 2.0 gives 32767 and -3.0 gives
    // -32767. 0.5 comes to 16383.5 and is rounded up to 16384.
    const std::vector<std::int16_t> expected = {0, 16384, -32767, 32767, -32767, 32767};
    // The samples begin right after the header at byte 44, two bytes apart, and are turned back
    // into signed values to compare.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(read16(b, 44 + 2 * i)), expected[i]) << i;
}

}  // namespace
