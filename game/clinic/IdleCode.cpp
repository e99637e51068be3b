#include "game/clinic/IdleCode.h"

namespace game {

// Placeholder bodies: the controller is being written.
IdleCode::IdleCode() {}
void IdleCode::Awake() {}
void IdleCode::Start() {}
void IdleCode::Update() {}
void IdleCode::hitBed(bool, int) {}
void IdleCode::hitHead(bool, int) {}
void IdleCode::hitFloorOpen(bool, int) {}
void IdleCode::hitBonus(bool, int, int, int) {}
void IdleCode::hitOffice() {}
void IdleCode::pushedSoundButton(bool) {}
void IdleCode::pushedVibButton(bool) {}
void IdleCode::setStatus() {}
void IdleCode::pushedIntroButton() {}
void IdleCode::startIntro() {}
void IdleCode::pushedCloseButton() {}
void IdleCode::pushedUpgradeButton(int) {}
void IdleCode::pushedUpgradeRewardButton(int) {}
void IdleCode::showUpgradeWindow(bool) {}
void IdleCode::updateUpgradeWindow() {}
void IdleCode::finishUpgrade(int, int) {}
void IdleCode::showRewardUpgrade() {}
void IdleCode::addMoney(int) {}
void IdleCode::deleteMoney(int) {}
void IdleCode::delayAddMoney(float, int) {}
void IdleCode::doAction() {}
void IdleCode::setBed(int, int, int) {}
void IdleCode::setCustomer(int, int) {}
void IdleCode::setDoctor(int, int) {}
int IdleCode::checkBedFree() const {
    return -1;
}
int IdleCode::checkBedCustomerOn() const {
    return -1;
}
int IdleCode::checkBedOpenMax() const {
    return 0;
}
int IdleCode::checkMaxDoctor() const {
    return 0;
}
void IdleCode::openFloor(int) {}
void IdleCode::openOffice() {}
void IdleCode::delaySetActive(float, engine::GameObject*, bool) {}

}  // namespace game
