#pragma once
// The parts every play scene is built from: the customer model in play mode
// with her face painter, the camera in front of her face, the touch rig (the
// invisible touch plane "Touch" seen by a touch camera of its own, the three
// touch markers and the RayTouchCode), the plane in front of the face where
// the tool handle moves ("ToolRoot"), the painter's markers, and a tool with
// its three skins.
//
// Scale: the touch camera shows 8 units of plane over the screen height, so a
// drag across the whole screen moves the handle by 8 x 0.025 = 0.2 m, about
// the height of the face, and a drag of a quarter of the screen is a
// vertical drag (sabun) of 100.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "scenes/prefabs/CustomerPrefab.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {
class RayTouchCode;
class WomanCode;
class FaceTexturePainterCode;
}  // namespace game

namespace scenes {

class PlaySceneKit {
  public:
    // Half the height of plane the touch camera sees.
    static constexpr float kTouchViewHalfHeight = 4.0f;
    // Where the touch rig lives, out of the main camera's sight.
    static constexpr glm::vec3 kTouchRigOrigin{1000.0f, 0.0f, 0.0f};
    // The camera in front of the face, and its view.
    static constexpr float kCameraDistance = 0.55f;
    static constexpr float kCameraFieldOfView = 40.0f;
    // The handle plane lies this far in front of the face's front.
    static constexpr float kHandlePlaneGap = 0.10f;

    struct Rig {
        CustomerPrefab::Parts customer;
        engine::Camera* camera = nullptr;
        game::RayTouchCode* rayTouch = nullptr;
        game::WomanCode* woman = nullptr;
        game::FaceTexturePainterCode* painter = nullptr;
        // Parent of the tool handle: its local (0, 0) looks at the head's centre line.
        engine::GameObject* toolRoot = nullptr;
    };

    // The customer in play mode, camera, touch rig and tool plane; the painter's
    // ERASE_INDEX is `eraseIndex`. Add the tool with addTool and wireHandle.
    [[nodiscard]] static Rig build(int eraseIndex);

    static engine::Camera* buildCamera(glm::vec3 headCentre);
    static game::RayTouchCode* buildTouchRig();
    static void addSuccessJuice(const Rig& rig, glm::vec3 headCentre);
    // The confetti of a won play starts this far in front of the head's centre.
    static constexpr float kConfettiAhead = 0.16f;
    static engine::GameObject* buildToolRoot(glm::vec3 headCentre);

    // A tool object under the tool root with its three skin children (paths
    // relative to the tool, e.g. "skin_laser_0" or "body/skin_pliers_0"), the
    // first one shown; `skinModel` dresses each skin object in its colour.
    using SkinColours = std::array<engine::Color, 3>;
    using SkinModel = std::function<void(engine::GameObject& skin, engine::Color colour)>;
    static engine::GameObject* addTool(const Rig& rig, const std::string& name,
                                       const std::array<std::string, 3>& skinPaths,
                                       const SkinColours& colours, const SkinModel& skinModel);
    // The painter moves `handle`; its hit markers, "Angle", cursor and container are added.
    static void wireHandle(const Rig& rig, engine::GameObject* handle);

    // The standard skin colours: 0 plain, 1 gold, 2 pink.
    [[nodiscard]] static SkinColours standardSkins();

    // An object drawing `mesh` in one material of `color`.
    static engine::GameObject* meshObject(const std::string& name, engine::GameObject* parent,
                                          engine::MeshPtr mesh, engine::Color color);
};

}  // namespace scenes
