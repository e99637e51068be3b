/*
 * Hands its own object to DontDestroyOnLoad as it wakes.
 */
#include "game/main/DontDestroyCode.h"

#include "engine/scene/Object.h"

namespace game {

void DontDestroyCode::Awake() {
    engine::Object::DontDestroyOnLoad(&gameObject());
}

}  // namespace game
