#pragma once
// The clinic's people: the person template the clinic controller creates
// customers and hired doctors from, and the player's doctor with the clinic
// camera and the on-screen stick.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {
class IdleCode;
class WomanMyselfCode;
}  // namespace game

namespace scenes {

// A clinic person standing at `at`: the model with the animator states "WALKING",
// "IDLE", "FLAT", "OPE" and "UP", outfits, hairs and accessories, a NavMeshAgent,
// a LookAtSmoothXZCode and a WomanIdleAgentCode with its materials wired.
engine::GameObject* buildClinicPerson(glm::vec3 at);

struct ClinicDoctorParts {
    engine::GameObject* root = nullptr;  // "Myself": the character controller and WomanMyselfCode
    game::WomanMyselfCode* code = nullptr;
    engine::GameObject* camera = nullptr;  // "Main Camera": the clinic camera the focus moves
};

// The player's doctor at `at`, with the clinic camera (and its clips
// "anim_main_camera_x_50to20" / "anim_main_camera_x_20to50"), the stick and the
// way-pointing arrow, wired to `idle`.
ClinicDoctorParts buildPlayerDoctor(glm::vec3 at, game::IdleCode* idle);

}  // namespace scenes
