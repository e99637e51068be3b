#pragma once
// One scene of the game reached headless as `glowfix run --scene` reaches it
// (a stand-alone scene opens at once, any other through the home screen),
// with simulated services and, for the screens that show it, a full item box.
#include <memory>
#include <string>

#include "tests/harness/GameHarness.h"
#include "tests/harness/SimulatedServices.h"

namespace pictures_test {

class SceneVisit {
  public:
    // `fullBox`: every item in the box (else the box the save holds: empty on a new game).
    SceneVisit(std::string scene, const std::string& language, bool fullBox = true);

    // Steps until the scene is up, then `settleFrames` more; false when it never came
    // or was left before it settled.
    [[nodiscard]] bool reach(int settleFrames);
    // Before the day starts, the box's first `count` slots take items other than the
    // day's, so the day's item goes to slot `count` (used instead of a full box).
    void setItemsBefore(int count) { itemsBefore_ = count; }
    [[nodiscard]] testing_support::GameHarness& game() { return *game_; }

  private:
    static void fillBox();
    void placeItemsBefore() const;

    std::string scene_;
    bool standAlone_ = false;
    bool fullBox_ = true;
    int itemsBefore_ = -1;
    testing_support::SimulatedServices services_;
    std::unique_ptr<testing_support::GameHarness> game_;
};

}  // namespace pictures_test
