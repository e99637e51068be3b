#pragma once
// The teeth play's gesture plan: the brush scrubs the stain canvas in rows
// (all of it for success, well under 70 % for failure) and presses OK,
// through the pointer only.
#include "game/autopilot/plays/CanvasSweepPlan.h"

namespace game {

class TeethPlan : public CanvasSweepPlan {
  public:
    explicit TeethPlan(Goal goal);
};

}  // namespace game
