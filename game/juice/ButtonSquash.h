#pragma once
// Squashes a button when it is pressed: it dips to 85 % and springs back
// past its size to rest, in a fifth of a second. Add it to an object with a
// Button; the press itself goes on exactly as before.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class ButtonSquash : public engine::Component {
  public:
    static constexpr float SECONDS = 0.2f;

    void Awake() override;
    void Update() override;
    void squash();
    // The scale factor `t` seconds into a squash.
    [[nodiscard]] static float factor(float t);

  private:
    glm::vec3 rest_{1.0f};
    float time_ = -1.0f;
};

}  // namespace game
