/*
 * Tells IdleCode when the player's doctor enters or leaves the head of a bed; leaving sends index
 * -1.
 */
#include "game/clinic/HeadTriggerCode.h"

#include "game/clinic/IdleCode.h"
#include "game/clinic/ZoneContact.h"

namespace game {

void HeadTriggerCode::OnTriggerEnter(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitHead(true, index);
}

void HeadTriggerCode::OnTriggerExit(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitHead(false, -1);
}

}  // namespace game
