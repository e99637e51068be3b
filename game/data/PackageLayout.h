#pragma once
// The shape of the data package: which top-level key fills which table, the
// row keys ("element" + row) and the column keys of each kind of sheet, and the
// settings in the order they are read. The download, the package builder and
// the validator all work from this one description.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/DataCode.h"

namespace game {

enum class SheetFamily { Days, Customers, IdleUpgrade, IdleInfo, Shop };

// A row key and the table columns its value goes to (the day sheets' RewardDummy fills two).
struct PackageColumn {
    std::string key;
    std::vector<int> columns;
};

struct PackageSheet {
    std::string_view key;  // top-level key, e.g. "dataPac_DaysA"
    SheetFamily family;
    int rows;
    int width;  // table columns per row
    DataCode::Table DataCode::*table;
};

enum class SettingKind { Int, Float, Text };

struct PackageSetting {
    std::string_view key;  // top-level key, e.g. "android_is_review"
    SettingKind kind;
    std::variant<int DataCode::*, float DataCode::*, std::string DataCode::*> field;
    std::string_view fieldName;  // e.g. "USE_INTERSTITIAL"
};

class PackageLayout {
  public:
    // In download order: A, B, DEV, review.
    [[nodiscard]] static const std::vector<PackageSheet>& daySheets();
    // The tables read as one unit after the day sheets: customers, clinic upgrade A and B,
    // clinic info A and B, shop A and B.
    [[nodiscard]] static const std::vector<PackageSheet>& unitSheets();
    // Every sheet, day sheets first.
    [[nodiscard]] static std::vector<PackageSheet> allSheets();
    [[nodiscard]] static const std::vector<PackageColumn>& columns(SheetFamily family);
    [[nodiscard]] static const std::vector<PackageSetting>& settings();
    [[nodiscard]] static std::string rowKey(int row) { return "element" + std::to_string(row); }
};

}  // namespace game
