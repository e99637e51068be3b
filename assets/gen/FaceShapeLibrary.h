#pragma once
// The named blend shapes of the face: for each, how far a point of the face
// (given by its texture coordinate) moves at full weight, in head-local
// metres. Each shape moves the part of the face it names; the mouth shapes
// also unfold the teeth band (FaceLayout), so an open mouth shows the teeth.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

class FaceShapeLibrary {
  public:
    struct Entry {
        std::string name;
        std::function<glm::vec3(glm::vec2)> delta;
    };

    // The shapes that the customer model and the plays set: treatment pairs,
    // eyes, nose width, the teeth play's mouth and the reaction expressions.
    [[nodiscard]] static const std::vector<Entry>& customerShapes();
    // Further expressions that the showcase scenes drive.
    [[nodiscard]] static const std::vector<Entry>& showcaseShapes();
    // Zero for a name neither list has.
    [[nodiscard]] static glm::vec3 delta(std::string_view name, glm::vec2 uv);

    // How the upper lid at u moves when the eye closes (onto the lower lid).
    [[nodiscard]] static glm::vec3 lidDrop(float u);
};

}  // namespace assets
