/*
 * Plays the clinic by itself through scripted input: it picks one errand at a time, walks the
 * player's doctor there with the stick, buys upgrades in the office window and finally presses a
 * button to go home. Each update takes a new look at the scene, then lets the open window, the way
 * home and a running camera focus come before the errand. An errand is kept until it is finished
 * or has lasted too long, and only then does choose ask for another. Three kinds of clocks shape
 * the pace: pauses between taps and office visits, waiting times per bed, and the stuck timer of
 * the walk.
 */
#include "game/clinic/autopilot/ClinicPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/plays/autopilot/PlanSupport.h"

namespace game {
namespace {

using Kind = ClinicErrand::Kind;

// A customer waiting this long has no doctor coming: the player treats her.
constexpr float kTreatAfterWait = 1.5f;
// Seconds between two taps on the upgrade window, as a person reads it.
constexpr float kTapPause = 0.4f;
// Seconds before the office is visited again after its window closed.
constexpr float kOfficePause = 20.0f;
// Give up an errand that has not been reached in this long.
constexpr float kErrandLimit = 40.0f;
// Time without coming at least 0.05 nearer to the goal before a sidestep begins.
constexpr float kStuckSeconds = 1.0f;
constexpr float kSidestepSeconds = 0.6f;

// A missing object yields the world origin, so callers check for the object first where that would
// matter.
glm::vec3 positionOf(const engine::GameObject* go) {
    return go ? go->transform().position() : glm::vec3(0.0f);
}

engine::GameObject* slot(const std::vector<engine::GameObject*>& objects, int index) {
    return index >= 0 && index < static_cast<int>(objects.size())
               ? objects[static_cast<std::size_t>(index)]
               : nullptr;
}

// Out-of-range reads give the fallback, zero by default, so lists shorter than SLOT_MAX can be
// scanned without separate size checks.
template <typename T>
T at(const std::vector<T>& values, int index, T fallback = T{}) {
    return index >= 0 && index < static_cast<int>(values.size())
               ? values[static_cast<std::size_t>(index)]
               : fallback;
}

bool shown(const engine::GameObject* parent, const char* child) {
    const engine::GameObject* go = parent ? parent->FindChild(child) : nullptr;
    return go && go->activeInHierarchy();
}

// Ignores height, as walking happens in the x-z plane.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Taps a button's centre when it is there to be pressed.
bool tap(engine::ScriptedInput& input, engine::GameObject* go) {
    // A false result means nothing was sent, which lets a caller go on to the next button in the
    // same frame.
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<engine::Button>();
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!button || !rect || !button->IsInteractable()) return false;
    input.tap(rect->screenCenter());
    return true;
}

// Beds are numbered straight through all floors; the quotient gives the floor and the remainder
// the place on it.
int bedPrice(const DataCode& data, int bed) {
    return data.getDataIdleInfo_FloorOPenBedMoney(bed / IdleCode::BEDS_PER_FLOOR,
                                                  bed % IdleCode::BEDS_PER_FLOOR);
}

// A sixtieth of the full price, rounded down but at least 1: 600 gives 10, 50 gives 1. A purchase
// errand ends once the purse holds less than this.
int payStep(int price) {
    return std::max(1, price / 60);
}

}  // namespace

// A stay of zero or less sets no time limit; goHome then waits for the balloon alone.
ClinicPlan::ClinicPlan(float staySeconds) : staySeconds_(staySeconds) {}

// Returns nothing until every part used later exists, so the rest of the plan follows these
// pointers unchecked. They are fetched anew on every call and are meant for that one update.
std::optional<ClinicPlan::Scene> ClinicPlan::look() {
    Scene s;
    s.idle = PlanSupport::firstComponent<IdleCode>();
    if (!s.idle || !s.idle->mainCode || !s.idle->dataCode || !s.idle->womanMyselfCode)
        return std::nullopt;
    s.main = s.idle->mainCode;
    s.data = s.idle->dataCode;
    s.myself = s.idle->womanMyselfCode;
    if (s.idle->bed_status.size() < IdleCode::SLOT_MAX) return std::nullopt;  // not set up yet
    return s;
}

// Returns true while there is more to do and false once the home button has been pressed, then and
// on later calls. The stay clock and the pauses run even on frames where the scene is not ready.
bool ClinicPlan::update(engine::ScriptedInput& input) {
    if (homePressed_) return false;
    const float dt = engine::Time::deltaTime;
    clock_ += dt;
    tapCooldown_ = std::max(0.0f, tapCooldown_ - dt);
    officeCooldown_ = std::max(0.0f, officeCooldown_ - dt);
    std::optional<Scene> s = look();
    if (!s || s->idle->timer > 0.0f || !input.idle()) return true;
    // Stands behind the checks above, so a bed's waiting time does not grow on frames that return
    // early.
    noteWaitingBeds(*s);
    if (shopAtOffice(input, *s)) return true;
    // goHome returns true only after a successful tap, which has set homePressed_, so this line
    // ends the plan on that very frame.
    if (goHome(input, *s)) return !homePressed_;
    if (!s->myself->active) {
        stick_.stand(input);  // the camera is showing something
        return true;
    }
    runErrand(input, *s);
    return true;
}

// ---- the upgrade window and the way home ---------------------------------------------------

bool ClinicPlan::shopAtOffice(engine::ScriptedInput& input, const Scene& s) {
    engine::GameObject* window = s.idle->objectUIUpgradeWindow;
    if (!window || !window->activeInHierarchy()) return false;
    stick_.stand(input);
    if (tapCooldown_ > 0.0f) return true;
    tapCooldown_ = kTapPause;
    const int row = cheapestUpgradeRow(s);
    // If the row's button cannot be pressed, control falls through to the close buttons instead of
    // trying the same row again.
    if (row >= 0 &&
        tap(input, window->FindChild("Window/Menu" + std::to_string(row) + "/ButtonUpgrade")))
        return true;
    for (engine::Button* b : window->GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name.find("Close") != std::string::npos &&
            tap(input, &b->gameObject())) {
            // The doctor may still be standing in the office zone; the pause keeps officeVisit
            // from choosing it again at once.
            officeCooldown_ = kOfficePause;
            errand_ = {};
            return true;
        }
    return true;
}

// Either the stay has run out or the balloon is showing. The first button under the holder that
// can be pressed is tapped; if none can, the result is false and the errands continue.
bool ClinicPlan::goHome(engine::ScriptedInput& input, const Scene& s) {
    const bool stayOver = staySeconds_ > 0.0f && clock_ >= staySeconds_;
    const bool balloon = s.idle->objectUIFukidasi && s.idle->objectUIFukidasi->activeInHierarchy();
    if (!stayOver && !balloon) return false;
    if (!s.myself->active) return false;  // a focus or window holds the screen
    stick_.stand(input);
    engine::GameObject* holder = s.idle->objectUIButtonIntroPos;
    if (!holder) return false;
    for (engine::Button* b : holder->GetComponentsInChildren<engine::Button>())
        if (tap(input, &b->gameObject())) {
            homePressed_ = true;
            return true;
        }
    return false;
}

// ---- errands -------------------------------------------------------------------------------

void ClinicPlan::runErrand(engine::ScriptedInput& input, const Scene& s) {
    // Counts the time spent at the goal as well as the walk there, so a long payment can also
    // reach the limit.
    errandClock_ += engine::Time::deltaTime;
    if (errand_.kind == Kind::None || finished(s) || errandClock_ > kErrandLimit) {
        ClinicErrand next = choose(s);
        // When the choice equals the current errand nothing is reset, so the walk keeps its
        // progress and sidestep state. Past the limit the choice is then made again each frame
        // until a different errand comes up.
        if (!(next == errand_)) {
            errand_ = next;
            errandClock_ = 0.0f;
            // The largest float makes the first step of a new walk count as progress.
            bestDistance_ = std::numeric_limits<float>::max();
            stuckClock_ = 0.0f;
        }
    }
    if (errand_.kind == Kind::None || arrived(s)) {
        stick_.stand(input);
        return;
    }
    walkTowards(input, s, errand_.where);
}

// Straight at the goal; when no progress is made for a while (a wall), a
// sidestep to one side and then the other.
void ClinicPlan::walkTowards(engine::ScriptedInput& input, const Scene& s, glm::vec3 goal) {
    const float dt = engine::Time::deltaTime;
    const glm::vec3 here = s.myself->transform().position();
    glm::vec3 direction = goal - here;
    direction.y = 0.0f;
    const float distance = glm::length(direction);
    // Progress has to beat the best distance so far by 0.05, so trembling against a wall does not
    // count: from a best of 3.00, reaching 2.97 still lets the stuck clock run.
    if (distance < bestDistance_ - 0.05f) {
        bestDistance_ = distance;
        stuckClock_ = 0.0f;
    } else if ((stuckClock_ += dt) > kStuckSeconds && sidestepClock_ <= 0.0f) {
        sidestepClock_ = kSidestepSeconds;
        sidestepSign_ = -sidestepSign_;
        stuckClock_ = 0.0f;
        // Progress is measured afresh from here, since a detour may lead farther away than the old
        // best.
        bestDistance_ = distance;
    }
    if (sidestepClock_ > 0.0f) {
        sidestepClock_ -= dt;
        // A quarter turn in the plane: heading (1, 0, 0) becomes (0, 0, 1) or (0, 0, -1),
        // depending on the sign that flips with each sidestep.
        direction = glm::vec3(-direction.z, 0.0f, direction.x) * sidestepSign_;
    }
    stick_.walk(input, direction);
}

// Judged by the contact flags in IdleCode rather than by distance, so the doctor stops where the
// zone reacts. The office never counts as reached: the walk goes on until the window opens and
// shopAtOffice takes over.
bool ClinicPlan::arrived(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    switch (errand_.kind) {
        case Kind::CollectFee:
        case Kind::BuyBed:
            return idle.hit_bed && idle.hit_bed_index == errand_.index;
        case Kind::Treat:
            return s.myself->ope || (idle.hit_head && idle.hit_head_index == errand_.index);
        case Kind::BuyFloor:
            return idle.hit_floor_open && idle.hit_floor_index == errand_.index;
        case Kind::Bonus:
            return idle.hit_bonus && idle.hit_bonus_index == errand_.index;
        case Kind::Office:
        case Kind::None:
            return false;
    }
    return false;
}

bool ClinicPlan::finished(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    const int i = errand_.index;
    switch (errand_.kind) {
        case Kind::CollectFee:
            return at(idle.bed_status, i) != IdleCode::BED_FEE_WAITING;
        case Kind::Treat:
            return at(idle.bed_timer, i) >= IdleCode::BED_TIMER_DONE ||
                   at(idle.bed_status, i) != IdleCode::BED_CUSTOMER_WAITING;
        case Kind::BuyBed:
            // Checks for one payment step, not the whole remainder, because the purse shrinks
            // while paying and would otherwise end the errand halfway.
            return at(idle.bed_open, i) == 1 || s.main->data_money < payStep(bedPrice(*s.data, i));
        case Kind::BuyFloor:
            // Buying at floor i opens floor i + 1, hence the shifted index; the price and the
            // money paid so far stay under i.
            return at(s.main->data_idle_floor_open_on, i + 1) == 1 ||
                   s.main->data_money < payStep(s.data->getDataIdleInfo_FloorOpenMoney(i));
        case Kind::Bonus:
            return at(s.main->data_idle_bonus_status, i) == 1;
        case Kind::Office:
            return officeCooldown_ > 0.0f;
        case Kind::None:
            return true;
    }
    return true;
}

// ---- choosing ------------------------------------------------------------------------------

ClinicErrand ClinicPlan::choose(const Scene& s) {
    for (auto pick :
         {&ClinicPlan::feeToCollect, &ClinicPlan::customerToTreat, &ClinicPlan::cheapestPurchase,
          &ClinicPlan::bonusToTake, &ClinicPlan::officeVisit})
        if (std::optional<ClinicErrand> e = (this->*pick)(s)) return *e;
    return {};
}

std::optional<ClinicErrand> ClinicPlan::feeToCollect(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    const glm::vec3 here = s.myself->transform().position();
    std::optional<ClinicErrand> best;
    for (int b = 0; b < IdleCode::SLOT_MAX; ++b) {
        if (at(idle.bed_open, b) != 1 || at(idle.bed_status, b) != IdleCode::BED_FEE_WAITING)
            continue;
        glm::vec3 where = positionOf(slot(idle.objectBed, b));
        // Nearest bed first; at equal distance the lower index stays.
        if (!best || flatDistance(here, where) < flatDistance(here, best->where))
            best = ClinicErrand{Kind::CollectFee, b, where};
    }
    return best;
}

// Erasing the entry when the status changes makes the next customer at that bed start from zero.
void ClinicPlan::noteWaitingBeds(const Scene& s) {
    const float dt = engine::Time::deltaTime;
    for (int b = 0; b < IdleCode::SLOT_MAX; ++b) {
        if (at(s.idle->bed_status, b) == IdleCode::BED_CUSTOMER_WAITING)
            waiting_[b] += dt;
        else
            waiting_.erase(b);
    }
}

std::optional<ClinicErrand> ClinicPlan::customerToTreat(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    // Takes the first bed in the container's order that has waited 1.5 s, not the one that has
    // waited longest.
    for (const auto& [b, seconds] : waiting_) {
        if (seconds < kTreatAfterWait || at(idle.bed_timer, b) >= IdleCode::BED_TIMER_DONE)
            continue;
        engine::GameObject* bed = slot(idle.objectBed, b);
        engine::GameObject* head = bed ? bed->FindChild("DoctorTarget") : nullptr;
        return ClinicErrand{Kind::Treat, b, positionOf(head ? head : bed)};
    }
    return std::nullopt;
}

std::optional<ClinicErrand> ClinicPlan::cheapestPurchase(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    const MainCode& main = *s.main;
    std::optional<ClinicErrand> best;
    int bestLeft = std::numeric_limits<int>::max();
    auto consider = [&](Kind kind, int index, int left, glm::vec3 where) {
        // The purse must cover all that is left, and the smallest remainder wins. With 500 in
        // hand, a bed at 600 with 200 paid leaves 400, but a floor at 2000 with 1700 paid leaves
        // 300 and is chosen. On a tie the earlier candidate stays, so beds go before floors.
        if (left > main.data_money || left >= bestLeft) return;
        bestLeft = left;
        best = ClinicErrand{kind, index, where};
    };
    for (int b = 0; b < IdleCode::SLOT_MAX; ++b) {
        engine::GameObject* bed = slot(idle.objectBed, b);
        if (!bed || at(idle.bed_on, b) != 1 || at(idle.bed_open, b) == 1 || !shown(bed, "Money"))
            continue;
        consider(Kind::BuyBed, b, bedPrice(*s.data, b) - at(idle.bed_money, b), positionOf(bed));
    }
    for (int f = 0; f < IdleCode::FLOOR_TOP; ++f) {
        engine::GameObject* floor = slot(idle.objectFloor, f);
        if (!floor || at(main.data_idle_floor_open_on, f + 1) == 1 || !shown(floor, "Point"))
            continue;
        const int left =
            s.data->getDataIdleInfo_FloorOpenMoney(f) - at(main.data_idle_floor_open_money, f);
        consider(Kind::BuyFloor, f, left, positionOf(floor->FindChild("Point")));
    }
    return best;
}

// Lowest index first, without regard to distance. Status 1 both excludes a spot here and ends the
// errand in finished.
std::optional<ClinicErrand> ClinicPlan::bonusToTake(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    for (int i = 0; i < IdleCode::SLOT_MAX; ++i) {
        engine::GameObject* spot = slot(idle.objectBonus, i);
        if (!spot || !spot->activeInHierarchy() || !shown(spot, "moneys") ||
            at(s.main->data_idle_bonus_status, i) == 1)
            continue;
        return ClinicErrand{Kind::Bonus, i, positionOf(spot)};
    }
    return std::nullopt;
}

// Asks for an affordable upgrade beforehand, so the doctor does not walk to the office for
// nothing.
std::optional<ClinicErrand> ClinicPlan::officeVisit(const Scene& s) const {
    if (s.main->data_idle_office_open != 1 || officeCooldown_ > 0.0f || !s.idle->objectOfficeZone ||
        cheapestUpgradeRow(s) < 0)
        return std::nullopt;
    return ClinicErrand{Kind::Office, 0, positionOf(s.idle->objectOfficeZone)};
}

// The row whose next level the purse covers at the lowest price; -1 if none.
int ClinicPlan::cheapestUpgradeRow(const Scene& s) const {
    const MainCode& m = *s.main;
    // The order must match the upgrade rows, as the position serves as row number for the prices
    // and for the window's Menu buttons.
    const int levels[] = {m.data_idle_doctor_max, m.data_idle_myself_speed,
                          m.data_idle_doctor_speed, m.data_idle_ope_speed, m.data_idle_reward};
    int best = -1;
    int bestPrice = std::numeric_limits<int>::max();
    for (int row = 0; row < 5; ++row) {
        const int next = levels[row] + 1;
        // Level 7 is the highest considered, and a parameter of -1 rules a level out, as a
        // negative price does below.
        if (next > 7 || static_cast<int>(s.data->getDataIdleUpgrade_Param(row, next)) == -1)
            continue;
        const int price = s.data->getDataIdleUpgrade_Money(row, next);
        // With 300 in hand and prices of 200, 350 and 150, rows 0 and 2 qualify and row 2 wins;
        // equal prices keep the lower row.
        if (price < 0 || price > m.data_money || price >= bestPrice) continue;
        best = row;
        bestPrice = price;
    }
    return best;
}

}  // namespace game
