/*
 * Plays numbered clips through audio sources found on scene objects: one for music and four for
 * effects. Requests look up the source and the clip, set both up and then start playback; a
 * missing object or source makes the call do nothing audible. bgm_index remembers the requested
 * music, and se_count decides which of three effect players is used next.
 */
#include "game/main/SoundCode.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

SoundCode::SoundCode() : audioClipBgm(kClipTableSize), audioClipSe(kClipTableSize) {}

void SoundCode::Start() {
    bgm_index = -1;
    se_count = 0;
}

engine::AudioSource* SoundCode::source(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::AudioSource>() : nullptr;
}

std::shared_ptr<engine::AudioClip> SoundCode::clip(const ClipTable& table, int num) {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // With eight entries, 0 to 7 are valid and 8 gives null.
    if (num < 0 || num >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(num)];
}

// ---- music ------------------------------------------------------------------------------------

void SoundCode::playBGM(int num, bool loop_flag) {
    // Recorded before the player is looked up, so checkBGM reports the requested number even when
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
    traceSound("stop_bgm", bgm_index);
    bgm_index = -1;
    if (engine::AudioSource* player = source(objectAudioBGM)) player->Stop();
}

// ---- effects ----------------------------------------------------------------------------------

engine::AudioSource* SoundCode::effectPlayer(bool count_use) {
    // Effects outside the turn share one player and leave se_count alone, so they do not cut off
    // the three that rotate.
    if (!count_use) return source(objectAudioSE3);
    const std::array<engine::GameObject*, kTurnPlayers> turn{objectAudioSE0, objectAudioSE1,
                                                             objectAudioSE2};
    // The fourth effect in a row cuts off the oldest of the three.
    engine::AudioSource* player = source(turn[static_cast<std::size_t>(se_count)]);
    // Runs 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. It advances even when the chosen player
    // is missing, so one empty slot does not block the others.
    se_count = (se_count + 1) % kTurnPlayers;
    return player;
}

void SoundCode::playSE(int num, bool count_use) {
    traceSound("play_se", num);
    engine::AudioSource* player = effectPlayer(count_use);
    if (!player) return;
    player->clip = clip(audioClipSe, num);
    player->loop = false;
    player->Play();
}

void SoundCode::stopSE() {
    traceSound("stop_se", -1);
    for (engine::GameObject* obj : {objectAudioSE0, objectAudioSE1, objectAudioSE2, objectAudioSE3})
        if (engine::AudioSource* player = source(obj)) player->Stop();
}

// ---- volume -------------------------------------------------------------------------------------

void SoundCode::setBGMVolume(float data) {
    // A setting of 0.8 gives the music player 0.4.
    if (engine::AudioSource* player = source(objectAudioBGM)) player->setVolume(data * kMusicShare);
}

void SoundCode::setSEVolume(float data) {
    for (engine::GameObject* obj : {objectAudioSE0, objectAudioSE1, objectAudioSE2, objectAudioSE3})
        if (engine::AudioSource* player = source(obj)) player->setVolume(data);
}

}  // namespace game
