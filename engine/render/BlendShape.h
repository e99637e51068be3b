#pragma once
// One named blend shape of a mesh: per-vertex offsets at full weight (100).
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaVertices;  // one per mesh vertex
    std::vector<glm::vec3> deltaNormals;   // empty, or one per mesh vertex
};

}  // namespace engine
