/*
 * Sets up the shared canvas sweep with the hair's canvas slot and a test for the play's opening.
 */
#include "game/autopilot/plays/UnwantedHairPlan.h"

#include "game/autopilot/plays/PlanSupport.h"
#include "game/plays/Play8_UnwantedHairCode.h"

namespace game {

UnwantedHairPlan::UnwantedHairPlan(Goal goal)
    : CanvasSweepPlan(goal, Play8_UnwantedHairCode::HAIR_SLOT,
                      [] { return PlanSupport::playOpen<Play8_UnwantedHairCode>(); }) {}

}  // namespace game
