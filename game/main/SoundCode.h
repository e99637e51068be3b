#pragma once
// Music and sound effects for every scene. Lives in "main" and survives scene
// loads, so the music runs on from one scene to the next. Three effect players
// take turns so effects can overlap; a fourth plays effects outside the turn.
// Two more players carry the plays' tool sounds, apart from the effects so a
// tool never cuts off a button: a loop that runs while the tool is held at
// work every frame, and one-shots for tools that act once.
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
    static constexpr int kToolTableSize = 10;  // one entry per play kind
    // Effect ids: the button and the coin of the game, and the jingles of a
    // verdict and a new item, which play outside the turn.
    static constexpr int SE_BUTTON = 0;
    static constexpr int SE_COIN = 1;
    static constexpr int SE_SUCCESS = 2;
    static constexpr int SE_FAIL = 3;
    static constexpr int SE_NEW_ITEM = 4;

    SoundCode();

    void Start() override;
    void Update() override;

    void playBGM(int num, bool loop_flag);
    void stopBGM();
    [[nodiscard]] int checkBGM() const { return bgm_index; }
    void playSE(int num, bool count_use);
    void stopSE();
    void setBGMVolume(float data);
    void setSEVolume(float data);
    // The tool of play `kind` is at work this frame: its loop starts or runs
    // on, and stops after the first frame without this call.
    void holdToolSound(int kind);
    // The tool of play `kind` acts once (a pop, a pluck).
    void playToolSound(int kind);

    // Players and clips, set in the scene.
    engine::ObjectHandle objectAudioBGM;
    engine::ObjectHandle objectAudioSE0;
    engine::ObjectHandle objectAudioSE1;
    engine::ObjectHandle objectAudioSE2;
    engine::ObjectHandle objectAudioSE3;
    engine::ObjectHandle objectAudioToolLoop;
    engine::ObjectHandle objectAudioToolHit;
    ClipTable audioClipBgm;
    ClipTable audioClipSe;
    ClipTable audioClipToolLoop;  // by play kind; empty where a tool has no loop
    ClipTable audioClipToolHit;   // by play kind; empty where a tool has no one-shot

    int bgm_index = -1;  // music last started, -1 none
    int se_count = 0;    // next effect player of the turn, 0..2

  private:
    [[nodiscard]] static engine::AudioSource* source(engine::GameObject* obj);
    [[nodiscard]] engine::AudioSource* effectPlayer(bool count_use);
    [[nodiscard]] static std::shared_ptr<engine::AudioClip> clip(const ClipTable& table, int num);
    [[nodiscard]] std::vector<engine::GameObject*> effectObjects() const;

    int tool_kind_ = -1;       // play kind whose loop runs, -1 none
    int tool_held_frame_ = 0;  // last frame the tool was held at work
};

}  // namespace game
