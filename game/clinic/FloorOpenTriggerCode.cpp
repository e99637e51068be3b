#include "game/clinic/FloorOpenTriggerCode.h"

#include "game/clinic/IdleCode.h"
#include "game/clinic/ZoneContact.h"

namespace game {

// Floor 0's point waits for its four beds; the controller checks that.
void FloorOpenTriggerCode::OnTriggerEnter(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitFloorOpen(true, index);
}

void FloorOpenTriggerCode::OnTriggerExit(engine::Collider& other) {
    if (idleCode && ZoneContact::isMyself(other)) idleCode->hitFloorOpen(false, -1);
}

}  // namespace game
