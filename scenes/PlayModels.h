#pragma once
// Simple code-made models for the play scenes: tool bodies, beams and
// tutorial arrows built from boxes, tubes and cones, each a mesh object with
// one coloured material. Triangles face outwards.
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace scenes {

class PlayModels {
  public:
    // A box centred on the origin.
    [[nodiscard]] static engine::MeshPtr box(glm::vec3 size);
    // A tube along +Z from z = 0 to z = length, with closed ends.
    [[nodiscard]] static engine::MeshPtr tube(float radius, float length, int sides = 12);
    // A cone along +Z: its base (radius) at z = 0, its point at z = length.
    [[nodiscard]] static engine::MeshPtr cone(float radius, float length, int sides = 12);

    // An object drawing `mesh` in one material of `color`.
    static engine::GameObject* meshObject(const std::string& name, engine::GameObject* parent,
                                          engine::MeshPtr mesh, engine::Color color);
};

}  // namespace scenes
