#pragma once
// Registers every play's gesture plan with the autopilot.
namespace game {

class AutopilotPlans {
  public:
    static void registerAll();
};

}  // namespace game
