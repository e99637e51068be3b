#pragma once
// A short shake of the camera it sits on: the camera wobbles round where it
// stood when the shake began and is put back there when it ends. The wobble
// is a fixed pattern, so a run repeats exactly and no random draw is taken.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class ScreenShake : public engine::Component {
  public:
    void shake(float seconds, float amplitude);
    void Update() override;
    [[nodiscard]] bool shaking() const { return left_ > 0.0f; }

  private:
    glm::vec3 rest_{0.0f};
    float length_ = 0.0f;
    float left_ = 0.0f;
    float amplitude_ = 0.0f;
};

}  // namespace game
