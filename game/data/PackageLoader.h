#pragma once
// Copies a parsed data package into the tables and settings of DataCode. Cells
// keep their texts (a JSON null becomes an absent cell); every other kind of
// leaf fails the row it is in. The download spreads the day rows over frames
// and copies the rest as one unit.
#include <nlohmann/json_fwd.hpp>

#include "game/data/DataCode.h"
#include "game/data/PackageLayout.h"

namespace game {

class PackageLoader {
  public:
    // The sheet object under its top-level key, or nullptr when missing or not an object.
    [[nodiscard]] static const nlohmann::json* findSheet(const nlohmann::json& doc,
                                                         const PackageSheet& sheet);
    // Copies the row's keys into its columns; false when the row is missing or not an
    // object, a key is missing or a value is not a text. Cells copied before that stay.
    static bool copyRow(const nlohmann::json& sheetObject, const PackageSheet& sheet, int row,
                        DataCode& data);
    // Customers, clinic upgrade, clinic info and shop sheets, one count per row; stops at the
    // first failure.
    static bool copyUnitSheets(const nlohmann::json& doc, DataCode& data, int& count);
    // All settings, in order, applied only when every one of them reads; logs
    // "USE_INTERSTITIAL:" with its value as it goes.
    static bool readSettings(const nlohmann::json& doc, DataCode& data);
};

}  // namespace game
