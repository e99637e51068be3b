/*
 * Plays one visit to the clinic scene. Each update() advances the clocks and, once the pointer
 * script is idle, lets the first matter that applies take the frame: an advert, the open upgrade
 * window, the way home, an inactive player figure, and last the current errand. choose() picks
 * errands in a fixed order, walkTowards() steers to the spot, and arrived() and finished() read
 * the game's own state to decide when to stand and when to move on. The errand and its progress
 * clocks persist between frames, and officeCooldown_ keeps a closed upgrade window from being
 * sought again at once.
 */
#include "game/autopilot/clinic/ClinicPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/clinic/IdleCode.h"
#include "game/clinic/WomanMyselfCode.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"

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
// Seconds without getting nearer to the goal before a sidestep starts, and how long that sidestep
// lasts.
constexpr float kStuckSeconds = 1.0f;
constexpr float kSidestepSeconds = 0.6f;
// A floor is paid in by shares of its price; an upgrade bought meanwhile costs at most one share.
constexpr int kFloorShares = 4;
// Seconds between two requests for a route while the goal stays put.
constexpr float kRoutePeriod = 0.5f;
// How far the end of the route may lie from the goal before the route is asked for again or
// extended to the goal.
constexpr float kRouteSlack = 1.0f;
// A corner nearer than this counts as passed, and the figure heads for the one after it.
constexpr float kCornerReached = 0.35f;

// A missing object yields the origin, so callers check for the object first where that would
// matter.
glm::vec3 positionOf(const engine::GameObject* go) {
    return go ? go->transform().position() : glm::vec3(0.0f);
}

engine::GameObject* slot(const std::vector<engine::ObjectHandle>& objects, int index) {
    return index >= 0 && index < static_cast<int>(objects.size())
               ? objects[static_cast<std::size_t>(index)]
               : nullptr;
}

// Out-of-range reads give the fallback, which is 0 for the integer lists here. A list that is
// shorter than expected therefore reads as "not open" or "nothing paid" instead of being overrun.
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

// Height is left out, so a target above or below the figure's feet does not count as farther away.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A button there to be pressed on screen (a clinic-only game moves the home
// button off screen).
bool onScreen(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<engine::Button>();
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!button || !rect || !button->IsInteractable()) return false;
    const glm::vec2 at = rect->screenCenter();
    return at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(engine::Screen::width) &&
           at.y <= static_cast<float>(engine::Screen::height);
}

// Returns false without queuing a gesture when the button cannot be pressed, which lets the caller
// try another one.
bool tap(engine::ScriptedInput& input, engine::GameObject* go) {
    if (!onScreen(go)) return false;
    input.tap(go->GetComponent<engine::RectTransform>()->screenCenter());
    return true;
}

// Splits the running bed number into floor and place on the floor: with four beds to a floor, bed
// 6 would be floor 1, place 2.
int bedPrice(const DataCode& data, int bed) {
    return data.getDataIdleInfo_FloorOPenBedMoney(bed / IdleCode::BEDS_PER_FLOOR,
                                                  bed % IdleCode::BEDS_PER_FLOOR);
}

// The least money worth standing at a sale for: a sixtieth of the price, but at least 1. A price
// of 600 gives 10, and a price of 30 gives 1 where the integer division alone would give 0.
int payStep(int price) {
    return std::max(1, price / 60);
}

}  // namespace

ClinicPlan::ClinicPlan(float staySeconds) : staySeconds_(staySeconds) {}

// The plan lives only while "idle" is the scene, so the controller it found
// once stands for the rest of the plan's life.
std::optional<ClinicPlan::Scene> ClinicPlan::look() {
    // Searched for until found, then kept, which spares a search of the scene on each frame.
    if (!idle_) idle_ = PlanSupport::firstComponent<IdleCode>();
    Scene s;
    s.idle = idle_;
    if (!s.idle || !s.idle->mainCode || !s.idle->dataCode || !s.idle->womanMyselfCode)
        return std::nullopt;
    s.main = s.idle->mainCode;
    s.data = s.idle->dataCode;
    s.myself = s.idle->womanMyselfCode;
    if (s.idle->bed_status.size() < IdleCode::SLOT_MAX) return std::nullopt;  // not set up yet
    return s;
}

bool ClinicPlan::update(engine::ScriptedInput& input) {
    // Once home is pressed the plan queues nothing more, even if it is updated again.
    if (homePressed_) return false;
    const float dt = engine::Time::deltaTime;
    // These three clocks run on every frame up to the home press, also during a gesture or an
    // advert. The errand, waiting and route clocks further down advance only on frames that reach
    // them.
    clock_ += dt;
    tapCooldown_ = std::max(0.0f, tapCooldown_ - dt);
    officeCooldown_ = std::max(0.0f, officeCooldown_ - dt);
    if (!input.idle()) return true;
    if (engine::Input::modal()) {
        stick_.stand(input);  // an advert covers the clinic: the finger comes up
        return true;
    }
    std::optional<Scene> s = look();
    if (!s || s->idle->timer > 0.0f) return true;
    // Noted before the window and the way home are handled, so customers' waiting time also grows
    // while the upgrade window is open.
    noteWaitingBeds(*s);
    if (shopAtOffice(input, *s)) return true;
    // goHome() returns true only after setting homePressed_, so the plan ends on the same frame.
    // The tap it queued is still played, because the script belongs to the autopilot and not to
    // the plan.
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
    // Set before a button is looked for, so a pass that finds nothing to tap also waits out the
    // pause.
    tapCooldown_ = kTapPause;
    const int row = cheapestUpgradeRow(s);
    if (row >= 0 &&
        tap(input, window->FindChild("Window/Menu" + std::to_string(row) + "/ButtonUpgrade")))
        return true;
    for (engine::Button* b : window->GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name.find("Close") != std::string::npos &&
            tap(input, &b->gameObject())) {
            // The cooldown stops officeVisit() from offering the office again at once, and the
            // cleared errand makes runErrand() choose afresh.
            officeCooldown_ = kOfficePause;
            errand_ = {};
            return true;
        }
    return true;
}

bool ClinicPlan::goHome(engine::ScriptedInput& input, const Scene& s) {
    // A stay of 0 or less never runs out, but an active objectUIFukidasi starts the way home
    // whatever the stay.
    const bool stayOver = staySeconds_ > 0.0f && clock_ >= staySeconds_;
    const bool balloon = s.idle->objectUIFukidasi && s.idle->objectUIFukidasi->activeInHierarchy();
    if ((!stayOver && !balloon) || !s.myself->active) return false;
    engine::GameObject* holder = s.idle->objectUIButtonIntroPos;
    if (!holder) return false;
    for (engine::Button* b : holder->GetComponentsInChildren<engine::Button>()) {
        if (!onScreen(&b->gameObject())) continue;
        // The stick is let go before the tap is queued, so that the finger is free for the button.
        stick_.stand(input);
        tap(input, &b->gameObject());
        homePressed_ = true;
        return true;
    }
    return false;
}

// ---- errands -------------------------------------------------------------------------------

void ClinicPlan::runErrand(engine::ScriptedInput& input, const Scene& s) {
    errandClock_ += engine::Time::deltaTime;
    // The limit covers standing at the spot as well as walking there, so an errand that never
    // finishes is reconsidered after 40 seconds.
    if (errand_.kind == Kind::None || finished(s) || errandClock_ > kErrandLimit) {
        ClinicErrand next = choose(s);
        errandClock_ = 0.0f;
        // Errands are equal when kind and index match, whatever the position. Choosing the same
        // one again restarts only its time limit; its stored position and the progress record
        // stay.
        if (!(next == errand_)) {
            errand_ = next;
            // The largest float makes the first distance measured count as progress.
            bestDistance_ = std::numeric_limits<float>::max();
            stuckClock_ = 0.0f;
        }
    }
    // After arrival the figure stands on the spot while the game does its work, such as drawing
    // the payment, until finished() turns true.
    if (errand_.kind == Kind::None || arrived(s)) {
        stick_.stand(input);
        return;
    }
    walkTowards(input, s, errand_.where);
}

// Along the way the navigation mesh gives (a person sees the map), else
// straight at the goal; when no progress is made for a while, a sidestep to
// one side and then the other.
void ClinicPlan::walkTowards(engine::ScriptedInput& input, const Scene& s, glm::vec3 goal) {
    const float dt = engine::Time::deltaTime;
    const glm::vec3 here = s.myself->transform().position();
    glm::vec3 direction = nextCorner(here, goal) - here;
    direction.y = 0.0f;
    const float distance = flatDistance(here, goal);
    // Progress is the straight distance to the goal, not the length of the route left, and it must
    // improve by more than 0.05 so that jitter does not reset the stuck clock.
    if (distance < bestDistance_ - 0.05f) {
        bestDistance_ = distance;
        stuckClock_ = 0.0f;
    } else if ((stuckClock_ += dt) > kStuckSeconds && sidestepClock_ <= 0.0f) {
        sidestepClock_ = kSidestepSeconds;
        // The sign flips before use, so successive sidesteps go to opposite sides.
        sidestepSign_ = -sidestepSign_;
        stuckClock_ = 0.0f;
        // The current distance becomes the new mark, since the sidestep may lead away from the
        // goal; clearing the route clock has a route asked for from the new position.
        bestDistance_ = distance;
        routeClock_ = 0.0f;
    }
    if (sidestepClock_ > 0.0f) {
        sidestepClock_ -= dt;
        // A quarter turn on the ground: heading (1, 0, 0) becomes (0, 0, 1), or (0, 0, -1) with
        // the sign negative.
        direction = glm::vec3(-direction.z, 0.0f, direction.x) * sidestepSign_;
    }
    stick_.walk(input, direction);
}

// The first corner of the way that is not under the figure's feet; the way
// is asked for again now and then, as the figure drifts from it.
glm::vec3 ClinicPlan::nextCorner(glm::vec3 here, glm::vec3 goal) {
    routeClock_ -= engine::Time::deltaTime;
    // A new route is needed when the period is over, when there is none yet, or when the errand
    // has changed and the old route ends more than 1 away from the new goal.
    if (routeClock_ <= 0.0f || route_.empty() || flatDistance(route_.back(), goal) > kRouteSlack) {
        routeClock_ = kRoutePeriod;
        engine::NavMeshWorld* nav = engine::NavMeshWorld::existing();
        if (!nav || !nav->findPath(here, goal, {1.0f, 2.0f, 1.0f}, route_)) route_ = {goal};
        // A path that stops short of the goal gets the goal as its last corner, so the figure
        // covers the remaining stretch in a straight line.
        if (flatDistance(route_.back(), goal) > kRouteSlack) route_.push_back(goal);
    }
    // The last point is kept even when it is reached, because front() needs a route that is not
    // empty.
    while (route_.size() > 1 && flatDistance(route_.front(), here) < kCornerReached)
        route_.erase(route_.begin());
    return route_.front();
}

// Relies on the game's own contact flags and not on distance, so the figure stops where the game
// registers it. The office has no such flag: the figure keeps walking until the upgrade window
// opens and shopAtOffice() takes over.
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
            // Running out of money ends a purchase too. For a bed priced 600 the errand is dropped
            // below 10, which frees the figure to earn more.
            return at(idle.bed_open, i) == 1 || s.main->data_money < payStep(bedPrice(*s.data, i));
        case Kind::BuyFloor:
            // Buying at floor f opens entry f + 1 of the list, the same offset that floorOnSale()
            // uses.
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
    // The first method with something to offer wins, so the order is the priority: fees bring in
    // money before beds, the office and floors spend it, and customers and bonuses come after.
    for (auto pick :
         {&ClinicPlan::feeToCollect, &ClinicPlan::bedToBuy, &ClinicPlan::officeVisit,
          &ClinicPlan::floorToPayIn, &ClinicPlan::customerToTreat, &ClinicPlan::bonusToTake})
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
        // The nearest bed wins; at equal distance the strict comparison keeps the lower number.
        if (!best || flatDistance(here, where) < flatDistance(here, best->where))
            best = ClinicErrand{Kind::CollectFee, b, where};
    }
    return best;
}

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
    // The map is sorted by bed number, so the lowest bed past the waiting limit is served, not the
    // one that has waited longest.
    for (const auto& [b, seconds] : waiting_) {
        if (seconds < kTreatAfterWait || at(idle.bed_timer, b) >= IdleCode::BED_TIMER_DONE)
            continue;
        engine::GameObject* bed = slot(idle.objectBed, b);
        engine::GameObject* head = bed ? bed->FindChild("DoctorTarget") : nullptr;
        return ClinicErrand{Kind::Treat, b, positionOf(head ? head : bed)};
    }
    return std::nullopt;
}

// The cheapest bed on sale that the purse covers in full.
std::optional<ClinicErrand> ClinicPlan::bedToBuy(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    std::optional<ClinicErrand> best;
    int bestLeft = std::numeric_limits<int>::max();
    for (int b = 0; b < IdleCode::SLOT_MAX; ++b) {
        engine::GameObject* bed = slot(idle.objectBed, b);
        if (!bed || at(idle.bed_on, b) != 1 || at(idle.bed_open, b) == 1 || !shown(bed, "Money"))
            continue;
        // Money already paid in counts: with a price of 500 and 200 paid, a purse of 300 is
        // enough. Among equal remainders the lower bed number stays.
        const int left = bedPrice(*s.data, b) - at(idle.bed_money, b);
        if (left > s.main->data_money || left >= bestLeft) continue;
        bestLeft = left;
        best = ClinicErrand{Kind::BuyBed, b, positionOf(bed)};
    }
    return best;
}

// The floor on sale, paid in a part at a time once the purse holds a good share of it.
std::optional<ClinicErrand> ClinicPlan::floorToPayIn(const Scene& s) const {
    const int f = floorOnSale(s);
    if (f < 0) return std::nullopt;
    const int left = floorLeft(s, f);
    // With 1000 left to pay, the walk starts at 250 in the purse. With 3 left, the quarter rounds
    // down to 0 and is raised to 1, so an empty purse does not set out.
    if (s.main->data_money < std::min(left, std::max(1, left / kFloorShares))) return std::nullopt;
    // The floor and its "Point" need no null check here, because floorOnSale() returns only a
    // floor that has both.
    return ClinicErrand{Kind::BuyFloor, f,
                        positionOf(slot(s.idle->objectFloor, f)->FindChild("Point"))};
}

int ClinicPlan::floorOnSale(const Scene& s) const {
    for (int f = 0; f < IdleCode::FLOOR_TOP; ++f) {
        engine::GameObject* floor = slot(s.idle->objectFloor, f);
        if (floor && at(s.main->data_idle_floor_open_on, f + 1) != 1 && shown(floor, "Point"))
            return f;
    }
    return -1;
}

int ClinicPlan::floorLeft(const Scene& s, int f) const {
    return s.data->getDataIdleInfo_FloorOpenMoney(f) - at(s.main->data_idle_floor_open_money, f);
}

std::optional<ClinicErrand> ClinicPlan::bonusToTake(const Scene& s) const {
    const IdleCode& idle = *s.idle;
    for (int i = 0; i < IdleCode::SLOT_MAX; ++i) {
        engine::GameObject* spot = slot(idle.objectBonus, i);
        // Status 1 marks a bonus as taken, the same test that finished() uses to end the errand.
        if (!spot || !spot->activeInHierarchy() || !shown(spot, "moneys") ||
            at(s.main->data_idle_bonus_status, i) == 1)
            continue;
        return ClinicErrand{Kind::Bonus, i, positionOf(spot)};
    }
    return std::nullopt;
}

std::optional<ClinicErrand> ClinicPlan::officeVisit(const Scene& s) const {
    // Without an affordable row the visit is not offered, since shopAtOffice() would only close
    // the window again.
    if (s.main->data_idle_office_open != 1 || officeCooldown_ > 0.0f || !s.idle->objectOfficeZone ||
        cheapestUpgradeRow(s) < 0)
        return std::nullopt;
    return ClinicErrand{Kind::Office, 0, positionOf(s.idle->objectOfficeZone)};
}

// The row whose next level the purse covers at the lowest price; -1 if none.
int ClinicPlan::cheapestUpgradeRow(const Scene& s) const {
    const MainCode& m = *s.main;
    const int f = floorOnSale(s);
    // While a floor is on sale, an upgrade may cost at most a quarter of what that floor still
    // needs. With 1000 left and 600 in the purse the budget is 250, so upgrades do not eat up the
    // floor's money.
    const int budget =
        f < 0 ? m.data_money : std::min(m.data_money, floorLeft(s, f) / kFloorShares);
    // The order must match the row numbers of the upgrade data and of the window's "Menu" entries,
    // because shopAtOffice() uses the returned index to find the button.
    const int levels[] = {m.data_idle_doctor_max, m.data_idle_myself_speed,
                          m.data_idle_doctor_speed, m.data_idle_ope_speed, m.data_idle_reward};
    int best = -1;
    int bestPrice = std::numeric_limits<int>::max();
    for (int row = 0; row < 5; ++row) {
        const int next = levels[row] + 1;
        // Level 7 is the highest considered, and a parameter of -1 rules out the row's next level.
        if (next > 7 || static_cast<int>(s.data->getDataIdleUpgrade_Param(row, next)) == -1)
            continue;
        const int price = s.data->getDataIdleUpgrade_Money(row, next);
        if (price < 0 || price > budget || price >= bestPrice) continue;
        best = row;
        bestPrice = price;
    }
    return best;
}

}  // namespace game
