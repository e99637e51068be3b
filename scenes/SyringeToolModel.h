#pragma once
// The filler syringe of the lips and breast scenes. A skin is one skinned
// mesh along its local +Z with the needle tip at the origin; its blend shape
// "push" at full weight drives the plunger down the barrel. The syringe object
// carries the scale: one skin unit is kUnit metres, so the plays' plunger
// travel of 2 units (the skin's local depth) drives the needle kUnit x 2 in.
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

namespace scenes {

class SyringeToolModel {
  public:
    static constexpr float kUnit = 0.004f;
    // The needle tip's rest gap to the skin, in skin units (the travel is 2).
    static constexpr float kRestGap = 1.5f;

    // Dresses a skin object ("skin_cylinder_N") in `colour`.
    static void dress(engine::GameObject& skin, engine::Color colour);
    // Places the syringe so its needle points at `target` from `outward`.
    static void aim(engine::GameObject& syringe, glm::vec3 target, glm::vec3 outward);
};

}  // namespace scenes
