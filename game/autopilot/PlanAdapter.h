#pragma once
// Wraps a play's own plan class (constructed from its Goal, driven by
// update(ScriptedInput&)) as the autopilot's PlayPlan.
#include <memory>

#include "game/autopilot/Autopilot.h"

namespace game {

template <typename Plan>
class PlanAdapter : public PlayPlan {
  public:
    explicit PlanAdapter(bool success) : plan_(success ? Plan::Goal::Success : Plan::Goal::Fail) {}
    bool update(engine::ScriptedInput& input) override { return plan_.update(input); }

    static Autopilot::PlanFactory factory() {
        return [](bool success) { return std::make_unique<PlanAdapter<Plan>>(success); };
    }

  private:
    Plan plan_;
};

}  // namespace game
