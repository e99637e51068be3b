/*
 * Holds the fixed tables that say where each value of the data package belongs. daySheets() and
 * unitSheets() tie a top-level key to a DataCode table and its size, columns() gives the row keys
 * and table columns shared by the sheets of one family, and settings() ties single values to
 * DataCode fields. PackageLoader copies by these lists and PackageValidator checks by them, so a
 * change here alters both. The lists are built on first use and handed out by reference, except in
 * allSheets(), which returns a new vector.
 */
#include "game/data/PackageLayout.h"

namespace game {

namespace {
// Play and Data alternate from column 3: step 0 takes 3 and 4, step 7 takes 17 and 18. RewardItem
// sits at the fixed column 19, so a PLAY_MAX above 8 would run into it unless the later columns
// move too.
std::vector<PackageColumn> dayColumns() {
    std::vector<PackageColumn> c = {{"Index", {0}}, {"Day", {1}}, {"Customer", {2}}};
    for (int s = 0; s < DataCode::PLAY_MAX; ++s) {
        c.push_back({"Play" + std::to_string(s), {3 + 2 * s}});
        c.push_back({"Data" + std::to_string(s), {4 + 2 * s}});
    }
    c.push_back({"RewardItem", {19}});
    // One value goes to both columns, because copyRow() writes the same cell to each column
    // listed.
    c.push_back({"RewardDummy", {20, 21}});
    c.push_back({"IntroEyeClose", {22}});
    c.push_back({"Money", {23}});
    c.push_back({"Vip", {24}});
    c.push_back({"VipMoney", {25}});
    c.push_back({"ShowIdle", {26}});
    return c;
}

// Eight groups of three columns follow the two leading ones: group 0 takes 2, 3 and 4, group 7
// takes 23, 24 and 25.
std::vector<PackageColumn> upgradeColumns() {
    std::vector<PackageColumn> c = {{"Index", {0}}, {"Info", {1}}};
    for (int l = 0; l < 8; ++l) {
        c.push_back({"Param" + std::to_string(l), {2 + 3 * l}});
        c.push_back({"Money" + std::to_string(l), {3 + 3 * l}});
        c.push_back({"Reward" + std::to_string(l), {4 + 3 * l}});
    }
    return c;
}

// Param0 lands in column 2 and Param7 in column 9.
std::vector<PackageColumn> infoColumns() {
    std::vector<PackageColumn> c = {{"Index", {0}}, {"Info", {1}}};
    for (int k = 0; k < 8; ++k) c.push_back({"Param" + std::to_string(k), {2 + k}});
    return c;
}
}  // namespace

// The last member of each entry is a pointer to member, not an address, so the same list serves
// whichever DataCode object the loader is given.
const std::vector<PackageSheet>& PackageLayout::daySheets() {
    using D = DataCode;
    static const std::vector<PackageSheet> sheets = {
        {"dataPac_DaysA", SheetFamily::Days, D::DAYS_MAX, D::DAYS_TABLE_ROW, &D::DATA_DAYS_TABLE_A},
        {"dataPac_DaysB", SheetFamily::Days, D::DAYS_MAX, D::DAYS_TABLE_ROW, &D::DATA_DAYS_TABLE_B},
        {"dataPac_DaysDEV", SheetFamily::Days, D::DAYS_MAX, D::DAYS_TABLE_ROW,
         &D::DATA_DAYS_TABLE_DEV},
        {"dataPac_DaysReview", SheetFamily::Days, D::DAYS_MAX, D::DAYS_TABLE_ROW,
         &D::DATA_DAYS_TABLE_REVIEW},
    };
    return sheets;
}

// The order matters to copyUnitSheets(): it stops at the first bad row, so the sheets listed after
// that one stay uncopied.
const std::vector<PackageSheet>& PackageLayout::unitSheets() {
    using D = DataCode;
    static const std::vector<PackageSheet> sheets = {
        {"dataPac_Customers", SheetFamily::Customers, D::CUSTOMERS_MAX, D::CUSTOMERS_TABLE_ROW,
         &D::DATA_CUSTOMERS_TABLE},
        {"dataPac_IdleUpgradeA", SheetFamily::IdleUpgrade, D::IDLE_UPGRADE_MAX,
         D::IDLE_UPGRADE_TABLE_ROW, &D::DATA_IDLE_UPGRADE_TABLE_A},
        {"dataPac_IdleUpgradeB", SheetFamily::IdleUpgrade, D::IDLE_UPGRADE_MAX,
         D::IDLE_UPGRADE_TABLE_ROW, &D::DATA_IDLE_UPGRADE_TABLE_B},
        {"dataPac_IdleInfoA", SheetFamily::IdleInfo, D::IDLE_INFO_MAX, D::IDLE_INFO_TABLE_ROW,
         &D::DATA_IDLE_INFO_TABLE_A},
        {"dataPac_IdleInfoB", SheetFamily::IdleInfo, D::IDLE_INFO_MAX, D::IDLE_INFO_TABLE_ROW,
         &D::DATA_IDLE_INFO_TABLE_B},
        {"dataPac_ShopInfoA", SheetFamily::Shop, D::SHOP_INFO_MAX, D::SHOP_INFO_TABLE_ROW,
         &D::DATA_SHOP_INFO_TABLE_A},
        {"dataPac_ShopInfoB", SheetFamily::Shop, D::SHOP_INFO_MAX, D::SHOP_INFO_TABLE_ROW,
         &D::DATA_SHOP_INFO_TABLE_B},
    };
    return sheets;
}

std::vector<PackageSheet> PackageLayout::allSheets() {
    std::vector<PackageSheet> all = daySheets();
    all.insert(all.end(), unitSheets().begin(), unitSheets().end());
    return all;
}

// All five lists are built at the first call, whichever family is asked for, and live until the
// program ends, so callers may keep the reference.
const std::vector<PackageColumn>& PackageLayout::columns(SheetFamily family) {
    static const std::vector<PackageColumn> days = dayColumns();
    static const std::vector<PackageColumn> customers = {
        {"Index", {0}},   {"Type", {1}}, {"Hair", {2}}, {"Skin", {3}},    {"Eye", {4}},
        {"Eyebrow", {5}}, {"Wear", {6}}, {"ACC", {7}},  {"NoseWide", {8}}};
    static const std::vector<PackageColumn> upgrade = upgradeColumns();
    static const std::vector<PackageColumn> info = infoColumns();
    static const std::vector<PackageColumn> shop = {
        {"Index", {0}}, {"Info", {1}}, {"Money", {2}}, {"Reward", {3}}};
    switch (family) {
        case SheetFamily::Days:
            return days;
        case SheetFamily::Customers:
            return customers;
        case SheetFamily::IdleUpgrade:
            return upgrade;
        case SheetFamily::IdleInfo:
            return info;
        case SheetFamily::Shop:
            return shop;
    }
    // Reached only by a value outside the enum, since the switch names each family.
    return days;
}

// The kind must match the type of the field. readSetting() stores an int, float or string
// according to kind, and applySetting() takes it out again by the field's type, which throws
// std::bad_variant_access when the two differ.
const std::vector<PackageSetting>& PackageLayout::settings() {
    using D = DataCode;
    using K = SettingKind;
    static const std::vector<PackageSetting> list = {
        {"android_is_review", K::Int, &D::IS_REVIEW, "IS_REVIEW"},
        {"android_vib_distance", K::Float, &D::VIB_DISTANCE, "VIB_DISTANCE"},
        {"android_use_review", K::Int, &D::USE_REVIEW, "USE_REVIEW"},
        {"android_use_network_check", K::Int, &D::USE_NETWORK_CHECK, "USE_NETWORK_CHECK"},
        {"android_idle_only", K::Int, &D::IDLE_ONLY, "IDLE_ONLY"},
        {"android_use_interstitial", K::Int, &D::USE_INTERSTITIAL, "USE_INTERSTITIAL"},
        {"pp_url", K::Text, &D::PP_URL, "PP_URL"},
        {"use_days_max", K::Int, &D::USE_DAYS_MAX, "USE_DAYS_MAX"},
        {"open_idle_day", K::Int, &D::OPEN_IDLE_DAY, "OPEN_IDLE_DAY"},
        {"hide_idle", K::Int, &D::HIDE_IDLE, "HIDE_IDLE"},
        {"interstitial_first", K::Int, &D::INTERSTITIAL_FIRST, "INTERSTITIAL_FIRST"},
        {"idle_interstitial_first", K::Int, &D::IDLE_INTERSTITIAL_FIRST, "IDLE_INTERSTITIAL_FIRST"},
        {"review_days", K::Text, &D::REVIEW_DAYS, "REVIEW_DAYS"},
    };
    return list;
}

}  // namespace game
