/*
 * Edits the bundled package as JSON text for tests that serve it, or copies its unit sheets and
 * settings straight into a DataCode for tests that need no download. The ordered JSON type keeps
 * the keys in their original order through an edit.
 */
#include "tests/harness/TestPackage.h"

#include <nlohmann/json.hpp>

#include "game/data/BundledPackage.h"
#include "game/data/DataCode.h"
#include "game/data/PackageLoader.h"

namespace testing_support {

std::string editedBundledPackage(const PackageEdit& edit) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(game::BundledPackage::build().text);
    if (edit) edit(doc);
    return doc.dump();
}

void setCell(nlohmann::ordered_json& doc, const std::string& sheet, int row,
             const std::string& column, const std::string& value) {
    // operator[] creates what is missing, so a misspelt sheet or column adds a new entry instead
    // of failing.
    doc[sheet]["element" + std::to_string(row)][column] = value;
}

void spotsOnly(nlohmann::ordered_json& doc) {
    for (auto& [key, row] : doc["dataPac_DaysA"].items()) {
        row["Play0"] = "0";
        for (int s = 1; s < game::DataCode::PLAY_MAX; ++s) {
            row["Play" + std::to_string(s)] = "";
            row["Data" + std::to_string(s)] = "";
        }
    }
}

// Stops at the first failure, leaving in `data` whatever was copied before it.
std::string copyBundledTables(game::DataCode& data) {
    const game::PackageBuilder::Result built = game::BundledPackage::build();
    if (!built.ok()) return "the bundled package does not build";
    const nlohmann::json doc = nlohmann::json::parse(built.text);
    int count = 0;
    if (!game::PackageLoader::copyUnitSheets(doc, data, count)) return "a unit sheet did not copy";
    if (!game::PackageLoader::readSettings(doc, data)) return "the settings did not read";
    return "";
}

}  // namespace testing_support
