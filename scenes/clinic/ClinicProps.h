#pragma once
// Small building blocks of the clinic scene: solid and trigger boxes, shaded
// props that share their meshes, signs with a text, clips and effects.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Animation;
class BoxCollider;
}  // namespace engine

namespace scenes::clinic {

// A point (no drawing) at a local position.
engine::GameObject* point(const std::string& name, engine::GameObject* parent, glm::vec3 at);
// A drawn box; solid ones block the doctor and are baked into the navigation mesh.
engine::GameObject* block(const std::string& name, engine::GameObject* parent, glm::vec3 centre,
                          glm::vec3 size, engine::Color color, bool solid);
// A drawn mesh at a local position.
engine::GameObject* prop(const std::string& name, engine::GameObject* parent,
                         const engine::MeshPtr& mesh, glm::vec3 at, engine::Color color);
// A trigger box around the object's origin.
engine::BoxCollider* zone(engine::GameObject* go, glm::vec3 centre, glm::vec3 size);
// The clip player of an object, made on first use.
engine::Animation& clips(engine::GameObject* go);
// A sign: the object `name` with a board "base" and the text child `textName`.
engine::GameObject* sign(const std::string& name, engine::GameObject* parent, glm::vec3 at,
                         const std::string& textName, engine::Color color);
// A hint arrow pointing down at a spot.
engine::GameObject* arrow(const std::string& name, engine::GameObject* parent, glm::vec3 at);
// A looping emitter that waits to be played (treatment bubbles).
void loopingEffect(const std::string& name, engine::GameObject* parent, glm::vec3 at,
                   engine::Color color);

// Meshes shared by the props of a scene (and made again for the next one).
engine::MeshPtr coinMesh();
engine::MeshPtr coneMesh();
engine::MeshPtr sphereMesh(float radius);
engine::MeshPtr quadMesh(glm::vec2 size);

}  // namespace scenes::clinic
