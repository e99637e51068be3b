#include "scenes/prefabs/ClinicPeoplePrefab.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/clinic/WomanIdleAgentCode.h"
#include "game/clinic/WomanMyselfCode.h"

namespace scenes {

// Bare figures until the models land.
engine::GameObject* buildClinicPerson(glm::vec3 at) {
    auto* go = engine::GameObject::Create("prefabWoman");
    go->transform().localPosition = at;
    go->AddComponent<engine::NavMeshAgent>();
    go->AddComponent<game::WomanIdleAgentCode>();
    return go;
}

ClinicDoctorParts buildPlayerDoctor(glm::vec3 at, game::IdleCode* idle) {
    ClinicDoctorParts parts;
    parts.root = engine::GameObject::Create("Myself");
    parts.root->transform().localPosition = at;
    parts.root->AddComponent<engine::CharacterController>();
    parts.code = parts.root->AddComponent<game::WomanMyselfCode>();
    parts.code->idleCode = idle;
    parts.camera = engine::GameObject::Create("Main Camera", parts.root);
    parts.code->camera = parts.camera->AddComponent<engine::Camera>();
    parts.code->objectCamera = parts.camera;
    return parts;
}

}  // namespace scenes
