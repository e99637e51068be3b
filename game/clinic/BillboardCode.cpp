/*
 * Copies the camera's rotation at start; with no such camera the object keeps its own.
 */
#include "game/clinic/BillboardCode.h"

#include "engine/scene/GameObject.h"

namespace game {

void BillboardCode::Start() {
    if (engine::GameObject* camera = engine::GameObject::Find("Billboard Camera"))
        transform().setRotation(camera->transform().rotation());
}

}  // namespace game
