/*
 * Turns a folder of CSV sheets into one JSON document, collecting faults along the way instead of
 * stopping at the first. Each sheet is loaded, its header checked against the layout and its rows
 * added under the sheet's key. The settings follow as top-level entries beside the sheets. The
 * finished text goes through the validator only if no fault was found before.
 */
#include "game/data/PackageBuilder.h"

#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "game/data/CsvSheet.h"
#include "game/data/PackageValidator.h"

namespace game {

namespace {
using nlohmann::ordered_json;

// Only reports; the sheet is still built afterwards. Columns that the layout does not know pass
// without a fault.
void checkHeader(const CsvSheet& csv, const PackageSheet& sheet,
                 std::vector<PackageFault>& faults) {
    const auto& header = csv.header();
    for (const PackageColumn& column : PackageLayout::columns(sheet.family))
        if (std::find(header.begin(), header.end(), column.key) == header.end())
            faults.push_back({csv.name(), -1, column.key, "column missing from the header"});
    std::set<std::string> seen;
    for (const std::string& key : header)
        if (!seen.insert(key).second)
            faults.push_back({csv.name(), -1, key, "column appears twice in the header"});
    // Rows count from 0, so the fault names the first row too many: row 40 for a sheet that holds
    // 40.
    if (static_cast<int>(csv.rows().size()) > sheet.rows)
        faults.push_back({csv.name(), sheet.rows, "",
                          "more rows than the sheet holds (" + std::to_string(sheet.rows) + ")"});
}

ordered_json sheetObject(const CsvSheet& csv) {
    ordered_json object = ordered_json::object();
    const auto& header = csv.header();
    for (std::size_t r = 0; r < csv.rows().size(); ++r) {
        ordered_json row = ordered_json::object();
        // Needs every row to have at least as many cells as the header. If a key appears twice in
        // the header, the later column's value replaces the earlier one.
        for (std::size_t c = 0; c < header.size(); ++c) row[header[c]] = csv.rows()[r][c];
        object[PackageLayout::rowKey(static_cast<int>(r))] = std::move(row);
    }
    return object;
}

void addSettings(const CsvSheet& csv, ordered_json& doc, std::vector<PackageFault>& faults) {
    const auto& header = csv.header();
    auto keyAt = std::find(header.begin(), header.end(), "key");
    auto valueAt = std::find(header.begin(), header.end(), "value");
    if (keyAt == header.end() || valueAt == header.end()) {
        faults.push_back({csv.name(), -1, "", "the header needs the columns key and value"});
        return;
    }
    auto k = static_cast<std::size_t>(keyAt - header.begin());
    auto v = static_cast<std::size_t>(valueAt - header.begin());
    for (std::size_t r = 0; r < csv.rows().size(); ++r) {
        const std::string& key = csv.rows()[r][k];
        // The sheets are already in doc, so a setting named like a loaded sheet is caught here as
        // well. The first value stays.
        if (doc.contains(key)) {
            faults.push_back({csv.name(), static_cast<int>(r), key, "key given twice"});
            continue;
        }
        doc[key] = csv.rows()[r][v];
    }
}
}  // namespace

std::string PackageBuilder::fileName(const PackageSheet& sheet) {
    return std::string(sheet.key) + ".csv";
}

PackageBuilder::Result PackageBuilder::build(const std::filesystem::path& sheetsDir, bool pretty) {
    Result result;
    ordered_json doc = ordered_json::object();
    for (const PackageSheet& sheet : PackageLayout::allSheets()) {
        std::optional<CsvSheet> csv =
            CsvSheet::load(sheetsDir / fileName(sheet), std::string(sheet.key), result.faults);
        // A sheet that did not load is left out of the document, and the loop goes on so that
        // faults in the other sheets show up in the same run.
        if (!csv) continue;
        checkHeader(*csv, sheet, result.faults);
        doc[std::string(sheet.key)] = sheetObject(*csv);
    }
    std::string settingsName(kSettingsFile);
    if (std::optional<CsvSheet> csv =
            CsvSheet::load(sheetsDir / settingsName, settingsName, result.faults))
        addSettings(*csv, doc, result.faults);
    // An indent of -1 writes everything on one line, and 1 with a tab indents by one tab per
    // level. The replace handler swaps broken UTF-8 for a replacement character; the default
    // handler would throw and leave no text to inspect.
    result.text = doc.dump(pretty ? 1 : -1, '\t', false, ordered_json::error_handler_t::replace);
    // The assignment loses nothing, because the list is empty whenever it happens.
    if (result.faults.empty()) result.faults = PackageValidator::validate(result.text);
    return result;
}

}  // namespace game
