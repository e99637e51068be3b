/*
 * Tests the sound component through its audio players and through the trace lines it emits, and
 * checks the game's text tables for both languages. The fixture gives the component seven players
 * and named clips, then steps one frame so that it starts. Tests call its play, hold, stop and
 * volume methods, step the world where time matters, and compare both the players' state and the
 * ordered list of recorded sounds. The text test needs no world and reads the tables directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/main/LangCode.h"
#include "game/main/SoundCode.h"

using engine::AudioSource;
using game::SoundCode;

namespace {

class SoundCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps the sound lines of the trace and shortens each to "op:id", for example
        // "play_se:0"; other kinds are dropped. The sink refers to this fixture, so it must be
        // removed before the fixture goes away.
        engine::Trace::setSink([this](const nlohmann::json& line) {
            if (line["kind"] == "sound")
                sounds.push_back(line["op"].get<std::string>() + ":" +
                                 std::to_string(line["id"].get<int>()));
        });
        world = std::make_unique<engine::World>();
        auto* root = engine::GameObject::Create("SoundCode");
        sound = root->AddComponent<SoundCode>();
        // Holds the addresses of the component's handles, so the loop below fills the component's
        // own fields and not copies.
        engine::ObjectHandle* players[] = {&sound->objectAudioBGM,    &sound->objectAudioSE0,
                                           &sound->objectAudioSE1,    &sound->objectAudioSE2,
                                           &sound->objectAudioSE3,    &sound->objectAudioToolLoop,
                                           &sound->objectAudioToolHit};
        for (engine::ObjectHandle* p : players) {
            *p = engine::GameObject::Create("Audio", root);
            (*p)->AddComponent<AudioSource>()->playOnAwake = false;
        }
        // Fills every slot of both tables. Effects last 1 s, so they are still playing after the
        // few 0.1 s steps a test takes.
        for (int i = 0; i < SoundCode::kClipTableSize; ++i) {
            sound->audioClipSe[i] = engine::AudioClip::Create("se" + std::to_string(i), 1.0f);
            sound->audioClipBgm[i] = engine::AudioClip::Create("bgm" + std::to_string(i), 30.0f);
        }
        // The tool tables stay mostly empty on purpose: tools 0 and 2 have a loop but no one-shot,
        // tool 5 has a one-shot but no loop.
        sound->audioClipToolLoop[0] = engine::AudioClip::Create("laser", 0.5f);
        sound->audioClipToolLoop[2] = engine::AudioClip::Create("shaver", 0.5f);
        sound->audioClipToolHit[5] = engine::AudioClip::Create("pluck", 0.2f);
        world->step(1.0f / 60);
    }
    void TearDown() override {
        // The world goes while the sink is still set, so a sound line emitted during its
        // destruction still finds the list alive.
        world.reset();
        engine::Trace::clearSink();
    }
    // Expects an object that has an AudioSource, as SetUp gives to all seven players; the result
    // is dereferenced without a check.
    AudioSource& player(engine::GameObject* obj) { return *obj->GetComponent<AudioSource>(); }

    std::unique_ptr<engine::World> world;
    SoundCode* sound = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(SoundCodeTest, FourthEffectInARowRestartsTheFirstPlayer) {
    // -1 stands for no music, the same value checkBGM() gives after a stop.
    EXPECT_EQ(sound->bgm_index, -1);
    // Effects 0, 1 and 2 take players SE0, SE1 and SE2 in turn. By the end SE0 has played for 3 *
    // 0.1 = 0.3 s, so a later time of 0 proves a restart.
    for (int num : {0, 1, 2}) {
        sound->playSE(num, true);
        world->step(0.1f);
    }
    EXPECT_GT(player(sound->objectAudioSE0).time(), 0.25f);
    sound->playSE(3, true);
    EXPECT_EQ(player(sound->objectAudioSE0).clip->name, "se3");
    EXPECT_TRUE(player(sound->objectAudioSE0).isPlaying());
    EXPECT_FLOAT_EQ(player(sound->objectAudioSE0).time(), 0.0f);
    EXPECT_EQ(player(sound->objectAudioSE1).clip->name, "se1");
    // After three effects the turn is back at SE0; the fourth uses it and leaves the count at 1,
    // the player that is next.
    EXPECT_EQ(sound->se_count, 1);

    // With false the effect goes to the separate SE3 player and the count stays where it was.
    sound->playSE(4, false);  // outside the turn
    EXPECT_EQ(player(sound->objectAudioSE3).clip->name, "se4");
    EXPECT_EQ(sound->se_count, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"play_se:0", "play_se:1", "play_se:2", "play_se:3",
                                                "play_se:4"}));
}

TEST_F(SoundCodeTest, MusicAtHalfTheEffectVolumeAndSilentPlayStillCounts) {
    sound->setBGMVolume(1.0f);
    sound->setSEVolume(1.0f);
    // Music is scaled to half of what it is given, so at equal settings it stays below the
    // effects, which get the full 1.0.
    EXPECT_FLOAT_EQ(player(sound->objectAudioBGM).volume(), 0.5f);
    EXPECT_FLOAT_EQ(player(sound->objectAudioSE3).volume(), 1.0f);

    sound->setBGMVolume(0.0f);
    sound->setSEVolume(0.0f);
    for (engine::GameObject* p :
         {sound->objectAudioBGM, sound->objectAudioSE0, sound->objectAudioSE1,
          sound->objectAudioSE2, sound->objectAudioSE3})
        EXPECT_FLOAT_EQ(player(p).volume(), 0.0f);

    // Volume 0 does not skip the playback: the clip is set, the player runs and the sound is
    // recorded, so music can become audible again without a new start.
    sound->playBGM(1, true);
    EXPECT_EQ(sound->checkBGM(), 1);
    EXPECT_TRUE(player(sound->objectAudioBGM).loop);
    EXPECT_EQ(player(sound->objectAudioBGM).clip->name, "bgm1");
    sound->playSE(0, true);
    EXPECT_TRUE(player(sound->objectAudioSE0).isPlaying());

    sound->stopBGM();
    sound->stopSE();
    EXPECT_EQ(sound->checkBGM(), -1);
    EXPECT_FALSE(player(sound->objectAudioBGM).isPlaying());
    EXPECT_FALSE(player(sound->objectAudioSE0).isPlaying());
    // The stop line for music names the track that was playing, although checkBGM() is already
    // back at -1. Stopping the effects concerns no single clip and records -1.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"play_bgm:1", "play_se:0", "stop_bgm:1", "stop_se:-1"}));
}

// A tool's loop runs while the play holds it at work each frame and stops on
// the first frame without; tools play beside the effects, never in their turn.
TEST_F(SoundCodeTest, ToolLoopRunsWhileHeldAndStopsTheFrameAfter) {
    AudioSource& loop = player(sound->objectAudioToolLoop);
    for (int frame = 0; frame < 5; ++frame) {
        // The hold is renewed before each step, because one hold covers one frame.
        sound->holdToolSound(0);
        world->step(1.0f / 60);
        EXPECT_TRUE(loop.isPlaying()) << frame;
    }
    EXPECT_EQ(loop.clip->name, "laser");
    EXPECT_TRUE(loop.loop);
    // Five steps of 1/60 s give about 0.083 s. Had each hold restarted the clip, the time would be
    // near 0.017 s and fail the limit.
    EXPECT_GT(loop.time(), 0.05f) << "held on, not restarted";

    sound->holdToolSound(2);  // another tool takes over at once
    EXPECT_EQ(loop.clip->name, "shaver");
    // The first step uses up the hold made above; the second finds none and stops the loop.
    world->step(1.0f / 60);
    world->step(1.0f / 60);
    EXPECT_FALSE(loop.isPlaying()) << "a frame without the tool at work";

    // Tool 5 has no loop clip, so holding it starts nothing, and tool 0 has no one-shot to play.
    // Neither call leaves a line in the list below.
    sound->holdToolSound(5);  // a tool without a loop
    sound->playToolSound(5);
    sound->playToolSound(0);  // a tool without a one-shot
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_EQ(player(sound->objectAudioToolHit).clip->name, "pluck");
    EXPECT_TRUE(player(sound->objectAudioToolHit).isPlaying());
    EXPECT_EQ(sound->se_count, 0) << "the effects' turn is untouched";
    // Five holds of tool 0 give one "tool_on:0", since a loop that is already running is not
    // announced again. Switching to tool 2 records its start without a "tool_off:0".
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"tool_on:0", "tool_on:2", "tool_off:2", "tool_hit:5"}));
}

TEST_F(SoundCodeTest, ToolsFollowTheEffectVolume) {
    sound->setSEVolume(0.0f);
    EXPECT_FLOAT_EQ(player(sound->objectAudioToolLoop).volume(), 0.0f);
    EXPECT_FLOAT_EQ(player(sound->objectAudioToolHit).volume(), 0.0f);
    sound->setSEVolume(1.0f);
    EXPECT_FLOAT_EQ(player(sound->objectAudioToolLoop).volume(), 1.0f);
    // A loop that was just started must also end with stopSE(), at once and without waiting for
    // the next frame.
    sound->holdToolSound(0);
    sound->stopSE();
    EXPECT_FALSE(player(sound->objectAudioToolLoop).isPlaying());
}

TEST(LangCodeTexts, EveryTableHasBothLanguagesAndDayMarkersStay) {
    const game::LangCode lang;
    const std::vector<const game::LangCode::Texts*> tables = {&lang.LANG_CONNECTION_ERROR,
                                                              &lang.LANG_CONNECTION_ERROR_RESTART,
                                                              &lang.LANG_IDLE_LOCK,
                                                              &lang.LANG_IDLE_LOCK_COMING_SOON,
                                                              &lang.LANG_IDLE_ADD_ASSISTANT,
                                                              &lang.LANG_IDLE_MOVE_SPEED,
                                                              &lang.LANG_IDLE_ASSISTANT_MOVE_SPEED,
                                                              &lang.LANG_IDLE_SURGERY_SPEED,
                                                              &lang.LANG_IDLE_REWARD,
                                                              &lang.LANG_IDLE_BACK_NOME_MESSAGE};
    for (const auto* table : tables) {
        // Fatal on a mismatch, because both entries are read by index below.
        ASSERT_EQ(table->size(), 2u);
        EXPECT_FALSE((*table)[0].empty());
        EXPECT_FALSE((*table)[1].empty());
        // Equal texts would mean that an entry was copied and not translated.
        EXPECT_NE((*table)[0], (*table)[1]) << (*table)[0];
        // Japanese entries are written in Japanese: three-byte UTF-8 (kana and kanji).
        const std::string& ja = (*table)[1];
        // Looks for a byte of 0xE3 or more, where kana and common kanji begin in UTF-8; accented
        // Latin letters begin lower and do not pass. The cast is needed because char may be
        // signed, which would make such bytes negative.
        EXPECT_TRUE(std::any_of(ja.begin(), ja.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0xE3;
        })) << ja;
    }
    // Both languages must keep the literal day marker, so a translation that drops or alters it
    // fails here.
    for (const std::string& text : lang.LANG_IDLE_LOCK)
        EXPECT_NE(text.find("<day>"), std::string::npos) << text;
}

}  // namespace
