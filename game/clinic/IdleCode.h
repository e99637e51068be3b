/*
 * Declares the clinic controller and the state it shares with the people in it. Beds are described
 * by parallel lists, where one bed number picks the same bed in each, while people sit in a
 * separate list of slots. A figure sent to a bed works on its own from there: it looks the bed up
 * in objectBed, and a treating doctor raises bed_timer and marks bed_finish directly, without
 * calling a method here. Zone objects such as OfficeTriggerCode report in through the hit methods.
 */
#pragma once
// The scene "idle": the clinic controller. Builds the clinic from the saved
// clinic fields on its first frame, runs the dispatcher ten times a second
// (customers, hired doctors, bed states), reacts to the zones the player's
// doctor stands in, sells beds, floors and upgrades, drives the door, the
// home-reminder balloon and the clinic's own interstitial pacing, and leads
// back home through "photo".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/scene/Handle.h"
#include "game/dayloop/DayLoopScreen.h"

namespace engine {
class GameObject;
class NavMeshSurface;
}  // namespace engine

namespace game {

// Forward declarations are enough here, since this header names both classes only through pointers
// and references. A source file that uses their members has to include the full headers.
class WomanMyselfCode;
class WomanIdleAgentCode;

// Each figure looks this component up in its Awake under the object name "IdleCode". With another
// name a doctor would still play its motions, but no treatment progress would reach the bed.
class IdleCode : public DayLoopScreen {
  public:
    // Leaves room beyond the beds in use: seven floors of four make 28, and the last bed is 6 * 4
    // + 3 = 27.
    static constexpr int SLOT_MAX = 64;  // floors, beds, bonus spots and people
    static constexpr int FLOOR_TOP = 6;  // floors 0..6 are used
    // Part of the bed numbering: bed 13 is floor 3, position 1. A different value would renumber
    // the beds on all floors above floor 0.
    static constexpr int BEDS_PER_FLOOR = 4;
    static constexpr float DOOR_OPEN_SPEED = 2.0f;
    static constexpr float NETWORK_CHECK_PERIOD = 30.0f;
    static constexpr float ACTION_PERIOD = 0.1f;

    // Bed treatment states.
    static constexpr int BED_FREE = 0;
    static constexpr int BED_CUSTOMER_WALKING = 1;
    static constexpr int BED_CUSTOMER_WAITING = 2;
    static constexpr int BED_DOCTOR_WALKING = 3;
    // Out of numeric order although treatment comes between walking and done. A range test on
    // bed_status would place it after BED_FEE_WAITING, so compare it by equality.
    static constexpr int BED_DOCTOR_TREATING = 999;
    static constexpr int BED_DOCTOR_DONE = 4;
    static constexpr int BED_DOCTOR_LEAVING = 5;
    static constexpr int BED_CUSTOMER_UP = 6;
    static constexpr int BED_FEE_WAITING = 7;
    // A measure of progress, not seconds. A doctor adds deltaTime times its treating speed, so at
    // speed 6 a treatment takes ten seconds. The gauge divides by the same value: progress 15
    // shows a quarter.
    static constexpr float BED_TIMER_DONE = 60.0f;
    // Far enough below the int limit of 2147483647 that a balance at this maximum can take a gain
    // of up to 2047483648 before the sum overflows.
    static constexpr int MONEY_MAX = 99999999;
    static constexpr int UPGRADE_ROWS = 5;
    static constexpr int COIN_MAX = 15;
    static constexpr int FINISH_FRAMES = 60;
    static constexpr float DOOR_RADIUS_PERSON = 0.1f;
    static constexpr float DOOR_RADIUS_CENTER = 1.5f;

    IdleCode();

    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- zones --------------------------------------------------------------------------
    void hitBed(bool flag, int index);
    void hitHead(bool flag, int index);
    void hitFloorOpen(bool flag, int index);
    void hitBonus(bool flag, int index, int type, int param);
    // Takes no flag, unlike the other hit methods: OfficeTriggerCode reports stepping in and has
    // no call for stepping out.
    void hitOffice();

    // ---- buttons ------------------------------------------------------------------------
    void pushedSoundButton(bool flag);
    void pushedVibButton(bool flag);
    void setStatus();
    void pushedIntroButton();
    void startIntro();
    void pushedCloseButton();
    void pushedUpgradeButton(int index);
    void pushedUpgradeRewardButton(int index);

    // ---- economy and upgrades -------------------------------------------------------------
    void showUpgradeWindow(bool flag);
    void updateUpgradeWindow();
    void finishUpgrade(int index, int reward);
    void showRewardUpgrade();
    void addMoney(int num);
    void deleteMoney(int num);
    void delayAddMoney(float delay, int num);

    // ---- dispatcher and beds --------------------------------------------------------------
    void doAction();
    void setBed(int index, int open, int money);
    // The two numbers count different things: index is a person's slot in objectWoman, bed_index a
    // bed. Swapping them compiles without complaint, as both are plain ints.
    void setCustomer(int index, int bed_index);
    void setDoctor(int index, int bed_index);
    [[nodiscard]] int checkBedFree() const;
    [[nodiscard]] int checkBedCustomerOn() const;
    [[nodiscard]] int checkBedOpenMax() const;
    [[nodiscard]] int checkMaxDoctor() const;
    void openFloor(int index);
    void openOffice();
    void delaySetActive(float delay, engine::ObjectHandle go, bool flag);

    // ---- editor-set references ---------------------------------------------------------------
    std::vector<engine::ObjectHandle> objectFloor;  // [64] "prefabFloors0".."prefabFloors6"
    std::vector<engine::ObjectHandle> objectBed;    // [64] bed = floor * 4 + position
    std::vector<engine::ObjectHandle> objectBonus;  // [64]
    engine::ObjectHandle objectOffice;
    engine::ObjectHandle objectOfficeZone;
    engine::ObjectHandle objectWallDoor;
    engine::ObjectHandle objectWallDoorCenter;
    engine::ObjectHandle objectAirMoneyTarget;
    // Templates: each builds a fresh object tree (a clinic person, a flying coin).
    std::function<engine::GameObject*()> prefabWoman;
    // Calling an empty std::function throws std::bad_function_call, so both templates have to be
    // set before the first person or coin is built.
    std::function<engine::GameObject*()> prefabAirMoney;
    WomanMyselfCode* womanMyselfCode = nullptr;
    // The building's walkable surface, baked again whenever a floor opens.
    engine::NavMeshSurface* navMeshSurface = nullptr;
    engine::ObjectHandle objectUIButtonSoundOn;
    engine::ObjectHandle objectUIButtonSoundOff;
    engine::ObjectHandle objectUIButtonVibOn;
    engine::ObjectHandle objectUIButtonVibOff;
    engine::ObjectHandle objectUICover;
    engine::ObjectHandle objectUIUpgradeWindow;
    engine::ObjectHandle objectUIFukidasi;
    engine::ObjectHandle objectUIMark;
    engine::ObjectHandle objectUIButtonIntroPos;

    // ---- state ------------------------------------------------------------------------------
    float idle_network_timer = NETWORK_CHECK_PERIOD;
    int state = 0;
    float timer = 1.0f;
    bool action_flag = true;
    float action_timer = 1.0f;
    bool door = false;
    float door_param = 0.0f;
    bool open_office_look = false;
    bool add_customer_active = false;
    // There is one flag and one index for each kind of zone, so two beds cannot be remembered as
    // stood in at the same time. The same goes for the head, floor and bonus fields below.
    bool hit_bed = false;
    int hit_bed_index = 0;
    bool hit_head = false;
    int hit_head_index = 0;
    bool hit_floor_open = false;
    int hit_floor_index = 0;
    bool hit_bonus = false;
    int hit_bonus_index = 0;
    int hit_bonus_type = 0;
    int hit_bonus_param = 0;
    std::string reward_type;
    int reward_index = 0;
    int display_money = 0;
    std::vector<int> bed_on;                        // [64]
    // These lists have to keep the same length, as one bed number is used across them. Figures
    // check the sizes of bed_timer and bed_finish before they write.
    std::vector<int> bed_open;                      // [64]
    std::vector<int> bed_money;                     // [64]
    std::vector<int> bed_status;                    // [64]
    // Raised by the doctor's figure in updateTreat, which holds it at 60 once it gets there.
    std::vector<float> bed_timer;                   // [64] 0..60
    // The doctor's figure turns 0 into 2 when bed_timer is full and leaves other values alone. It
    // has to be 0 again before a later treatment of the same bed can be marked as finished.
    std::vector<int> bed_finish;                    // [64]
    std::vector<int> bed_stock;                     // [64]
    std::vector<engine::ObjectHandle> objectWoman;  // [64] the clinic people

    // The person in slot k, or nullptr.
    [[nodiscard]] WomanIdleAgentCode* person(int k) const;
    // Visible coins of a bed's pile on floor `floor`.
    [[nodiscard]] static int pileSize(int floor);
    // The floor number in a bed's parent name "prefabFloors<f>", 0 for any other name.
    [[nodiscard]] static int floorOfBed(const engine::GameObject* bed);

  private:
    // ---- frame loop steps ---------------------------------------------------------------------
    void tickBalloonClock(float dt);
    void tickNetworkWatch(float dt);
    [[nodiscard]] bool passAdvertGate();
    [[nodiscard]] bool passWindows();
    void updateMoneyCounter();
    void tickInterstitialClock(float dt);
    void tickDispatcher(float dt);
    void updateBalloon();
    void updateFinishDisplay();
    void updateBedZone();
    void updateHeadZone();
    void updateFloorZone();
    void updateBonusZone();
    void updateDoor(float dt);

    // ---- first frame --------------------------------------------------------------------------
    void setUpFloors();
    void setUpFloorZeroPoint();
    void setUpBeds();
    void setUpTutorial();
    void setUpOffice();
    void setUpBonuses();
    void setUpTexts();

    // ---- dispatcher -------------------------------------------------------------------------
    engine::GameObject* createPerson(int k);
    void bindPerson(int k, int bed_index, const char* target, const char* look,
                    const std::string& type);
    // Takes a reference, so the caller has to rule out the nullptr that person(k) gives for an
    // empty slot.
    void actOnCustomer(int k, WomanIdleAgentCode& woman);
    void actOnDoctor(int k, WomanIdleAgentCode& woman);

    // ---- economy ------------------------------------------------------------------------------
    void payBed(int b);
    void openBed(int b);
    void payFloor(int f);
    void openNextFloor(int f);
    void layFee(int b);
    void collectFee(int b);
    void flyCoins(int b);
    void pickUpBonus(int i);
    void updateUpgradeRow(int row);
    // Gives the level by pointer so that it can be changed in place. A pointer can be null, so
    // test it before use.
    [[nodiscard]] int* upgradeLevel(int row);
    [[nodiscard]] bool upgradeMaxed(int row);
    void handOffHead(int b);
    void rebakeNavigation();

    // ---- small helpers ----------------------------------------------------------------------
    [[nodiscard]] engine::GameObject* floorPart(int f, std::string_view path) const;
    // The path is only borrowed for the call, so it must not be kept beyond it.
    [[nodiscard]] engine::GameObject* bedPart(int b, std::string_view path) const;
    [[nodiscard]] bool floorOpen(int f) const;
    [[nodiscard]] bool bedPresent(int b) const;
    [[nodiscard]] bool treatedByPlayer(int b) const;
    [[nodiscard]] std::string lang(const std::vector<std::string>& texts) const;
    void playClip(engine::GameObject* go, const std::string& clip);
    void setGauge(int b, float fill) const;
    void vibrate();
    void playSE(int n);
    void focus(int type, engine::GameObject* point);

    engine::Coroutine lateIntroScene();
    // Parameters go in by value because a coroutine keeps its own copies across the wait. A
    // reference could outlive what it refers to.
    engine::Coroutine delayAddMoneyLater(float delay, int num);
    engine::Coroutine delaySetActiveLater(float delay, engine::ObjectHandle go, bool flag);
};

}  // namespace game
