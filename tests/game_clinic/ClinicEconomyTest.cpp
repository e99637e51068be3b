// Money in the clinic: paying in for beds and floors, the purse's cap, fees
// and their flying coins, bonus spots and the upgrade window.
#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "tests/game_clinic/ClinicFixture.h"

using ClinicTest = clinic_test::ClinicFixture;

namespace clinic_test {
namespace {

// Null and destroyed objects are passed over. The pointers are borrowed from the world, so use
// them before stepping on, as a coin that lands is removed.
std::vector<game::AirMoneyCode*> flyingCoins() {
    std::vector<game::AirMoneyCode*> coins;
    for (const auto& go : engine::World::current().objects())
        if (go && !go->isDestroyed())
            if (auto* c = go->GetComponent<game::AirMoneyCode>()) coins.push_back(c);
    return coins;
}

// Floor 0's four bed prices.
dayloop_test::PackageEdit bedPrices(const std::string& prices) {
    // All four prices share one cell as a comma-separated text, so a case that changes bed 1 has
    // to give the other three as well.
    return [prices](nlohmann::ordered_json& doc) {
        dayloop_test::setCell(doc, "dataPac_IdleInfoA", 3, "Param0", prices);
    };
}

// `paid` is compared only when the bed stays closed; for a case with `opened` set it has no
// effect.
struct PayCase {
    const char* name;
    const char* prices;  // floor 0's beds
    int purse;
    int frames;
    int paid;     // expected in bed 1 after `frames`
    bool opened;  // bed 1 bought
};

TEST_F(ClinicTest, PayingInForABed) {
    // A step pays a sixtieth of the price, but at least 1. For 30 that is 1, so ten frames pay 10;
    // for 6000 it is 100, so five frames pay 500. A purse of 99 cannot cover a step of 100 and is
    // left whole instead of being emptied.
    const PayCase cases[] = {
        {"price below 60 pays 1 a frame", "50,30,80,120", 1000, 10, 10, false},
        {"a price of 6000 pays 100 a frame", "50,6000,80,120", 100000, 5, 500, false},
        {"an unreadable price opens at the first step", "50,-1,80,120", 1000, 1, 0, true},
        {"a purse below the step pays nothing", "50,6000,80,120", 99, 20, 0, false},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case enters the clinic anew with its own purse and prices, so nothing paid in one
        // case counts in the next.
        enter([&](game::MainCode& m) { m.data_money = c.purse; }, bedPrices(c.prices));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForControl());
        const int before = main().data_money;
        idle().hitBed(true, 1);
        step(c.frames);
        idle().hitBed(false, -1);
        EXPECT_EQ(main().data_idle_bed_open_on[1] == 1, c.opened);
        if (!c.opened) {
            // The amount is held twice, in the scene's `bed_money` and in the save's array. Both
            // must match what left the purse, and the label shows the rest, 5500 in the second
            // case.
            EXPECT_EQ(idle().bed_money[1], c.paid);
            EXPECT_EQ(main().data_idle_bed_open_money[1], c.paid);
            EXPECT_EQ(before - main().data_money, c.paid);
            EXPECT_EQ(textOf(bedPart(1, "Money/base/TMP")), money(bedPrice(1) - c.paid));
        }
    }
}

TEST_F(ClinicTest, PaidInAmountSurvivesARestart) {
    enter([](game::MainCode& m) { m.data_money = 100000; }, bedPrices("50,6000,80,120"));
    ASSERT_TRUE(waitForControl());
    idle().hitBed(true, 1);
    // Seven frames at 6000 / 60 = 100 pay 700. The extra step after letting go must add nothing.
    step(7);
    idle().hitBed(false, -1);
    step(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_idle_bed_open_money[1]"), 700)
        << "every step is saved as it is paid";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_money"), 100000 - 700);
    // Opening the scene again makes it fill `bed_money` and the label from the kept amount instead
    // of starting at the full price.
    open("idle");
    EXPECT_EQ(idle().bed_money[1], 700);
    EXPECT_EQ(textOf(bedPart(1, "Money/base/TMP")), money(6000 - 700));
}

TEST_F(ClinicTest, PayingInForTheNextFloorOpensIt) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        m.data_money = 1000000;
    });
    ASSERT_FALSE(HasFatalFailure());
    const int price = data().getDataIdleInfo_FloorOpenMoney(0);
    EXPECT_TRUE(on(floorPart(0, "Point")));
    idle().hitFloorOpen(true, 0);
    step(30);
    // Floors use the same step as beds: a price of 3000 would pay 50 a frame and stand at 1500
    // after these 30 frames.
    EXPECT_EQ(main().data_idle_floor_open_money[0], 30 * std::max(1, price / 60));
    EXPECT_EQ(textOf(floorPart(0, "Money/base/FLOOR_TMP")),
              money(price - main().data_idle_floor_open_money[0]));
    // The division rounds down, so paying can take more than 60 steps in all: 659 pays 10 a step
    // and needs over 65. Sixty more steps after the first 30 leave room for that.
    ASSERT_TRUE(stepUntil([] { return main().data_idle_floor_open_on[1] == 1; }, 60));
    idle().hitFloorOpen(false, -1);
    // Paying at floor 0's point opens floor 1. The stopper of floor 0 goes, and the one of floor 1
    // now closes the way further up.
    EXPECT_TRUE(on(idle().objectFloor[1]));
    EXPECT_FALSE(on(floorPart(0, "Stoper")));
    EXPECT_TRUE(on(floorPart(1, "Stoper")));
    EXPECT_EQ(eventCount("floor_open"), 1);
    EXPECT_EQ(lastIntParam("floor_open", "floor_index"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_idle_floor_open_on[1]"), 1);
    // The way up is open: a customer walks to a bed on the new floor.
    idle().setBed(4, 1, 0);
    EXPECT_TRUE(stepUntil(
        [] { return idle().bed_status[4] == game::IdleCode::BED_CUSTOMER_WAITING; }, 60 * 90));
}

// The stopper closes the way up for the doctor until the next floor opens.
TEST_F(ClinicTest, StopperHoldsTheDoctorBack) {
    enter(floorZeroBought);
    ASSERT_FALSE(HasFatalFailure());
    auto* controller = find("Myself")->GetComponent<engine::CharacterController>();
    ASSERT_NE(controller, nullptr);
    // The doctor's own control is switched off so that the moves below are the ones that push him.
    doctor().active = false;
    find("Myself")->transform().setPosition({0.0f, 0.1f, 3.0f});
    const float stopper = floorPart(0, "Stoper")->transform().position().z;
    for (int frame = 0; frame < 120; ++frame) {
        // Without a stopper, 120 moves of 0.2 would carry him 24 units on, from z 3 to 27. The
        // small downward part keeps him on the ground.
        controller->Move({0.0f, -0.05f, 0.2f});
        step(1);
        // Checked on every frame, so slipping through for a moment fails too.
        ASSERT_LT(find("Myself")->transform().position().z, stopper) << frame;
    }
}

TEST_F(ClinicTest, PurseStopsAtTheCap) {
    enter([](game::MainCode& m) {
        firstBedBought(m);
        // Only 5 fit under the cap, so each of the three ways of earning below would overshoot it
        // if it did not clamp.
        m.data_money = game::IdleCode::MONEY_MAX - 5;
    });
    ASSERT_FALSE(HasFatalFailure());
    idle().addMoney(100);
    EXPECT_EQ(main().data_money, game::IdleCode::MONEY_MAX);
    // The delayed payment adds to the purse later, so its clamp has to work at that moment and not
    // when the call is made.
    idle().delayAddMoney(0.5f, 1000);
    seconds(0.6f);
    EXPECT_EQ(main().data_money, game::IdleCode::MONEY_MAX);
    // A bonus pick-up too.
    idle().hitBonus(true, 0, 0, 5000);
    step(1);
    EXPECT_EQ(main().data_money, game::IdleCode::MONEY_MAX);
    // The bonus counts as taken even though the full purse gained nothing from it.
    EXPECT_EQ(main().data_idle_bonus_status[0], 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_money"), game::IdleCode::MONEY_MAX);
}

TEST_F(ClinicTest, BonusPaysOnceForTheLifeOfTheSave) {
    enter([](game::MainCode& m) {
        firstBedBought(m);
        m.data_money = 0;
    });
    ASSERT_FALSE(HasFatalFailure());
    const int bonus = data().getDataIdleInfo_FloorBonusMoney(0);
    idle().hitBonus(true, 0, 0, bonus);
    // The contact lasts five steps, yet the purse must hold the bonus once: the status set by the
    // first step blocks the others.
    step(5);
    idle().hitBonus(false, -1, -1, -1);
    EXPECT_EQ(main().data_money, bonus);
    EXPECT_FALSE(self(idle().objectBonus[0]->FindChild("moneys")));
    EXPECT_EQ(textOf(idle().objectBonus[0]->FindChild("MoneyUp/anim/base/TMP")),
              "+" + std::to_string(bonus));
    // After the scene is opened again the same contact pays nothing, because the taken status
    // outlives the scene.
    open("idle");
    idle().hitBonus(true, 0, 0, bonus);
    step(5);
    EXPECT_EQ(main().data_money, bonus);
}

// A full pile on the top floor: 15 coins rise 0.1 s apart, highest first,
// and the purse grows once, 0.5 s after the contact.
TEST_F(ClinicTest, CollectingAFeeFliesFifteenCoinsAndPaysOnce) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        // Floors 0 to 6 are opened and then bed 24, the first bed of floor 6 at four beds a floor.
        for (int f = 0; f <= 6; ++f) m.data_idle_floor_open_on[f] = 1;
        m.data_idle_bed_open_on[24] = 1;
        m.data_money = 1000;
    });
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kBed = 24;
    game::IdleCode& code = idle();
    code.action_flag = false;  // no customer takes the bed meanwhile
    // The test sets the fee state by hand instead of running a treatment, so it must also show the
    // pile: the coins start from the places of these pieces.
    for (int q = 0; q < game::IdleCode::COIN_MAX; ++q)
        bedPart(kBed, "Stock/money" + std::to_string(q))->SetActive(true);
    bedPart(kBed, "Stock")->SetActive(true);
    code.bed_status[kBed] = game::IdleCode::BED_FEE_WAITING;
    code.bed_stock[kBed] = 777;
    code.hitBed(true, kBed);
    step(1);
    code.hitBed(false, -1);
    EXPECT_EQ(code.bed_status[kBed], game::IdleCode::BED_FREE);
    EXPECT_FALSE(on(bedPart(kBed, "Stock")));
    EXPECT_EQ(textOf(bedPart(kBed, "MoneyUp/anim/base/TMP")), "+" + money(777));
    // The coins are gathered right after the contact step, while all of them still lie at their
    // starting places.
    const std::vector<game::AirMoneyCode*> coins = flyingCoins();
    ASSERT_EQ(coins.size(), 15u);
    for (int q = 0; q < game::IdleCode::COIN_MAX; ++q) {
        const glm::vec3 at =
            bedPart(kBed, "Stock/money" + std::to_string(q))->transform().position();
        // The world's order of objects says nothing about which coin is which, so each one is
        // found by its place in the pile.
        const auto it = std::find_if(coins.begin(), coins.end(), [&](game::AirMoneyCode* c) {
            return glm::distance(c->transform().position(), at) < 1e-4f;
        });
        ASSERT_NE(it, coins.end()) << q;
        // Piece 14 has no delay and piece 0 waits 1.4 s, so the pile is taken down from the top.
        EXPECT_FLOAT_EQ((*it)->timer, 0.1f * static_cast<float>(14 - q)) << q;
    }
    EXPECT_EQ(main().data_money, 1000);
    // The two waits stand on either side of the 0.5 s delay: at about 0.45 s the purse is
    // unchanged, at about 0.55 s the whole 777 is in.
    seconds(0.45f);
    EXPECT_EQ(main().data_money, 1000);
    seconds(0.1f);
    EXPECT_EQ(main().data_money, 1777);
    // The wait must cover the 1.4 s delay of the last coin as well as its flight. A coin that paid
    // on landing would show in the purse by then.
    seconds(8.0f);  // from the top floor down to the doctor at the door
    EXPECT_EQ(main().data_money, 1777) << "the coins are decoration";
    EXPECT_TRUE(flyingCoins().empty()) << "every coin reached the target";
}

struct RowCase {
    const char* name;
    int level;
    bool maxed;
};

TEST_F(ClinicTest, UpgradeRowsShowPriceOrMax) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        m.data_idle_office_open = 1;
        m.data_idle_office_first = 1;
        m.data_money = 500;
    });
    ASSERT_FALSE(HasFatalFailure());
    // Level 7 is the highest, and the label counts from 1, so levels 0, 6 and 7 read Lv.1, Lv.7
    // and Lv.8.
    const RowCase cases[] = {{"level 0", 0, false}, {"level 6", 6, false}, {"level 7", 7, true}};
    engine::GameObject* window = idle().objectUIUpgradeWindow;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is changed directly in the save data, so the window has to be refreshed by
        // hand before its texts are read.
        main().data_idle_myself_speed = c.level;
        idle().updateUpgradeWindow();
        const std::string row = "Window/Menu1";
        EXPECT_EQ(textOf(window->FindChild(row + "/Lv")), "Lv." + std::to_string(c.level + 1));
        auto* buy = window->FindChild(row + "/ButtonUpgrade")->GetComponent<engine::Button>();
        auto* advert =
            window->FindChild(row + "/ButtonUpgradeReward")->GetComponent<engine::Button>();
        // The price belongs to the next level. At level 7 it asks for level 8, but the checks
        // below test `maxed` first, so that value is not used.
        const int price = data().getDataIdleUpgrade_Money(1, c.level + 1);
        EXPECT_EQ(textOf(window->FindChild(row + "/ButtonUpgrade/Text")),
                  c.maxed ? "MAX" : money(price));
        EXPECT_EQ(buy->interactable, !c.maxed && main().data_money >= price);
        EXPECT_EQ(self(window->FindChild(row + "/ButtonUpgrade/Gray")),
                  c.maxed || main().data_money < price);
        // The advert button depends on the level alone; an empty purse must not block it.
        EXPECT_EQ(advert->interactable, !c.maxed);
        EXPECT_EQ(self(window->FindChild(row + "/ButtonUpgradeReward/Gray")), c.maxed);
    }
    // A maxed row sells nothing, even when a press still arrives.
    const int purse = main().data_money;
    // The loop ended at level 7. Calling the handler directly goes round the disabled button, so
    // the handler itself has to refuse the sale.
    idle().pushedUpgradeButton(1);
    EXPECT_EQ(main().data_idle_myself_speed, 7);
    EXPECT_EQ(main().data_money, purse);
}

TEST_F(ClinicTest, OfficeSellsAnUpgradeForMoney) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        m.data_idle_office_open = 1;
        // `data_idle_office_first` is left unset, so this is a first visit: it sets the flag and
        // ends `open_office_look`.
        m.data_money = 10000;
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(idle().open_office_look);
    idle().hitOffice();
    step(30);
    EXPECT_EQ(main().data_idle_office_first, 1);
    EXPECT_FALSE(idle().open_office_look);
    // The doctor is held still while the window is open and must be released once it has closed,
    // which is checked at the end.
    EXPECT_FALSE(doctor().active);
    ASSERT_TRUE(on(idle().objectUIUpgradeWindow));
    // This is the price of upgrade 3 at level 1, the level that the press buys.
    const int price = data().getDataIdleUpgrade_Money(3, 1);
    pressObject(idle().objectUIUpgradeWindow->FindChild("Window/Menu3/ButtonUpgrade"));
    EXPECT_EQ(main().data_idle_ope_speed, 1);
    EXPECT_EQ(main().data_money, 10000 - price);
    EXPECT_EQ(lastIntParam("upgrade", "ope_speed"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("data_idle_ope_speed"), 1);
    pressObject(idle().objectUIUpgradeWindow->FindChild("Window/ButtonClose"));
    seconds(0.6f);
    EXPECT_FALSE(on(idle().objectUIUpgradeWindow));
    EXPECT_TRUE(doctor().active);
}

struct RewardCase {
    const char* outcome;
    bool granted;
};

TEST_F(ClinicTest, RewardedUpgradeIsFreeAndRestartsTheInterstitialClock) {
    for (const RewardCase& c : {RewardCase{"reward", true}, RewardCase{"close_early", false}}) {
        SCOPED_TRACE(c.outcome);
        enter([](game::MainCode& m) {
            floorZeroBought(m);
            m.data_idle_office_open = 1;
            m.data_idle_office_first = 1;
            m.data_money = 0;
        });
        ASSERT_FALSE(HasFatalFailure());
        // The simulated advert's outcome has to be set before the button starts it.
        engine::Settings::set("ads.sim.rewarded.outcome", c.outcome);
        ASSERT_TRUE(stepUntil([] { return max().checkRewarded(); }, 60 * 5));
        // Five seconds is a low but running clock: a granted reward must lift it above 100, while
        // an advert closed early leaves it counting down from 5.
        main().idle_interstitial_timer = 5.0f;
        // The counter is read anew in each case, and it goes up at the press, before it is known
        // whether the reward is earned.
        const int shownBefore = main().data_reward_show_count;
        idle().hitOffice();
        idle().pushedUpgradeRewardButton(2);
        EXPECT_EQ(main().data_reward_show_count, shownBefore + 1);
        EXPECT_EQ(lastIntParam("watch_ad", "upgrade"), shownBefore + 1);
        ASSERT_TRUE(waitForAdvertToEnd());
        step(2);
        // The level follows the outcome while the empty purse stays at 0 in both cases, so the
        // upgrade was neither paid for nor given without the reward.
        EXPECT_EQ(main().data_idle_doctor_speed, c.granted ? 1 : 0);
        EXPECT_EQ(main().data_money, 0);
        if (c.granted)
            EXPECT_GT(main().idle_interstitial_timer, 100.0f) << "no interstitial right after it";
        else
            EXPECT_LT(main().idle_interstitial_timer, 5.0f) << "nothing earned, the clock runs on";
    }
}

}  // namespace
}  // namespace clinic_test
