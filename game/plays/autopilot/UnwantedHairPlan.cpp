/*
 * Binds the shared canvas sweep to the hair slot and starts it once the unwanted-hair play is
 * open.
 */
#include "game/plays/autopilot/UnwantedHairPlan.h"

#include "game/plays/Play8_UnwantedHairCode.h"
#include "game/plays/autopilot/PlanSupport.h"

namespace game {

UnwantedHairPlan::UnwantedHairPlan(Goal goal)
    : CanvasSweepPlan(goal, Play8_UnwantedHairCode::HAIR_SLOT,
                      [] { return PlanSupport::playOpen<Play8_UnwantedHairCode>(); }) {}

}  // namespace game
