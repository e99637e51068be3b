#pragma once
// The game's data tables and the settings that come with them. Every cell
// holds the text the data package delivered and is parsed on each read, so a
// later download can refill the tables in place. Other components read the
// tables only through the getters; USE_SHEET picks the sheet on every read.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class DataCode : public engine::Component {
  public:
    // One cell: the text as delivered, or nothing (never filled, or null in the package).
    using Cell = std::optional<std::string>;
    // Row-major: cell (row r, column c) at r * columns + c.
    using Table = std::vector<Cell>;

    // ---- limits of the data model ----------------------------------------------------
    static constexpr int DAYS_MAX = 40;
    static constexpr int DAYS_TABLE_ROW = 27;
    static constexpr int CUSTOMERS_MAX = 40;
    static constexpr int CUSTOMERS_TABLE_ROW = 9;
    static constexpr int IDLE_UPGRADE_MAX = 8;
    static constexpr int IDLE_UPGRADE_TABLE_ROW = 26;
    static constexpr int IDLE_INFO_MAX = 16;
    static constexpr int IDLE_INFO_TABLE_ROW = 10;
    static constexpr int SHOP_INFO_MAX = 30;
    static constexpr int SHOP_INFO_TABLE_ROW = 4;
    static constexpr int PLAY_MAX = 8;
    static constexpr int PLAY_TYPE_MAX = 16;
    static constexpr int BOX_MAX = 30;
    static constexpr int FLOOR_MAX = 64;
    static constexpr int USE_FLOOR_MAX = 7;
    static constexpr int BED_MAX = 64;
    static constexpr int WOMAN_MAX = 64;
    static constexpr int BONUS_MAX = 64;
    static constexpr int MONEY_MAX = 99999999;
    static constexpr float LATE_NEXT_SCENE_TIME = 2.0f;

    // What a getter without a fallback returns for a cell it cannot read (it logs the cell).
    static constexpr int BAD_CELL_VALUE = 0;

    DataCode();

    void Awake() override;
    void Start() override;

    // Every table at its full length, every cell absent.
    void allocateTables();
    // Bad cells are logged once each; a new package starts the reports afresh.
    void forgetBadCellReports() { reported_.clear(); }

    // ---- day sheets (index: day row 0..39, step_index: step 0..7) ------------------------
    [[nodiscard]] int getDataDays_Index(int index) const;
    [[nodiscard]] int getDataDays_Day(int index) const;
    [[nodiscard]] int getDataDays_Customer(int index) const;
    [[nodiscard]] int getDataDays_Game(int index, int step_index) const;  // -1: no play
    [[nodiscard]] int getDataDays_Data(int index, int step_index) const;
    [[nodiscard]] int getDataDays_RewardItem(int index) const;  // -1: no item
    [[nodiscard]] int getDataDays_IntroEyeClose(int index) const;
    [[nodiscard]] int getDataDays_Money(int index) const;
    [[nodiscard]] int getDataDays_Vip(int index) const;
    [[nodiscard]] int getDataDays_VipMoney(int index) const;
    [[nodiscard]] int getDataDays_ShowIdle(int index) const;

    // ---- customers (index: customer row 0..39) ---------------------------------------------
    [[nodiscard]] int getDataCustomers_Index(int index) const;
    [[nodiscard]] std::string getDataCustomers_Type(int index) const;
    [[nodiscard]] int getDataCustomers_Hair(int index) const;
    [[nodiscard]] int getDataCustomers_Skin(int index) const;
    [[nodiscard]] int getDataCustomers_Eye(int index) const;
    [[nodiscard]] int getDataCustomers_EyeBrow(int index) const;
    [[nodiscard]] int getDataCustomers_Wear(int index) const;
    [[nodiscard]] int getDataCustomers_ACC(int index) const;  // -1: none
    [[nodiscard]] int getDataCustomers_NoseWide(int index) const;

    // ---- clinic upgrades (index: row 0..7, step_index: level 0..7) -------------------------
    [[nodiscard]] int getDataIdleUpgrade_Index(int index) const;
    [[nodiscard]] std::string getDataIdleUpgrade_Info(int index) const;
    [[nodiscard]] float getDataIdleUpgrade_Param(int index, int step_index) const;
    [[nodiscard]] int getDataIdleUpgrade_Money(int index, int step_index) const;
    [[nodiscard]] int getDataIdleUpgrade_Reward(int index, int step_index) const;

    // ---- clinic info (fixed rows; step_index: floor 0..7) ------------------------------------
    [[nodiscard]] float getDataIdleInfo_CustomerSpeed() const;
    [[nodiscard]] float getDataIdleInfo_DoctorOpeSpeed() const;
    [[nodiscard]] int getDataIdleInfo_FloorOpenMoney(int step_index) const;
    [[nodiscard]] int getDataIdleInfo_FloorOPenBedMoney(int step_index, int bed_index) const;
    [[nodiscard]] int getDataIdleInfo_OfficeOpenBedCount() const;
    [[nodiscard]] int getDataIdleInfo_FloorBonusMoney(int step_index) const;
    [[nodiscard]] float getDataIdleInfo_CustomerAngryTime() const;
    [[nodiscard]] float getDataIdleInfo_IdleFukidasiShowTime() const;
    [[nodiscard]] float getDataIdleInfo_IdleFukidasiShowTimeLoop() const;
    [[nodiscard]] float getDataIdleInfo_FloorRewardMultiply(int step_index) const;

    // ---- shop (index: item 0..29) -------------------------------------------------------------
    [[nodiscard]] int getDataShopInfo_Index(int index) const;
    [[nodiscard]] int getDataShopInfo_Info(int index) const;
    [[nodiscard]] int getDataShopInfo_Money(int index) const;
    [[nodiscard]] int getDataShopInfo_Reward(int index) const;

    // ---- sheet choice, made afresh on every read ----------------------------------------------
    [[nodiscard]] const Table& daysTable() const;
    [[nodiscard]] const Table& idleUpgradeTable() const;
    [[nodiscard]] const Table& idleInfoTable() const;
    [[nodiscard]] const Table& shopInfoTable() const;

    // ---- tables ------------------------------------------------------------------------------
    Table DATA_DAYS_TABLE_A;
    Table DATA_DAYS_TABLE_B;
    Table DATA_DAYS_TABLE_DEV;
    Table DATA_DAYS_TABLE_REVIEW;
    Table DATA_CUSTOMERS_TABLE;
    Table DATA_IDLE_UPGRADE_TABLE_A;
    Table DATA_IDLE_UPGRADE_TABLE_B;
    Table DATA_IDLE_INFO_TABLE_A;
    Table DATA_IDLE_INFO_TABLE_B;
    Table DATA_SHOP_INFO_TABLE_A;
    Table DATA_SHOP_INFO_TABLE_B;

    // ---- settings (defaults held until the package arrives) ----------------------------------
    int IS_REVIEW = 0;
    float VIB_DISTANCE = 0.15f;
    int USE_REVIEW = 1;
    int USE_NETWORK_CHECK = 1;
    int IDLE_ONLY = 0;
    int USE_INTERSTITIAL = 1;
    int NO_CHANGE_OPE_BODY = 1;
    std::string PP_URL;
    int USE_DAYS_MAX = 40;
    int OPEN_IDLE_DAY = 0;
    int HIDE_IDLE = 0;
    int INTERSTITIAL_FIRST = 60;
    int IDLE_INTERSTITIAL_FIRST = 60;
    std::string REVIEW_DAYS = "1,2,3,4,5";
    std::string USE_SHEET = "A";

  private:
    // Where a read goes: the table, its name for the log, and the cell.
    struct CellAt {
        const Table& table;
        std::string_view name;
        int rows;
        int columns;
        int row;
        int column;
    };
    // element < 0: the whole cell; otherwise that element of a comma-separated list.
    [[nodiscard]] static std::optional<std::string_view> text(const CellAt& at);
    [[nodiscard]] static std::optional<int> tryInt(const CellAt& at, int element);
    [[nodiscard]] static std::optional<float> tryFloat(const CellAt& at);
    [[nodiscard]] int strictInt(const CellAt& at, int element) const;
    [[nodiscard]] std::string strictText(const CellAt& at) const;
    [[nodiscard]] static int fallbackInt(const CellAt& at, int element) {
        return tryInt(at, element).value_or(-1);
    }
    [[nodiscard]] static float fallbackFloat(const CellAt& at) {
        return tryFloat(at).value_or(-1.0f);
    }
    void reportBadCell(const CellAt& at) const;

    [[nodiscard]] CellAt days(int row, int column) const;
    [[nodiscard]] CellAt customers(int row, int column) const;
    [[nodiscard]] CellAt idleUpgrade(int row, int column) const;
    [[nodiscard]] CellAt idleInfo(int row, int column) const;
    [[nodiscard]] CellAt shopInfo(int row, int column) const;
    [[nodiscard]] std::string_view daysTableName() const;

    mutable std::set<std::pair<const Table*, int>> reported_;
};

}  // namespace game
