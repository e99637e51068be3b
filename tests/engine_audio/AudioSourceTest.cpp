// Audio sources keep the clock of what they play and tell the output; the
// silent output records it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Op = SilentAudioOutput::Op;

class Sources : public ::testing::Test {
  protected:
    void SetUp() override {
        auto out = std::make_unique<SilentAudioOutput>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The
        // installed output stays owned by AudioOutput, so the fixture never deletes it.
        output = out.get();
        AudioOutput::install(std::move(out));
        world.beginBatch();
        source = GameObject::Create("objectAudioSE0")->AddComponent<AudioSource>();
        // Cleared before the batch ends, so that the source does not start by itself. The tests
        // compare the whole list of operations, and an automatic start would show up as an extra
        // entry.
        source->playOnAwake = false;
        world.endBatch();
        source->clip = AudioClip::Create("se_button", 0.5f);
        step(1);
    }
    // Drops the installed output so the next test does not inherit its voices and events.
    void TearDown() override { AudioOutput::resetInstance(); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    // Reduces the events to their kinds, so tests can compare the order of starts and stops
    // without volumes or clips.
    std::vector<Op> ops() const {
        std::vector<Op> out;
        for (const auto& e : output->events()) out.push_back(e.op);
        return out;
    }

    World world;
    SilentAudioOutput* output = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(Sources, ClipPlaysForItsLengthThenStops) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The 0.5 s clip lasts 30 frames, so it is checked at 29 and 31, clear of rounding at the
    // exact end.
    step(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 * kFrame, 1e-4f);
    step(2);
    EXPECT_FALSE(source->isPlaying());
    // Running out is reported to the output as a Stop too, just like a call to Stop.
    EXPECT_EQ(ops(), (std::vector<Op>{Op::Start, Op::Stop}));
    EXPECT_TRUE(output->liveVoices().empty());
}

TEST_F(Sources, LoopKeepsPlayingUntilStoppedAndIgnoresTimeScale) {
    source->loop = true;
    Time::timeScale = 0.0f;  // a paused game still plays its music
    source->Play();
    step(75);
    EXPECT_TRUE(source->isPlaying());
    // 75 frames are 1.25 s. Two full rounds of the 0.5 s clip take 1 s, which leaves the clock at
    // 0.25 s.
    EXPECT_NEAR(source->time(), 75 * kFrame - 1.0f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ops(), (std::vector<Op>{Op::Start, Op::Stop}));
}

TEST_F(Sources, PlayRestartsAndANewClipEndsTheOldOne) {
    source->Play();
    step(10);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Both starts are counted, but the restart has replaced the first voice rather than adding a
    // second.
    EXPECT_EQ(output->startCount("se_button"), 2);
    EXPECT_EQ(output->liveVoices().size(), 1u);

    // Assigning a clip ends isPlaying at once; the old clip's voice is looked for at the output
    // only after the next step.
    source->clip = AudioClip::Create("bgm_1", 10.0f);
    EXPECT_FALSE(source->isPlaying());
    step(1);
    EXPECT_TRUE(output->liveVoices().empty());
}

TEST_F(Sources, OneShotsLayerWithoutBeingTheClip) {
    auto coin = AudioClip::Create("se_money", 0.25f);
    source->PlayOneShot(coin, 0.5f);
    source->PlayOneShot(coin);
    // isPlaying speaks for the source's clip alone; one-shots are counted separately.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    EXPECT_FLOAT_EQ(output->liveVoices()[0].volume, 0.5f);
    // 0.25 s is 15 frames, so after 16 both one-shots have run out.
    step(16);
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    source->PlayOneShot(coin);
    source->Play();
    source->Stop();  // cuts the one-shot too
    EXPECT_TRUE(output->liveVoices().empty());
}

TEST_F(Sources, VolumeIsClampedAndMuteSilencesLiveVoices) {
    const struct { float in, out; } cases[] = {{-1.0f, 0.0f}, {0.5f, 0.5f}, {2.0f, 1.0f}};
    for (const auto& c : cases) {
        source->setVolume(c.in);
        EXPECT_FLOAT_EQ(source->volume(), c.out);
    }
    source->Play();
    source->setMute(true);
    // Muting reaches the voice that is already sounding, not just later ones.
    EXPECT_FLOAT_EQ(output->liveVoices().front().volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());  // still playing, silently
}

// The output made on demand (a long headless run's) keeps no history, only
// the live voices; the same holds for one made so on purpose.
TEST_F(Sources, AnOutputKeepingNoEventsStillFollowsTheLiveVoices) {
    for (const bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "made on demand" : "made without events");
        if (onDemand) {
            // The previous pass left its own output installed; without this reset instance() would
            // hand that one back and nothing would be made on demand.
            AudioOutput::resetInstance();
            output = dynamic_cast<SilentAudioOutput*>(&AudioOutput::instance());
            ASSERT_NE(output, nullptr);
        } else {
            // The argument false turns off the event history.
            auto out = std::make_unique<SilentAudioOutput>(false);
            output = out.get();
            AudioOutput::install(std::move(out));
        }
        source->Play();
        // A volume change must still find its voice, so the output has to track live voices apart
        // from the history.
        source->setVolume(0.25f);
        ASSERT_EQ(output->liveVoices().size(), 1u);
        EXPECT_FLOAT_EQ(output->liveVoices().front().volume, 0.25f);
        source->Stop();
        EXPECT_TRUE(output->liveVoices().empty());
        EXPECT_TRUE(output->events().empty());
        // The clip did start, but without a history there is nothing to count.
        EXPECT_EQ(output->startCount("se_button"), 0);
    }
}

TEST(AudioClipData, LengthFollowsSamples) {
    auto tone = AudioClip::CreateTone("beep", 0.1f, 440.0f, 0.3f, 22050);
    // 0.1 s at 22050 samples per second is 2205 samples.
    EXPECT_EQ(tone->samples(), 2205);
    EXPECT_NEAR(tone->length(), 0.1f, 1e-4f);
    float peak = 0.0f;
    for (float s : tone->data()) peak = std::max(peak, std::abs(s));
    // The tolerance is there because samples need not fall exactly on the crest of the wave.
    EXPECT_NEAR(peak, 0.3f, 0.01f);
    // The tone begins at a zero crossing, so it starts without a click.
    EXPECT_FLOAT_EQ(tone->data().front(), 0.0f);
}

}  // namespace
}  // namespace engine
