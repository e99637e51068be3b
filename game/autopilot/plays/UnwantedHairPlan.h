#pragma once
// The unwanted-hair play's gesture plan: the face shaver sweeps the hair
// canvas in rows (all of it for success, well under 70 % for failure) and
// presses OK, through the pointer only.
#include "game/autopilot/plays/CanvasSweepPlan.h"

namespace game {

class UnwantedHairPlan : public CanvasSweepPlan {
  public:
    explicit UnwantedHairPlan(Goal goal);
};

}  // namespace game
