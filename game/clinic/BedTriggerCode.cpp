/*
 * Passes the player's entering and leaving of a bed zone on to IdleCode, which does the paying and
 * collecting frame by frame; leaving sends index -1 for no bed.
 */
#include "game/clinic/BedTriggerCode.h"

#include "engine/core/Debug.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/ZoneContact.h"

namespace game {

void BedTriggerCode::OnTriggerEnter(engine::Collider& other) {
    if (!idleCode || !ZoneContact::isMyself(other)) return;
    engine::Debug::Log("hit...in");
    idleCode->hitBed(true, index);
}

void BedTriggerCode::OnTriggerExit(engine::Collider& other) {
    if (!idleCode || !ZoneContact::isMyself(other)) return;
    engine::Debug::Log("hit...out");
    idleCode->hitBed(false, -1);
}

}  // namespace game
