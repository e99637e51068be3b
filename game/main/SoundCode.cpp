/*
 * Plays music, effects and tool sounds by handing a clip from a numbered table to an audio player
 * in the scene. Music has one player, effects rotate over three or use a fourth, and tools have
 * two of their own. A tool loop is kept alive by calls to holdToolSound: each call notes the
 * frame, and Update stops the loop once the calls cease. A missing player makes a call silent and
 * not an error, though music and effect requests are still traced.
 */
#include "game/main/SoundCode.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {
constexpr float kMusicShare = 0.5f;  // music always plays at half the effect level
constexpr int kTurnPlayers = 3;

void traceSound(const char* op, int id) {
    engine::Trace::emit("sound", {{"op", op}, {"id", id}});
}
}  // namespace

// The tables get their full size here with null entries, so a slot nobody fills is simply a
// missing clip.
SoundCode::SoundCode()
    : audioClipBgm(kClipTableSize),
      audioClipSe(kClipTableSize),
      audioClipToolLoop(kToolTableSize),
      audioClipToolHit(kToolTableSize) {}

void SoundCode::Start() {
    bgm_index = -1;
    se_count = 0;
}

// A tool loop not held at work since the last frame stops (the finger lifted,
// the tool left the skin or the play scene is gone).
void SoundCode::Update() {
    // One frame of slack makes the order of this Update and the hold call within a frame
    // unimportant. A loop last held in frame 100 survives frame 101 (100 >= 100) and stops in
    // frame 102 (100 < 101).
    if (tool_kind_ < 0 || tool_held_frame_ >= engine::Time::frameCount - 1) return;
    traceSound("tool_off", tool_kind_);
    tool_kind_ = -1;
    if (engine::AudioSource* player = source(objectAudioToolLoop)) player->Stop();
}

engine::AudioSource* SoundCode::source(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
}

// A number outside the table gives null, the same result as an empty slot, so callers need only
// one check.
std::shared_ptr<engine::AudioClip> SoundCode::clip(const ClipTable& table, int num) {
    if (num < 0 || num >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(num)];
}

// ---- music ------------------------------------------------------------------------------------

void SoundCode::playBGM(int num, bool loop_flag) {
    // Recorded before the player is looked up, so checkBGM reports the music asked for even when
    // there is no player.
    bgm_index = num;
    traceSound("play_bgm", num);
    engine::AudioSource* player = source(objectAudioBGM);
    if (!player) return;
    player->clip = clip(audioClipBgm, num);
    player->loop = loop_flag;
    player->Play();
}

void SoundCode::stopBGM() {
    // Traced before the reset, while bgm_index still names the music being stopped.
    traceSound("stop_bgm", bgm_index);
    bgm_index = -1;
    if (engine::AudioSource* player = source(objectAudioBGM)) player->Stop();
}

// ---- effects ----------------------------------------------------------------------------------

engine::AudioSource* SoundCode::effectPlayer(bool count_use) {
    // Effects outside the turn leave se_count alone, so they do not shift the rotation.
    if (!count_use) return source(objectAudioSE3);
    const std::array<engine::GameObject*, kTurnPlayers> turn{objectAudioSE0, objectAudioSE1,
                                                             objectAudioSE2};
    // The fourth effect in a row cuts off the oldest of the three.
    engine::AudioSource* player = source(turn[static_cast<std::size_t>(se_count)]);
    // Runs 0, 1, 2, 0 and keeps the index inside the array. It moves on even if this turn's player
    // is missing.
    se_count = (se_count + 1) % kTurnPlayers;
    return player;
}

// One signal shared by the whole program, created on first use. playSE raises it before looking
// for a player, so listeners hear of effects that make no sound.
engine::Signal<int>& SoundCode::effectPlayed() {
    static engine::Signal<int> signal;
    return signal;
}

void SoundCode::playSE(int num, bool count_use) {
    traceSound("play_se", num);
    effectPlayed().raise(num);
    engine::AudioSource* player = effectPlayer(count_use);
    if (!player) return;
    player->clip = clip(audioClipSe, num);
    player->loop = false;
    player->Play();
}

void SoundCode::stopSE() {
    traceSound("stop_se", -1);
    // The tool loop is stopped below as well, so it must be forgotten here; otherwise
    // holdToolSound would see the same kind, return early and leave the tool silent.
    tool_kind_ = -1;
    for (engine::GameObject* obj : effectObjects())
        if (engine::AudioSource* player = source(obj)) player->Stop();
}

// The set that stopSE and setSEVolume act on. The music player is left out, so neither of them
// touches the music.
std::vector<engine::GameObject*> SoundCode::effectObjects() const {
    return {objectAudioSE0, objectAudioSE1,      objectAudioSE2,
            objectAudioSE3, objectAudioToolLoop, objectAudioToolHit};
}

// ---- tools ------------------------------------------------------------------------------------

void SoundCode::holdToolSound(int kind) {
    const std::shared_ptr<engine::AudioClip> loop = clip(audioClipToolLoop, kind);
    engine::AudioSource* player = source(objectAudioToolLoop);
    if (!loop || !player) return;
    // The frame is noted before the early return, because a loop already running needs it renewed
    // to survive Update. A kind without a loop clip returned above, so a loop left from another
    // kind runs out.
    tool_held_frame_ = engine::Time::frameCount;
    if (tool_kind_ == kind) return;
    tool_kind_ = kind;
    traceSound("tool_on", kind);
    player->clip = loop;
    player->loop = true;
    player->Play();
}

// Leaves tool_kind_ alone and uses its own player, so a one-shot can sound over a running loop.
void SoundCode::playToolSound(int kind) {
    const std::shared_ptr<engine::AudioClip> once = clip(audioClipToolHit, kind);
    engine::AudioSource* player = source(objectAudioToolHit);
    if (!once || !player) return;
    traceSound("tool_hit", kind);
    player->clip = once;
    player->loop = false;
    player->Play();
}

// ---- volume -------------------------------------------------------------------------------------

void SoundCode::setBGMVolume(float data) {
    // A setting of 1.0 reaches the music player as 0.5, while setSEVolume passes its value on
    // unscaled.
    if (engine::AudioSource* player = source(objectAudioBGM)) player->setVolume(data * kMusicShare);
}

void SoundCode::setSEVolume(float data) {
    for (engine::GameObject* obj : effectObjects())
        if (engine::AudioSource* player = source(obj)) player->setVolume(data);
}

}  // namespace game
