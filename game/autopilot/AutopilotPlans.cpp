#include "game/autopilot/AutopilotPlans.h"

#include "game/autopilot/PlanAdapter.h"

namespace game {

void AutopilotPlans::registerAll() {}

}  // namespace game
