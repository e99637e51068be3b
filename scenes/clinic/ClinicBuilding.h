#pragma once
// The clinic's building: seven floors of four beds, each floor a room behind
// the one before, joined by a doorway that the floor's stopper closes until
// the next floor is bought; the entrance door, the office counter, the bonus
// spots and the points people walk to. Fills the controller's references.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {
class IdleCode;
}

namespace scenes::clinic {

inline constexpr float kFloorDepth = 10.0f;  // z extent of a room
inline constexpr float kFloorWidth = 12.0f;  // x extent
inline constexpr float kWallHeight = 1.2f;
inline constexpr float kDoorway = 2.0f;  // width of the way up and of the entrance
// Where a focus puts the camera, from the spot it shows.
inline constexpr glm::vec3 kCamOffset{0.0f, 14.5f, -10.0f};
// The same for a focus that raises the camera to 20 degrees (the first bed, the
// office): lower and further back, so the flatter view still takes in the room.
inline constexpr glm::vec3 kRaisedCamOffset{0.0f, 6.0f, -15.0f};
// The doctor starts inside the entrance; customers come in from outside it.
inline constexpr glm::vec3 kDoctorStart{0.0f, 0.0f, -3.0f};
inline constexpr glm::vec3 kPersonSpawn{0.0f, 0.0f, -8.5f};

// The building root "Building" (with its NavMeshSurface) and everything on it.
engine::GameObject* buildClinicBuilding(game::IdleCode& idle);

}  // namespace scenes::clinic
