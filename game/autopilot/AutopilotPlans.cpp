/*
 * Fills the autopilot's registry with one plan factory per play kind, which has to happen before a
 * play scene is reached for playScene() to find its plan there.
 */
#include "game/autopilot/AutopilotPlans.h"

#include "game/autopilot/PlanAdapter.h"
#include "game/autopilot/plays/AcnePlan.h"
#include "game/autopilot/plays/BreastPlan.h"
#include "game/autopilot/plays/EyeBrowsPlan.h"
#include "game/autopilot/plays/EyeLashesPlan.h"
#include "game/autopilot/plays/FaceLinePlan.h"
#include "game/autopilot/plays/LipsPlan.h"
#include "game/autopilot/plays/NoseHeightPlan.h"
#include "game/autopilot/plays/SpotsPlan.h"
#include "game/autopilot/plays/TeethPlan.h"
#include "game/autopilot/plays/UnwantedHairPlan.h"

namespace game {

// By play kind: 0 spots ... 9 teeth.
void AutopilotPlans::registerAll() {
    // The number is the digit after "play" in the scene name, so a scene starting with "play3_"
    // gets NoseHeightPlan. No plan is built here: the factory builds one when the play starts, and
    // PlanAdapter turns the success flag into that plan's own Goal.
    Autopilot::registerPlan(0, PlanAdapter<SpotsPlan>::factory());
    Autopilot::registerPlan(1, PlanAdapter<LipsPlan>::factory());
    Autopilot::registerPlan(2, PlanAdapter<EyeBrowsPlan>::factory());
    Autopilot::registerPlan(3, PlanAdapter<NoseHeightPlan>::factory());
    Autopilot::registerPlan(4, PlanAdapter<FaceLinePlan>::factory());
    Autopilot::registerPlan(5, PlanAdapter<EyeLashesPlan>::factory());
    Autopilot::registerPlan(6, PlanAdapter<BreastPlan>::factory());
    Autopilot::registerPlan(7, PlanAdapter<AcnePlan>::factory());
    Autopilot::registerPlan(8, PlanAdapter<UnwantedHairPlan>::factory());
    Autopilot::registerPlan(9, PlanAdapter<TeethPlan>::factory());
}

}  // namespace game
