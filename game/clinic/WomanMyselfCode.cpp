#include "game/clinic/WomanMyselfCode.h"

namespace game {

// Placeholder bodies: the player's doctor is being written.
void WomanMyselfCode::Awake() {}
void WomanMyselfCode::Start() {}
void WomanMyselfCode::Update() {}
void WomanMyselfCode::startFocus(int, int, float, glm::vec3) {}
void WomanMyselfCode::endFocus() {}
void WomanMyselfCode::invokeCamUp() {}
void WomanMyselfCode::invokeCamDown() {}
void WomanMyselfCode::setOpe(bool, int) {}
void WomanMyselfCode::setArrow(bool) {}
void WomanMyselfCode::updateFocus() {}
void WomanMyselfCode::updateCameraPosition() {}
void WomanMyselfCode::updateArrow() {}
void WomanMyselfCode::updateOpe() {}

}  // namespace game
