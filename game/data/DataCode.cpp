/*
 * Answers lookups into the game's tables by turning a row and column, or a step, into a CellAt and
 * parsing that cell's text anew on each call. Strict reads log an unreadable cell and give
 * BAD_CELL_VALUE, while fallback reads give -1 and log nothing. The day, clinic and shop reads
 * follow USE_SHEET at the moment of the call, so changing it redirects the next read without a
 * reload. Both the constructor and Start empty the tables, so package text has to be filled in
 * after Start has run.
 */
#include "game/data/DataCode.h"

#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "game/data/CellParser.h"

namespace game {

namespace {
// Day row columns.
constexpr int kDayIndex = 0;
constexpr int kDayDay = 1;
constexpr int kDayCustomer = 2;
// Plays and their data alternate: step s has its play in column 3 + 2s and its data in column 4 +
// 2s. Step 7 therefore ends at column 18, right before the reward item.
constexpr int kDayPlay0 = 3;
constexpr int kDayData0 = 4;
constexpr int kDayRewardItem = 19;
constexpr int kDayIntroEyeClose = 22;
constexpr int kDayMoney = 23;
constexpr int kDayVip = 24;
constexpr int kDayVipMoney = 25;
constexpr int kDayShowIdle = 26;

// Clinic info rows, fixed by meaning.
constexpr int kInfoCustomerSpeed = 0;
constexpr int kInfoDoctorOpeSpeed = 1;
constexpr int kInfoFloorOpenMoney = 2;
constexpr int kInfoFloorOpenBedMoney = 3;
constexpr int kInfoOfficeOpenBedCount = 4;
constexpr int kInfoFloorBonusMoney = 5;
constexpr int kInfoCustomerAngryTime = 6;
constexpr int kInfoFukidasiShowTime = 7;
constexpr int kInfoFukidasiShowTimeLoop = 8;
constexpr int kInfoFloorRewardMultiply = 9;

// tryInt compares with exactly this value to skip the list split. A small negative such as -1
// would not do as the marker, because bed_index comes from the caller and could collide with it.
constexpr int kWholeCell = std::numeric_limits<int>::min();
constexpr int kFirstElement = 0;

// A step or level outside 0..7 lands on no column at all.
int stepColumn(int first, int stride, int step) {
    // Without the range check a wrong step could land on a real but unrelated column: play step 8
    // would give 3 + 2 * 8 = 19, the reward item. The -1 makes text() treat the read as outside
    // the table.
    return step >= 0 && step < DataCode::PLAY_MAX ? first + stride * step : -1;
}
// The parameters of a clinic info row sit in columns 2 to 9, the last eight of its ten. Any other
// k gives -1, which reads as outside the table.
int infoParamColumn(int k) {
    return k >= 0 && k < 8 ? 2 + k : -1;
}
}  // namespace

// The tables get their full length here, so a getter called before Start finds absent cells
// instead of empty tables.
DataCode::DataCode() {
    allocateTables();
}

// Puts the choice back to sheet A, replacing whatever USE_SHEET held before.
void DataCode::Awake() {
    USE_SHEET = "A";
}

// Empties the tables a second time; cell text stored between construction and this call is lost.
void DataCode::Start() {
    allocateTables();
}

void DataCode::allocateTables() {
    auto fresh = [](Table& t, int rows, int columns) {
        // assign overwrites existing cells as well as setting the length, so no text from an
        // earlier package survives.
        t.assign(static_cast<std::size_t>(rows * columns), std::nullopt);
    };
    for (Table* t :
         {&DATA_DAYS_TABLE_A, &DATA_DAYS_TABLE_B, &DATA_DAYS_TABLE_DEV, &DATA_DAYS_TABLE_REVIEW})
        fresh(*t, DAYS_MAX, DAYS_TABLE_ROW);
    fresh(DATA_CUSTOMERS_TABLE, CUSTOMERS_MAX, CUSTOMERS_TABLE_ROW);
    fresh(DATA_IDLE_UPGRADE_TABLE_A, IDLE_UPGRADE_MAX, IDLE_UPGRADE_TABLE_ROW);
    fresh(DATA_IDLE_UPGRADE_TABLE_B, IDLE_UPGRADE_MAX, IDLE_UPGRADE_TABLE_ROW);
    fresh(DATA_IDLE_INFO_TABLE_A, IDLE_INFO_MAX, IDLE_INFO_TABLE_ROW);
    fresh(DATA_IDLE_INFO_TABLE_B, IDLE_INFO_MAX, IDLE_INFO_TABLE_ROW);
    fresh(DATA_SHOP_INFO_TABLE_A, SHOP_INFO_MAX, SHOP_INFO_TABLE_ROW);
    fresh(DATA_SHOP_INFO_TABLE_B, SHOP_INFO_MAX, SHOP_INFO_TABLE_ROW);
    // The reports describe cells that have just been emptied, so they go too; otherwise a bad cell
    // at the same place would stay unlogged after a refill.
    reported_.clear();
}

// ---- sheet choice ------------------------------------------------------------------------

const DataCode::Table& DataCode::daysTable() const {
    // The comparison is exact and case-sensitive. Any value other than A, B or DEV, including an
    // empty one, ends at the review sheet.
    if (USE_SHEET == "A") return DATA_DAYS_TABLE_A;
    if (USE_SHEET == "B") return DATA_DAYS_TABLE_B;
    if (USE_SHEET == "DEV") return DATA_DAYS_TABLE_DEV;
    return DATA_DAYS_TABLE_REVIEW;
}

// Must make the same choices as daysTable, or the log would name a different table from the one
// that was read.
std::string_view DataCode::daysTableName() const {
    if (USE_SHEET == "A") return "DATA_DAYS_TABLE_A";
    if (USE_SHEET == "B") return "DATA_DAYS_TABLE_B";
    if (USE_SHEET == "DEV") return "DATA_DAYS_TABLE_DEV";
    return "DATA_DAYS_TABLE_REVIEW";
}

const DataCode::Table& DataCode::idleUpgradeTable() const {
    // Only the day sheets have DEV and REVIEW tables of their own. With USE_SHEET set to either,
    // clinic and shop reads use table B.
    return USE_SHEET == "A" ? DATA_IDLE_UPGRADE_TABLE_A : DATA_IDLE_UPGRADE_TABLE_B;
}

const DataCode::Table& DataCode::idleInfoTable() const {
    return USE_SHEET == "A" ? DATA_IDLE_INFO_TABLE_A : DATA_IDLE_INFO_TABLE_B;
}

const DataCode::Table& DataCode::shopInfoTable() const {
    return USE_SHEET == "A" ? DATA_SHOP_INFO_TABLE_A : DATA_SHOP_INFO_TABLE_B;
}

// Does no bounds check; row and column are passed on as given, and text() and reportBadCell judge
// them. The result holds a reference to the member table, so it is meant for immediate use.
DataCode::CellAt DataCode::days(int row, int column) const {
    return {daysTable(), daysTableName(), DAYS_MAX, DAYS_TABLE_ROW, row, column};
}
DataCode::CellAt DataCode::customers(int row, int column) const {
    return {DATA_CUSTOMERS_TABLE,
            "DATA_CUSTOMERS_TABLE",
            CUSTOMERS_MAX,
            CUSTOMERS_TABLE_ROW,
            row,
            column};
}
DataCode::CellAt DataCode::idleUpgrade(int row, int column) const {
    bool a = USE_SHEET == "A";
    return {idleUpgradeTable(),
            a ? "DATA_IDLE_UPGRADE_TABLE_A" : "DATA_IDLE_UPGRADE_TABLE_B",
            IDLE_UPGRADE_MAX,
            IDLE_UPGRADE_TABLE_ROW,
            row,
            column};
}
DataCode::CellAt DataCode::idleInfo(int row, int column) const {
    bool a = USE_SHEET == "A";
    return {idleInfoTable(),
            a ? "DATA_IDLE_INFO_TABLE_A" : "DATA_IDLE_INFO_TABLE_B",
            IDLE_INFO_MAX,
            IDLE_INFO_TABLE_ROW,
            row,
            column};
}
DataCode::CellAt DataCode::shopInfo(int row, int column) const {
    bool a = USE_SHEET == "A";
    return {shopInfoTable(),
            a ? "DATA_SHOP_INFO_TABLE_A" : "DATA_SHOP_INFO_TABLE_B",
            SHOP_INFO_MAX,
            SHOP_INFO_TABLE_ROW,
            row,
            column};
}

// ---- reading a cell ------------------------------------------------------------------------

std::optional<std::string_view> DataCode::text(const CellAt& at) {
    // Row and column are checked separately because the flat index alone would hide a bad column:
    // in a day table, row 0 column 27 has flat index 27, which is really row 1 column 0.
    if (at.row < 0 || at.row >= at.rows || at.column < 0 || at.column >= at.columns)
        return std::nullopt;
    // Row-major position: day row 2, column 3 is 2 * 27 + 3 = 57.
    auto flat = static_cast<std::size_t>(at.row * at.columns + at.column);
    // The size check covers a table that was refilled with fewer cells than its nominal rows and
    // columns; the cells beyond its end count as absent.
    if (flat >= at.table.size() || !at.table[flat]) return std::nullopt;
    // The view points into the table's own string, so it must be used up before that cell is
    // refilled.
    return std::string_view(*at.table[flat]);
}

// Gives nothing for three different failures: no cell, no such list element, or text that is not
// an int. The callers decide whether that is logged.
std::optional<int> DataCode::tryInt(const CellAt& at, int element) {
    std::optional<std::string_view> cell = text(at);
    if (!cell) return std::nullopt;
    // With the cell "5,7" and element 1, only "7" goes on to toInt. With kWholeCell the full text
    // does.
    if (element != kWholeCell) {
        cell = CellParser::listElement(*cell, element);
        if (!cell) return std::nullopt;
    }
    return CellParser::toInt(*cell);
}

std::optional<float> DataCode::tryFloat(const CellAt& at) {
    std::optional<std::string_view> cell = text(at);
    if (!cell) return std::nullopt;
    return CellParser::toFloat(*cell);
}

// The returned 0 may also be a genuine 0 in the cell; only the log tells the two apart.
int DataCode::strictInt(const CellAt& at, int element) const {
    if (std::optional<int> value = tryInt(at, element)) return *value;
    reportBadCell(at);
    return BAD_CELL_VALUE;
}

// Fails only when the cell is absent or outside the table, since any text present is accepted,
// even an empty one. The result is a copy, so it outlives a refill.
std::string DataCode::strictText(const CellAt& at) const {
    if (std::optional<std::string_view> cell = text(at)) return std::string(*cell);
    reportBadCell(at);
    return {};
}

// Const because the getters are const; the record of what was already logged is mutable for this
// reason.
void DataCode::reportBadCell(const CellAt& at) const {
    int flat = at.row * at.columns + at.column;
    bool inside = at.row >= 0 && at.row < at.rows && at.column >= 0 && at.column < at.columns;
    // The key is the table's address plus the flat index. All reads outside a table share index
    // -1, so only the first of them is logged per table until the reports are cleared.
    if (!reported_.emplace(&at.table, inside ? flat : -1).second) return;
    std::string line = "### DataCode: bad cell " + std::string(at.name) + " row " +
                       std::to_string(at.row) + " column " + std::to_string(at.column);
    std::optional<std::string_view> cell = text(at);
    if (!inside)
        line += " (outside the table)";
    else if (!cell)
        line += " (absent)";
    else
        line += " (\"" + std::string(*cell) + "\")";
    engine::Debug::LogError(line + ", read as " + std::to_string(BAD_CELL_VALUE));
}

// ---- day getters -----------------------------------------------------------------------------

int DataCode::getDataDays_Index(int index) const {
    return strictInt(days(index, kDayIndex), kWholeCell);
}
int DataCode::getDataDays_Day(int index) const {
    return strictInt(days(index, kDayDay), kWholeCell);
}
int DataCode::getDataDays_Customer(int index) const {
    return strictInt(days(index, kDayCustomer), kFirstElement);
}
int DataCode::getDataDays_Game(int index, int step_index) const {
    return fallbackInt(days(index, stepColumn(kDayPlay0, 2, step_index)), kFirstElement);
}
// Strict, unlike the play beside it: an absent data cell is logged and read as 0, so check for a
// play first.
int DataCode::getDataDays_Data(int index, int step_index) const {
    return strictInt(days(index, stepColumn(kDayData0, 2, step_index)), kWholeCell);
}
int DataCode::getDataDays_RewardItem(int index) const {
    return fallbackInt(days(index, kDayRewardItem), kFirstElement);
}
int DataCode::getDataDays_IntroEyeClose(int index) const {
    return strictInt(days(index, kDayIntroEyeClose), kWholeCell);
}
int DataCode::getDataDays_Money(int index) const {
    return strictInt(days(index, kDayMoney), kWholeCell);
}
int DataCode::getDataDays_Vip(int index) const {
    return strictInt(days(index, kDayVip), kWholeCell);
}
int DataCode::getDataDays_VipMoney(int index) const {
    return strictInt(days(index, kDayVipMoney), kWholeCell);
}
int DataCode::getDataDays_ShowIdle(int index) const {
    return strictInt(days(index, kDayShowIdle), kWholeCell);
}

// ---- customer getters ---------------------------------------------------------------------------

int DataCode::getDataCustomers_Index(int index) const {
    return strictInt(customers(index, 0), kWholeCell);
}
std::string DataCode::getDataCustomers_Type(int index) const {
    return strictText(customers(index, 1));
}
int DataCode::getDataCustomers_Hair(int index) const {
    return strictInt(customers(index, 2), kFirstElement);
}
int DataCode::getDataCustomers_Skin(int index) const {
    return strictInt(customers(index, 3), kFirstElement);
}
int DataCode::getDataCustomers_Eye(int index) const {
    return strictInt(customers(index, 4), kFirstElement);
}
int DataCode::getDataCustomers_EyeBrow(int index) const {
    return strictInt(customers(index, 5), kFirstElement);
}
int DataCode::getDataCustomers_Wear(int index) const {
    return strictInt(customers(index, 6), kFirstElement);
}
// The accessory may be left out, hence the silent -1; the other looks of a customer are strict and
// log when missing.
int DataCode::getDataCustomers_ACC(int index) const {
    return fallbackInt(customers(index, 7), kFirstElement);
}
int DataCode::getDataCustomers_NoseWide(int index) const {
    return strictInt(customers(index, 8), kWholeCell);
}

// ---- clinic upgrade getters
// ------------------------------------------------------------------------

int DataCode::getDataIdleUpgrade_Index(int index) const {
    return strictInt(idleUpgrade(index, 0), kWholeCell);
}
std::string DataCode::getDataIdleUpgrade_Info(int index) const {
    return strictText(idleUpgrade(index, 1));
}
// Each level takes three columns: parameter, money and reward. Level 0 uses columns 2, 3 and 4,
// and level 7 uses 23, 24 and 25, the last of the row.
float DataCode::getDataIdleUpgrade_Param(int index, int step_index) const {
    return fallbackFloat(idleUpgrade(index, stepColumn(2, 3, step_index)));
}
int DataCode::getDataIdleUpgrade_Money(int index, int step_index) const {
    return fallbackInt(idleUpgrade(index, stepColumn(3, 3, step_index)), kWholeCell);
}
int DataCode::getDataIdleUpgrade_Reward(int index, int step_index) const {
    return fallbackInt(idleUpgrade(index, stepColumn(4, 3, step_index)), kWholeCell);
}

// ---- clinic info getters
// ------------------------------------------------------------------------------

float DataCode::getDataIdleInfo_CustomerSpeed() const {
    return fallbackFloat(idleInfo(kInfoCustomerSpeed, infoParamColumn(0)));
}
float DataCode::getDataIdleInfo_DoctorOpeSpeed() const {
    return fallbackFloat(idleInfo(kInfoDoctorOpeSpeed, infoParamColumn(0)));
}
int DataCode::getDataIdleInfo_FloorOpenMoney(int step_index) const {
    return fallbackInt(idleInfo(kInfoFloorOpenMoney, infoParamColumn(step_index)), kWholeCell);
}
// Two lookups in one: step_index picks the column, then bed_index picks an element of the list
// inside that cell. A list too short for the bed gives -1.
int DataCode::getDataIdleInfo_FloorOPenBedMoney(int step_index, int bed_index) const {
    return fallbackInt(idleInfo(kInfoFloorOpenBedMoney, infoParamColumn(step_index)), bed_index);
}
int DataCode::getDataIdleInfo_OfficeOpenBedCount() const {
    return fallbackInt(idleInfo(kInfoOfficeOpenBedCount, infoParamColumn(0)), kWholeCell);
}
int DataCode::getDataIdleInfo_FloorBonusMoney(int step_index) const {
    return fallbackInt(idleInfo(kInfoFloorBonusMoney, infoParamColumn(step_index)), kWholeCell);
}
float DataCode::getDataIdleInfo_CustomerAngryTime() const {
    return fallbackFloat(idleInfo(kInfoCustomerAngryTime, infoParamColumn(0)));
}
float DataCode::getDataIdleInfo_IdleFukidasiShowTime() const {
    return fallbackFloat(idleInfo(kInfoFukidasiShowTime, infoParamColumn(0)));
}
float DataCode::getDataIdleInfo_IdleFukidasiShowTimeLoop() const {
    return fallbackFloat(idleInfo(kInfoFukidasiShowTimeLoop, infoParamColumn(0)));
}
float DataCode::getDataIdleInfo_FloorRewardMultiply(int step_index) const {
    return fallbackFloat(idleInfo(kInfoFloorRewardMultiply, infoParamColumn(step_index)));
}

// ---- shop getters
// ---------------------------------------------------------------------------------------

int DataCode::getDataShopInfo_Index(int index) const {
    return strictInt(shopInfo(index, 0), kWholeCell);
}
int DataCode::getDataShopInfo_Info(int index) const {
    return strictInt(shopInfo(index, 1), kWholeCell);
}
// Strict, so an unreadable price is logged and becomes 0, whereas clinic upgrade money becomes -1.
int DataCode::getDataShopInfo_Money(int index) const {
    return strictInt(shopInfo(index, 2), kWholeCell);
}
int DataCode::getDataShopInfo_Reward(int index) const {
    return strictInt(shopInfo(index, 3), kWholeCell);
}

}  // namespace game
