// The data tables: list cells, bad cells, fallbacks, sheet routing, defaults.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "game/data/DataCode.h"

using game::DataCode;

namespace {

// A table is one flat list, row after row, and DAYS_TABLE_ROW is the width of a row: row 2 column
// 3 lands at 2 * 27 + 3 = 57. Nothing checks the column, so one past the width would land in the
// next row.
void setDay(DataCode::Table& t, int row, int col, std::string text) {
    t[static_cast<std::size_t>(row * DataCode::DAYS_TABLE_ROW + col)] = std::move(text);
}

// gtest builds a new fixture for each test, so every test starts with unfilled tables and default
// settings. The log capture belongs to engine::Debug and not to the fixture, so it has to be
// switched and emptied here.
class DataCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
    }
    void TearDown() override { engine::Debug::setCapture(false); }
    DataCode data;
};

// The lengths are rows times columns: 40 * 27 days, 40 * 9 customers, 8 * 26 idle upgrades, 16 *
// 10 idle info and 30 * 4 shop rows. The index arithmetic in the tests below rests on these
// widths.
TEST_F(DataCodeTest, TablesHaveTheirLengthsAndSettingsTheirDefaults) {
    EXPECT_EQ(data.DATA_DAYS_TABLE_A.size(), 1080u);
    EXPECT_EQ(data.DATA_DAYS_TABLE_REVIEW.size(), 1080u);
    EXPECT_EQ(data.DATA_CUSTOMERS_TABLE.size(), 360u);
    EXPECT_EQ(data.DATA_IDLE_UPGRADE_TABLE_B.size(), 208u);
    EXPECT_EQ(data.DATA_IDLE_INFO_TABLE_A.size(), 160u);
    EXPECT_EQ(data.DATA_SHOP_INFO_TABLE_B.size(), 120u);
    EXPECT_EQ(data.IS_REVIEW, 0);
    EXPECT_FLOAT_EQ(data.VIB_DISTANCE, 0.15f);
    EXPECT_EQ(data.USE_REVIEW, 1);
    EXPECT_EQ(data.USE_NETWORK_CHECK, 1);
    EXPECT_EQ(data.IDLE_ONLY, 0);
    EXPECT_EQ(data.USE_INTERSTITIAL, 1);
    EXPECT_EQ(data.NO_CHANGE_OPE_BODY, 1);
    EXPECT_EQ(data.PP_URL, "");
    EXPECT_EQ(data.USE_DAYS_MAX, 40);
    EXPECT_EQ(data.OPEN_IDLE_DAY, 0);
    EXPECT_EQ(data.HIDE_IDLE, 0);
    EXPECT_EQ(data.INTERSTITIAL_FIRST, 60);
    EXPECT_EQ(data.IDLE_INTERSTITIAL_FIRST, 60);
    EXPECT_EQ(data.REVIEW_DAYS, "1,2,3,4,5");
    EXPECT_EQ(data.USE_SHEET, "A");
    EXPECT_EQ(DataCode::MONEY_MAX, 99999999);
}

// Nothing is filled in yet, so each getter here meets an absent cell. A caller can tell -1 from a
// real 0, which the strict getters further down cannot offer.
TEST_F(DataCodeTest, BeforeTheLoadEveryFallbackGetterGivesMinusOne) {
    EXPECT_EQ(data.getDataDays_Game(0, 0), -1);
    EXPECT_EQ(data.getDataDays_RewardItem(0), -1);
    EXPECT_EQ(data.getDataCustomers_ACC(0), -1);
    EXPECT_FLOAT_EQ(data.getDataIdleUpgrade_Param(0, 0), -1.0f);
    EXPECT_EQ(data.getDataIdleUpgrade_Money(0, 1), -1);
    EXPECT_EQ(data.getDataIdleUpgrade_Reward(0, 1), -1);
    EXPECT_FLOAT_EQ(data.getDataIdleInfo_CustomerSpeed(), -1.0f);
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(0, 0), -1);
    EXPECT_FLOAT_EQ(data.getDataIdleInfo_FloorRewardMultiply(3), -1.0f);
    EXPECT_TRUE(engine::Debug::captured().empty()) << "fallbacks are silent";
}

TEST_F(DataCodeTest, PlayCellsReadTheFirstListElement) {
    // Step n of a day sits in column 3 + 2n, so columns 3, 5, 7 and 9 are steps 0 to 3. The cells
    // cover a single value, a list, an empty text and a word.
    setDay(data.DATA_DAYS_TABLE_A, 2, 3, "3");
    setDay(data.DATA_DAYS_TABLE_A, 2, 5, "5,7");
    setDay(data.DATA_DAYS_TABLE_A, 2, 7, "");
    setDay(data.DATA_DAYS_TABLE_A, 2, 9, "lips");
    // Column 19 is the reward item. Spaces around the element are dropped, so " 12 ,3" reads as
    // 12.
    setDay(data.DATA_DAYS_TABLE_A, 2, 19, " 12 ,3");
    EXPECT_EQ(data.getDataDays_Game(2, 0), 3);
    EXPECT_EQ(data.getDataDays_Game(2, 1), 5);
    EXPECT_EQ(data.getDataDays_Game(2, 2), -1);
    EXPECT_EQ(data.getDataDays_Game(2, 3), -1);
    // By the formula step 8 would be column 3 + 16 = 19 and give the reward's 12, so the getter
    // has to limit the step before it computes a column.
    EXPECT_EQ(data.getDataDays_Game(2, 8), -1) << "no ninth step, even though column 19 is filled";
    EXPECT_EQ(data.getDataDays_Game(2, -1), -1);
    EXPECT_EQ(data.getDataDays_RewardItem(2), 12);
    EXPECT_EQ(data.getDataDays_Game(40, 0), -1);
}

TEST_F(DataCodeTest, BedMoneyReadsTheListElementOfTheBed) {
    auto& info = data.DATA_IDLE_INFO_TABLE_A;
    // Row 3 holds the bed prices with one column per floor from column 2 on, and the bed number
    // picks the element inside the cell. Floor 2 is column 4, and its bed 2 costs 300.
    info[3 * DataCode::IDLE_INFO_TABLE_ROW + 2 + 2] = "100,200,300";
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(2, 0), 100);
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(2, 2), 300);
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(2, 4), -1) << "no fifth element";
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(2, -1), -1);
    // Floor 8 would be column 10, which in a row of ten is already the first cell of row 4.
    EXPECT_EQ(data.getDataIdleInfo_FloorOPenBedMoney(8, 0), -1) << "no floor 8";
    info[9 * DataCode::IDLE_INFO_TABLE_ROW + 2 + 1] = "1.5";
    EXPECT_FLOAT_EQ(data.getDataIdleInfo_FloorRewardMultiply(1), 1.5f);
    info[4 * DataCode::IDLE_INFO_TABLE_ROW + 2] = "2.5";
    EXPECT_EQ(data.getDataIdleInfo_OfficeOpenBedCount(), -1) << "an int cell holding a fraction";
}

// A getter without a fallback gives 0 for a cell it cannot read and logs the cell once.
TEST_F(DataCodeTest, StrictGettersReadBadCellsAsZeroAndLogThemOnce) {
    struct Case {
        const char* cell;
        bool bad;
    };
    // The whole cell must be one int; a sign and outer spaces are allowed. "1,2" is bad here
    // although the play getter would take its first element, and 99999999999 is bad because it
    // does not fit an int.
    const Case cases[] = {{"120", false}, {" +120 ", false},     {"abc", true}, {"", true},
                          {"12.5", true}, {"99999999999", true}, {"1,2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        engine::Debug::clearCaptured();
        // Every case reuses row 5 column 23, and a cell once reported stays silent. Without this
        // call the bad cases after "abc" would log nothing and fail the count.
        data.forgetBadCellReports();
        setDay(data.DATA_DAYS_TABLE_A, 5, 23, c.cell);
        // The cell is read twice so that the count of exactly one message also shows the second
        // read to be silent.
        int money = data.getDataDays_Money(5);
        (void)data.getDataDays_Money(5);
        if (c.bad) {
            EXPECT_EQ(money, DataCode::BAD_CELL_VALUE);
            ASSERT_EQ(engine::Debug::captured().size(), 1u);
            EXPECT_NE(engine::Debug::captured()[0].find("DATA_DAYS_TABLE_A row 5 column 23"),
                      std::string::npos);
        } else {
            EXPECT_EQ(money, 120);
            EXPECT_TRUE(engine::Debug::captured().empty());
        }
    }
    // Rows outside a table follow the same rule as bad cells: 0 from a number getter, an empty
    // text from a text getter, and a message. Shop rows end at 29 and customer rows at 39.
    EXPECT_EQ(data.getDataDays_Day(-3), 0);
    EXPECT_EQ(data.getDataShopInfo_Money(30), 0);
    EXPECT_EQ(data.getDataCustomers_Type(40), "");
    EXPECT_TRUE(engine::Debug::capturedContains("outside the table"));
}

TEST_F(DataCodeTest, SheetNameRoutesEveryRead) {
    const std::pair<DataCode::Table*, int> days[] = {{&data.DATA_DAYS_TABLE_A, 1},
                                                     {&data.DATA_DAYS_TABLE_B, 2},
                                                     {&data.DATA_DAYS_TABLE_DEV, 3},
                                                     {&data.DATA_DAYS_TABLE_REVIEW, 4}};
    // Each table gets its own number in the cell of day 0, step 0, so the value read back tells
    // which table answered.
    for (auto [table, kind] : days) setDay(*table, 0, 3, std::to_string(kind));
    data.DATA_SHOP_INFO_TABLE_A[2] = "100";
    data.DATA_SHOP_INFO_TABLE_B[2] = "200";
    data.DATA_IDLE_UPGRADE_TABLE_A[3] = "10";
    data.DATA_IDLE_UPGRADE_TABLE_B[3] = "20";
    data.DATA_IDLE_INFO_TABLE_A[2] = "1.0";
    data.DATA_IDLE_INFO_TABLE_B[2] = "2.0";
    data.DATA_CUSTOMERS_TABLE[2] = "7";

    struct Case {
        const char* sheet;
        int play, shop, upgrade;
        float info;
    };
    // Names are matched exactly. Only "A" reaches the A tables; "DEV" has its own day table but
    // shares the B tables for the rest. Any other name here, even "a" or an empty one, reads the
    // review days and the B tables.
    const Case cases[] = {{"A", 1, 100, 10, 1.0f},   {"B", 2, 200, 20, 2.0f},
                          {"DEV", 3, 200, 20, 2.0f}, {"DEBUG", 4, 200, 20, 2.0f},
                          {"a", 4, 200, 20, 2.0f},   {"", 4, 200, 20, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // The name changes on one living object between reads, so a getter must look at USE_SHEET
        // on each call and may not keep a table it chose earlier.
        data.USE_SHEET = c.sheet;
        EXPECT_EQ(data.getDataDays_Game(0, 0), c.play);
        EXPECT_EQ(data.getDataShopInfo_Money(0), c.shop);
        EXPECT_EQ(data.getDataIdleUpgrade_Money(0, 0), c.upgrade);
        EXPECT_FLOAT_EQ(data.getDataIdleInfo_CustomerSpeed(), c.info);
        EXPECT_EQ(data.getDataCustomers_Hair(0), 7) << "one customer sheet for all";
    }
}

TEST_F(DataCodeTest, EachGetterReadsItsColumn) {
    // Every column holds 100 plus its own number, so a getter that reads a wrong column gives
    // itself away: play step 7 is column 3 + 14 and must give 117, its data column 118.
    for (int c = 0; c < DataCode::DAYS_TABLE_ROW; ++c)
        setDay(data.DATA_DAYS_TABLE_A, 7, c, std::to_string(100 + c));
    EXPECT_EQ(data.getDataDays_Index(7), 100);
    EXPECT_EQ(data.getDataDays_Day(7), 101);
    EXPECT_EQ(data.getDataDays_Customer(7), 102);
    EXPECT_EQ(data.getDataDays_Game(7, 7), 117);
    EXPECT_EQ(data.getDataDays_Data(7, 0), 104);
    EXPECT_EQ(data.getDataDays_Data(7, 7), 118);
    EXPECT_EQ(data.getDataDays_RewardItem(7), 119);
    EXPECT_EQ(data.getDataDays_IntroEyeClose(7), 122);
    EXPECT_EQ(data.getDataDays_Money(7), 123);
    EXPECT_EQ(data.getDataDays_Vip(7), 124);
    EXPECT_EQ(data.getDataDays_VipMoney(7), 125);
    EXPECT_EQ(data.getDataDays_ShowIdle(7), 126);

    // Row 1 starts at cell 9. Hair is given the list "4,9" and must yield the first element, 4.
    const char* customer[] = {"3", "nurse", "4,9", "2", "1", "0", "6", "-1", "30"};
    for (int c = 0; c < 9; ++c)
        data.DATA_CUSTOMERS_TABLE[static_cast<std::size_t>(9 + c)] = customer[c];
    EXPECT_EQ(data.getDataCustomers_Index(1), 3);
    EXPECT_EQ(data.getDataCustomers_Type(1), "nurse");
    EXPECT_EQ(data.getDataCustomers_Hair(1), 4);
    EXPECT_EQ(data.getDataCustomers_Skin(1), 2);
    EXPECT_EQ(data.getDataCustomers_Eye(1), 1);
    EXPECT_EQ(data.getDataCustomers_EyeBrow(1), 0);
    EXPECT_EQ(data.getDataCustomers_Wear(1), 6);
    EXPECT_EQ(data.getDataCustomers_ACC(1), -1);
    EXPECT_EQ(data.getDataCustomers_NoseWide(1), 30);

    // A row has 26 cells: two leading ones, then param, money and reward for each level. Level 7
    // takes columns 23 to 25, the last of the row, so level 8 must give -1 and not run on into row
    // 2.
    auto& up = data.DATA_IDLE_UPGRADE_TABLE_A;
    up[26 + 1] = "ope_speed";
    up[26 + 2 + 3 * 7] = "52.5";
    up[26 + 3 + 3 * 7] = "19500";
    up[26 + 4 + 3 * 7] = "1";
    EXPECT_EQ(data.getDataIdleUpgrade_Info(1), "ope_speed");
    EXPECT_FLOAT_EQ(data.getDataIdleUpgrade_Param(1, 7), 52.5f);
    EXPECT_EQ(data.getDataIdleUpgrade_Money(1, 7), 19500);
    EXPECT_EQ(data.getDataIdleUpgrade_Reward(1, 7), 1);
    EXPECT_EQ(data.getDataIdleUpgrade_Money(1, 8), -1);
}

}  // namespace
