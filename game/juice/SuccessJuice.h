#pragma once
// Celebrates a play won: when the play records its step and the step is a
// success, the camera shakes briefly and a burst of confetti goes off. It
// only reads the main controller's results; the play's rules and timing are
// untouched.
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MainCode;
class ScreenShake;

class SuccessJuice : public engine::Component {
  public:
    static constexpr float SHAKE_SECONDS = 0.3f;
    static constexpr float SHAKE_AMPLITUDE = 0.004f;

    ScreenShake* shake = nullptr;
    engine::ParticleSystem* burst = nullptr;

    void Start() override;
    void Update() override;

  private:
    MainCode* mainCode_ = nullptr;
    int step_ = -1;
};

}  // namespace game
