#pragma once
// Checks a data package the way the game will read it and reports every fault
// with its sheet, row and key: text that is not a JSON object, a leaf that is
// not a text, a missing top-level key, row or column key, a number column that
// does not parse, a play kind outside 0..9, a gap in a day's plays, a reward
// item outside -1..29, and the few settings values the game cannot live with.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/PackageFault.h"
#include "game/data/PackageLayout.h"

namespace game {

class PackageValidator {
  public:
    [[nodiscard]] static std::vector<PackageFault> validate(std::string_view text);
    [[nodiscard]] static std::vector<PackageFault> validateDocument(const nlohmann::json& doc);

  private:
    class Row;
    static void checkLeaves(const nlohmann::json& doc, std::vector<PackageFault>& faults);
    static void checkSheet(const nlohmann::json& doc, const PackageSheet& sheet,
                           std::vector<PackageFault>& faults);
    static void checkDayRow(const Row& row);
    static void checkCustomerRow(const Row& row);
    static void checkUpgradeRow(const Row& row);
    static void checkInfoRow(const Row& row);
    static void checkShopRow(const Row& row);
    static void checkSettings(const nlohmann::json& doc, std::vector<PackageFault>& faults);
};

}  // namespace game
