/*
 * Turns a directory of CSV sheets into one JSON document and gathers what is wrong on the way. The
 * sheets come first, in layout order, each as an object of numbered rows; the settings follow as
 * plain top-level members. Both share one set of used keys, so no top-level key is entered twice.
 * Faults pile up in the result instead of stopping the build, and the text is produced even then;
 * the validator runs only when the list is still empty.
 */
#include "game/data/PackageBuilder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/CsvSheet.h"
#include "game/data/PackageValidator.h"

namespace game {

namespace {
using nlohmann::ordered_json;

// Header faults carry row -1. An extra column is not reported and ends up in every built row. For
// a sheet of 30 rows and a file of 32, the row fault names row 30, the first one that does not
// fit, since rows count from 0.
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
    if (static_cast<int>(csv.rows().size()) > sheet.rows)
        faults.push_back({csv.name(), sheet.rows, "",
                          "more rows than the sheet holds (" + std::to_string(sheet.rows) + ")"});
}

using Members = std::vector<std::pair<const std::string, ordered_json>>;

// Filled from a range, an ordered object takes its members in one pass; member by
// member, each insert would first search all the keys so far. Keys come unique:
// rows are numbered, and repeated header or settings keys are faults of their own.
ordered_json objectOf(Members& members) {
    ordered_json object = ordered_json::object();
    // The key of a pair is const, so the move iterators copy the keys and move only the values;
    // the list passed in is spent afterwards.
    object.get_ref<ordered_json::object_t&>() = ordered_json::object_t(
        std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    return object;
}

// Rows past what the sheet holds are a fault already; they are not built.
ordered_json sheetObject(const CsvSheet& csv, const PackageSheet& sheet) {
    const auto& header = csv.header();
    const std::size_t count = std::min(csv.rows().size(), static_cast<std::size_t>(sheet.rows));
    Members rows;
    rows.reserve(count);
    for (std::size_t r = 0; r < count; ++r) {
        Members cells;
        cells.reserve(header.size());
        for (std::size_t c = 0; c < header.size(); ++c)
            cells.emplace_back(header[c], csv.rows()[r][c]);
        rows.emplace_back(PackageLayout::rowKey(static_cast<int>(r)), objectOf(cells));
    }
    return objectOf(rows);
}

void addSettings(const CsvSheet& csv, Members& doc, std::unordered_set<std::string>& keys,
                 std::vector<PackageFault>& faults) {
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
        // The set already holds the sheet keys, so a setting named like a loaded sheet is refused
        // too. The first value stays and later ones are only reported.
        if (!keys.insert(key).second) {
            faults.push_back({csv.name(), static_cast<int>(r), key, "key given twice"});
            continue;
        }
        doc.emplace_back(key, csv.rows()[r][v]);
    }
}
}  // namespace

std::string PackageBuilder::fileName(const PackageSheet& sheet) {
    return std::string(sheet.key) + ".csv";
}

PackageBuilder::Result PackageBuilder::build(const std::filesystem::path& sheetsDir, bool pretty) {
    Result result;
    Members members;
    std::unordered_set<std::string> keys;
    for (const PackageSheet& sheet : PackageLayout::allSheets()) {
        std::optional<CsvSheet> csv =
            CsvSheet::load(sheetsDir / fileName(sheet), std::string(sheet.key), result.faults);
        // A sheet that does not load is left out, and the rest are still checked in the same run.
        if (!csv) continue;
        checkHeader(*csv, sheet, result.faults);
        if (keys.insert(std::string(sheet.key)).second)
            members.emplace_back(std::string(sheet.key), sheetObject(*csv, sheet));
    }
    std::string settingsName(kSettingsFile);
    if (std::optional<CsvSheet> csv =
            CsvSheet::load(sheetsDir / settingsName, settingsName, result.faults))
        addSettings(*csv, members, keys, result.faults);
    const ordered_json doc = objectOf(members);
    // An indent of 1 with a tab gives one tab per level, -1 puts everything on one line. The
    // replace handler swaps invalid UTF-8 for U+FFFD where the default would throw.
    result.text = doc.dump(pretty ? 1 : -1, '\t', false, ordered_json::error_handler_t::replace);
    if (result.faults.empty()) result.faults = PackageValidator::validate(result.text);
    return result;
}

}  // namespace game
