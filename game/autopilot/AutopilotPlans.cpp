/*
 * Fills the autopilot's registry with one factory for each play kind from 0 to 9; a plan object is
 * built only when playScene() calls the factory with the wanted outcome.
 */
#include "game/autopilot/AutopilotPlans.h"

#include "game/autopilot/PlanAdapter.h"
#include "game/plays/autopilot/AcnePlan.h"
#include "game/plays/autopilot/BreastPlan.h"
#include "game/plays/autopilot/EyeBrowsPlan.h"
#include "game/plays/autopilot/EyeLashesPlan.h"
#include "game/plays/autopilot/FaceLinePlan.h"
#include "game/plays/autopilot/LipsPlan.h"
#include "game/plays/autopilot/NoseHeightPlan.h"
#include "game/plays/autopilot/SpotsPlan.h"
#include "game/plays/autopilot/TeethPlan.h"
#include "game/plays/autopilot/UnwantedHairPlan.h"

namespace game {

// By play kind: 0 spots ... 9 teeth.
void AutopilotPlans::registerAll() {
    // The number must match the digit in the play's scene name: a scene whose name starts with
    // "play3_" looks up 3 and gets NoseHeightPlan. Registering a number again replaces its earlier
    // factory.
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
