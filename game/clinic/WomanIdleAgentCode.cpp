#include "game/clinic/WomanIdleAgentCode.h"

namespace game {

// Placeholder bodies: the clinic people are being written.
void WomanIdleAgentCode::Awake() {}
void WomanIdleAgentCode::Update() {}
void WomanIdleAgentCode::setAgent() {}
void WomanIdleAgentCode::setAgentSpeed(float) {}
void WomanIdleAgentCode::updateAgentSpeed(float) {}
void WomanIdleAgentCode::addWoman(const std::string& type) {
    TYPE = type;
}
void WomanIdleAgentCode::setBody(int, int, int, int) {}
void WomanIdleAgentCode::setOpeBody() {}
void WomanIdleAgentCode::setAction(int) {}
void WomanIdleAgentCode::invokeChangeBody() {}

}  // namespace game
