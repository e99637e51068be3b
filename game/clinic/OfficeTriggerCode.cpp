/*
 * Calls hitOffice() when a collider that ZoneContact::isMyself accepts enters the zone.
 */
#include "game/clinic/OfficeTriggerCode.h"

#include "game/clinic/IdleCode.h"
#include "game/clinic/ZoneContact.h"

namespace game {

void OfficeTriggerCode::OnTriggerEnter(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitOffice();
}

}  // namespace game
