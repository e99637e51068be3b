/*
 * Sets up the shared canvas sweep with the teeth's canvas slot and a test for its opening.
 */
#include "game/autopilot/plays/TeethPlan.h"

#include "game/autopilot/plays/PlanSupport.h"
#include "game/plays/Play9_TeethCode.h"

namespace game {

TeethPlan::TeethPlan(Goal goal)
    : CanvasSweepPlan(goal, Play9_TeethCode::TEETH_SLOT,
                      [] { return PlanSupport::playOpen<Play9_TeethCode>(); }) {}

}  // namespace game
