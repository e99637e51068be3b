/*
 * Binds the shared canvas sweep to the teeth slot and starts it once that play is open.
 */
#include "game/plays/autopilot/TeethPlan.h"

#include "game/plays/Play9_TeethCode.h"
#include "game/plays/autopilot/PlanSupport.h"

namespace game {

TeethPlan::TeethPlan(Goal goal)
    : CanvasSweepPlan(goal, Play9_TeethCode::TEETH_SLOT,
                      [] { return PlanSupport::playOpen<Play9_TeethCode>(); }) {}

}  // namespace game
