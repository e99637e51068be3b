/*
 * Reports the player on a bonus spot to IdleCode together with the spot's amount. Start overwrites
 * `param` with the floor's bonus money when a DataCode exists; otherwise the value already set
 * stays in use.
 */
#include "game/clinic/BonusTriggerCode.h"

#include "engine/scene/GameObject.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/ZoneContact.h"
#include "game/data/DataCode.h"

namespace game {

void BonusTriggerCode::Start() {
    if (auto* data = engine::GameObject::FindComponent<DataCode>("DataCode"))
        param = data->getDataIdleInfo_FloorBonusMoney(floor);
}

void BonusTriggerCode::OnTriggerEnter(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitBonus(true, index, type, param);
}

void BonusTriggerCode::OnTriggerExit(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitBonus(false, -1, -1, -1);
}

}  // namespace game
