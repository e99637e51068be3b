/*
 * Builds variants of the bundled package by editing its parsed JSON and writing it back as text;
 * setCell() and spotsOnly() are edits to use inside the callback.
 */
#include "tests/harness/PackageEdit.h"

#include <nlohmann/json.hpp>

#include "game/data/BundledPackage.h"
#include "game/data/DataCode.h"

namespace testing_support {

std::string editedBundledPackage(const PackageEdit& edit) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(game::BundledPackage::build().text);
    if (edit) edit(doc);
    return doc.dump();
}

void setCell(nlohmann::ordered_json& doc, const std::string& sheet, int row,
             const std::string& column, const std::string& value) {
    doc[sheet]["element" + std::to_string(row)][column] = value;
}

void spotsOnly(nlohmann::ordered_json& doc) {
    for (auto& [key, row] : doc["dataPac_DaysA"].items()) {
        // Step 0 becomes kind 0 and keeps its Data0; the later steps are blanked in both columns.
        row["Play0"] = "0";
        for (int s = 1; s < game::DataCode::PLAY_MAX; ++s) {
            row["Play" + std::to_string(s)] = "";
            row["Data" + std::to_string(s)] = "";
        }
    }
}

}  // namespace testing_support
