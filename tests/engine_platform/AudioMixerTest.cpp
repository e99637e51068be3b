// Mixing voices for the sound device: rate conversion, pitch, volume, loops,
// ends, pauses and stops, and the fades that keep starts and stops from clicking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/window/AudioMixer.h"

namespace engine {
namespace {

AudioVoice voice(int id, AudioClipPtr clip, float volume = 1.0f, bool loop = false,
                 float pitch = 1.0f) {
    return {id, std::move(clip), volume, pitch, loop, false, 0.0f};
}

// A ramp clip: sample i is i / 100, at 11025 frames a second.
AudioClipPtr ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100.0f;
    return AudioClip::Create("ramp", std::move(s), 11025);
}

std::vector<float> mix(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames * m.channels()), 9.0f);
    m.mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, ResamplesToTheDeviceRateOnEveryChannelAtItsVolume) {
    AudioMixer m(44100, 2);  // four device frames per clip frame
    m.start(voice(1, ramp(50), 0.5f));
    const std::vector<float> out = mix(m, 8);
    for (int f = 0; f < 8; ++f) {
        const float position = static_cast<float>(f) * 0.25f;  // in clip frames
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * f)], position / 100.0f * 0.5f, 1e-6f);
        EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(2 * f)],
                        out[static_cast<std::size_t>(2 * f + 1)]);
    }
}

TEST(AudioMixerTest, PitchSpeedsUpAndClipsEndOrLoop) {
    AudioMixer m(11025, 1);
    m.start(voice(1, ramp(10), 1.0f, false, 2.0f));  // ends after 5 frames
    m.start(voice(2, ramp(10), 1.0f, true));         // loops every 10 frames
    const std::vector<float> out = mix(m, 12);
    EXPECT_NEAR(out[2], 0.04f + 0.02f, 1e-5f);  // frame 2: voice 1 at 4, voice 2 at 2
    EXPECT_NEAR(out[7], 0.07f, 1e-5f);          // voice 1 has ended
    EXPECT_NEAR(out[11], 0.01f, 1e-5f);         // voice 2 started over
    EXPECT_EQ(m.voiceCount(), 1);
}

TEST(AudioMixerTest, PausedVoicesHoldTheirPlaceAndStoppedOnesGo) {
    AudioMixer m(11025, 1);
    m.start(voice(1, ramp(100)));
    mix(m, 3);
    m.pause(1, true);
    EXPECT_FLOAT_EQ(mix(m, 4)[0], 0.0f);
    m.pause(1, false);
    EXPECT_NEAR(mix(m, 1)[0], 0.03f, 1e-5f);
    m.update(voice(1, nullptr, 0.0f));  // muted
    EXPECT_FLOAT_EQ(mix(m, 1)[0], 0.0f);
    m.stop(1);
    m.stop(42);  // unknown: ignored
    EXPECT_EQ(m.voiceCount(), 0);
}

TEST(AudioMixerTest, ClipsWithoutSamplesAreSilentForTheirLength) {
    AudioMixer m(1000, 1);
    m.start(voice(1, AudioClip::Create("silent", 0.01f, 1000)));  // 10 frames
    const std::vector<float> out = mix(m, 8);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_EQ(m.voiceCount(), 1);
    mix(m, 8);
    EXPECT_EQ(m.voiceCount(), 0);
}

// A clip holding one level, so every step in the output is the fade's.
AudioClipPtr level(float value, int frames) {
    return AudioClip::Create("level", std::vector<float>(static_cast<std::size_t>(frames), value),
                             44100);
}

float largestStep(const std::vector<float>& s, float before) {
    float biggest = 0.0f;
    for (float x : s) {
        biggest = std::max(biggest, std::fabs(x - before));
        before = x;
    }
    return biggest;
}

// A voice that starts away from zero rises to its level over about 5 ms; one
// that is stopped falls to silence the same way, and no longer counts.
TEST(AudioMixerTest, StartsAwayFromZeroAndStopsFadeInsteadOfStepping) {
    AudioMixer m(44100, 1);
    m.start(voice(1, level(0.5f, 44100), 1.0f, true));
    const std::vector<float> in = mix(m, 400);
    EXPECT_LT(in[0], 0.01f);
    EXPECT_FLOAT_EQ(in[399], 0.5f);
    EXPECT_LT(largestStep(in, 0.0f), 0.5f / 200.0f);

    m.stop(1);
    EXPECT_EQ(m.voiceCount(), 0) << "a fading voice is not playing";
    const std::vector<float> out = mix(m, 400);
    EXPECT_GT(out[0], 0.49f);
    EXPECT_FLOAT_EQ(out[399], 0.0f);
    EXPECT_LT(largestStep(out, 0.5f), 0.5f / 200.0f);
    m.update(voice(1, nullptr, 1.0f));  // the fading voice takes no more changes
    EXPECT_FLOAT_EQ(mix(m, 1)[0], 0.0f);
}

}  // namespace
}  // namespace engine
