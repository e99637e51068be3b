#pragma once
// The clinic's floating stick as a finger drives it: press once, then hold
// the finger off the press point in the screen direction of the walk (right
// is +x, up is +z in the world); lifting it stops the figure at once.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class ScriptedInput;
}

namespace game {

class ClinicStick {
  public:
    // One frame of walking along the world direction (its y is ignored).
    void walk(engine::ScriptedInput& input, glm::vec3 direction);
    // One frame standing: the finger comes up if it was down.
    void stand(engine::ScriptedInput& input);
    [[nodiscard]] bool held() const { return held_; }

    // Where the finger goes for a walk along `direction` from `anchor`: past
    // full deflection, so the figure walks at its full speed.
    [[nodiscard]] static glm::vec2 fingerFor(glm::vec2 anchor, glm::vec3 direction);
    // The press point: low in the middle of the screen, clear of the buttons.
    [[nodiscard]] static glm::vec2 anchor();

  private:
    bool held_ = false;
};

}  // namespace game
