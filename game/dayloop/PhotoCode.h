#pragma once
// The scene "photo", the way back to the home screen: refreshes the remote
// configuration and the table sheet, poses the next day's customer in her
// finished look, takes her picture into the main controller's texture and
// moves on to "intro", the clinic invitation "idle_go" or the clinic "idle".
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
}

namespace game {

class WomanCode;

class PhotoCode : public DayLoopScreen {
  public:
    static constexpr float kSmileWait = 0.5f;
    static constexpr float kLeaveWait = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Replaces the goal picture with what the render target holds now.
    void photo();
    // The scene this visit leads to.
    [[nodiscard]] std::string nextSceneName() const;

    WomanCode* womanCode = nullptr;  // use type "PHOTO"
    engine::ObjectHandle objectWoman;
    engine::RenderTexturePtr renderTexturePhoto;

    int state = 0;  // 0 take the picture, 1 leave, 2 left
    float timer = 0.0f;
    bool ac_flag = false;

  private:
    void chooseSheet();
};

}  // namespace game
