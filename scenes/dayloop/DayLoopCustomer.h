#pragma once
// The day's customer as the home, photo and result scenes show her, and the
// views their cameras take of her.
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {
class WomanCode;
}

namespace scenes::dayloop {

// Head and shoulders in the scene view; the face looks down -Z.
inline constexpr glm::vec3 kCustomerCameraPosition{0.0f, 1.35f, -2.6f};
inline constexpr glm::vec3 kCustomerLookAt{0.0f, 1.3f, 0.0f};
// The goal picture frames the face closer.
inline constexpr glm::vec3 kPhotoCameraPosition{0.0f, 1.45f, -1.6f};
inline constexpr glm::vec3 kPhotoLookAt{0.0f, 1.45f, 0.0f};

struct CustomerParts {
    game::WomanCode* womanCode = nullptr;
    engine::GameObject* animated = nullptr;  // the object whose Animator plays the outcome
};

// The customer model with WomanCode in mode `useType` ("INTRO", "PHOTO", "RESULT").
CustomerParts addCustomer(const std::string& useType);

}  // namespace scenes::dayloop
