#pragma once
// A tutorial arrow: a flat arrow turned to the camera, floating just in front
// of the skin with its tip at the point it shows, coming in from a screen
// direction and bobbing along it. Flat and in front, it never cuts into the face.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace scenes {

class TutorialArrow {
  public:
    static constexpr float kLift = 0.02f;  // towards the camera, off the skin
    static constexpr float kBob = 0.006f;
    static constexpr float kPeriod = 0.8f;

    // `target` in world space; `from` the screen direction its tail lies in (x right, y up).
    static engine::GameObject* create(const std::string& name, glm::vec3 target, glm::vec2 from,
                                      float length);
};

}  // namespace scenes
