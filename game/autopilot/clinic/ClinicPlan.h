#pragma once
// Plays the clinic as a person would, through the stick and taps only: it
// collects fees, treats customers who wait with no doctor coming, pays in for
// the cheapest bed or floor the purse covers, picks up bonuses, buys upgrades
// at the office, waits while the camera shows something, and presses the home
// button once its stay is over.
#include <map>
#include <optional>
#include <vector>

#include "game/autopilot/Autopilot.h"
#include "game/autopilot/clinic/ClinicErrand.h"
#include "game/autopilot/clinic/ClinicStick.h"

namespace engine {
class GameObject;
class ScriptedInput;
}  // namespace engine

namespace game {

class IdleCode;
class MainCode;
class DataCode;
class WomanMyselfCode;

class ClinicPlan : public PlayPlan {
  public:
    // staySeconds <= 0: never go home.
    explicit ClinicPlan(float staySeconds);

    // Called once a frame; false once it has pressed the home button.
    bool update(engine::ScriptedInput& input) override;

    [[nodiscard]] const ClinicErrand& errand() const { return errand_; }

  private:
    struct Scene {
        IdleCode* idle = nullptr;
        MainCode* main = nullptr;
        DataCode* data = nullptr;
        WomanMyselfCode* myself = nullptr;
    };
    [[nodiscard]] std::optional<Scene> look();

    bool shopAtOffice(engine::ScriptedInput& input, const Scene& s);
    bool goHome(engine::ScriptedInput& input, const Scene& s);
    void runErrand(engine::ScriptedInput& input, const Scene& s);
    void walkTowards(engine::ScriptedInput& input, const Scene& s, glm::vec3 goal);
    [[nodiscard]] glm::vec3 nextCorner(glm::vec3 here, glm::vec3 goal);
    [[nodiscard]] bool arrived(const Scene& s) const;
    [[nodiscard]] bool finished(const Scene& s) const;

    // ---- choosing the next errand --------------------------------------------------------
    [[nodiscard]] ClinicErrand choose(const Scene& s);
    [[nodiscard]] std::optional<ClinicErrand> feeToCollect(const Scene& s) const;
    [[nodiscard]] std::optional<ClinicErrand> customerToTreat(const Scene& s) const;
    [[nodiscard]] std::optional<ClinicErrand> bedToBuy(const Scene& s) const;
    [[nodiscard]] std::optional<ClinicErrand> floorToPayIn(const Scene& s) const;
    [[nodiscard]] int floorOnSale(const Scene& s) const;
    [[nodiscard]] int floorLeft(const Scene& s, int floor) const;
    [[nodiscard]] std::optional<ClinicErrand> bonusToTake(const Scene& s) const;
    [[nodiscard]] std::optional<ClinicErrand> officeVisit(const Scene& s) const;
    [[nodiscard]] int cheapestUpgradeRow(const Scene& s) const;
    void noteWaitingBeds(const Scene& s);

    float staySeconds_;
    IdleCode* idle_ = nullptr;
    float clock_ = 0.0f;
    ClinicStick stick_;
    ClinicErrand errand_;
    float errandClock_ = 0.0f;
    float officeCooldown_ = 0.0f;
    float tapCooldown_ = 0.0f;
    bool homePressed_ = false;
    std::map<int, float> waiting_;  // bed -> seconds its customer has waited with no doctor
    // Stuck recovery: progress towards the goal, and a sidestep while it lasts.
    float bestDistance_ = 0.0f;
    float stuckClock_ = 0.0f;
    float sidestepClock_ = 0.0f;
    float sidestepSign_ = 1.0f;
    std::vector<glm::vec3> route_;
    float routeClock_ = 0.0f;
};

}  // namespace game
