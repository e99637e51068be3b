#pragma once
// Music and sound effects for every scene. Lives in "main" and survives scene
// loads, so the music runs on from one scene to the next. Three effect players
// take turns so effects can overlap; a fourth plays effects outside the turn.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SoundCode : public engine::Component {
  public:
    using ClipTable = std::vector<std::shared_ptr<engine::AudioClip>>;
    static constexpr int kClipTableSize = 8;

    SoundCode();

    void Start() override;

    void playBGM(int num, bool loop_flag);
    void stopBGM();
    [[nodiscard]] int checkBGM() const { return bgm_index; }
    void playSE(int num, bool count_use);
    void stopSE();
    void setBGMVolume(float data);
    void setSEVolume(float data);

    // Players and clips, set in the scene.
    engine::ObjectHandle objectAudioBGM;
    engine::ObjectHandle objectAudioSE0;
    engine::ObjectHandle objectAudioSE1;
    engine::ObjectHandle objectAudioSE2;
    engine::ObjectHandle objectAudioSE3;
    ClipTable audioClipBgm;
    ClipTable audioClipSe;

    int bgm_index = -1;  // music last started, -1 none
    int se_count = 0;    // next effect player of the turn, 0..2

  private:
    [[nodiscard]] static engine::AudioSource* source(engine::GameObject* obj);
    [[nodiscard]] engine::AudioSource* effectPlayer(bool count_use);
    [[nodiscard]] static std::shared_ptr<engine::AudioClip> clip(const ClipTable& table, int num);
};

}  // namespace game
