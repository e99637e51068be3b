#pragma once
// The tool mount of the plays whose tool reaches towards the skin by a depth
// value (shaver, drill, tweezers, face shaver, brush): the painter's handle
// under the tool plane, a depth frame in hundredths of a metre under it, and
// the tool in that frame. A play sets the tool's local z to its depth value,
// which is the handle-to-skin distance x 100 when the tool touches, so the
// tool's tip, at its own origin, then sits on the skin. Also the small
// models and effects these scenes share.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace scenes {

class PainterToolRig {
  public:
    // One depth unit of the tool is this many metres.
    static constexpr float kDepthUnit = 0.01f;

    struct Mount {
        engine::GameObject* handle = nullptr;
        engine::GameObject* tool = nullptr;
    };

    // Puts `tool` (made by PlaySceneKit::addTool under the tool root) into the
    // depth frame of a new handle "Handle" under the tool root.
    static Mount mount(engine::GameObject* toolRoot, engine::GameObject* tool);

    // A capped cylinder from `from` to `to`.
    [[nodiscard]] static engine::MeshPtr cylinder(glm::vec3 from, glm::vec3 to, float r0, float r1,
                                                  const std::string& name);
    // A box of `size` around `centre`.
    [[nodiscard]] static engine::MeshPtr box(glm::vec3 centre, glm::vec3 size,
                                             const std::string& name);
    // An ellipsoid of `radii` around `centre`.
    [[nodiscard]] static engine::MeshPtr ellipsoid(glm::vec3 centre, glm::vec3 radii,
                                                   const std::string& name);
    // A ring round `centre` in the plane with normal `axis`.
    [[nodiscard]] static engine::MeshPtr ring(glm::vec3 centre, glm::vec3 axis, float radius,
                                              float thickness, const std::string& name);
    // A child of `parent` at `origin` whose local +Y points along `direction`:
    // the frame a tool's long parts are laid out in.
    static engine::GameObject* along(engine::GameObject& parent, const std::string& name,
                                     glm::vec3 origin, glm::vec3 direction);
    // The colours the tools share besides their skin.
    [[nodiscard]] static engine::Color metal() { return {0.80f, 0.83f, 0.88f, 1.0f}; }
    [[nodiscard]] static engine::Color steel() { return {0.55f, 0.58f, 0.64f, 1.0f}; }
    [[nodiscard]] static engine::Color rubber() { return {0.22f, 0.23f, 0.28f, 1.0f}; }
    // A looping effect that waits to be played.
    static engine::ParticleSystem* particles(engine::GameObject* go, float rate, float life,
                                             float size, engine::Color colour);
    // A trigger box on the "Ignore Raycast" layer, so that the painter's and the
    // touch rays pass through it.
    static void sensorBox(engine::GameObject* go, glm::vec3 centre, glm::vec3 size);

    [[nodiscard]] static engine::Color darker(engine::Color c, float k) {
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
};

}  // namespace scenes
