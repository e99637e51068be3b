/*
 * Walks a package and gathers its faults in one list instead of stopping at the first, except when
 * the text cannot be read as an object at all. checkLeaves() judges the kind of each value,
 * checkSheet() looks for missing sheets, rows and keys and passes each row to the check for its
 * family, and checkSettings() handles the single values. The passes share the work: the Row
 * readers stay silent about missing keys and values of the wrong kind, because another pass
 * reports those. In a fault, row -1 means that no numbered row applies.
 */
#include "game/data/PackageValidator.h"

#include <optional>
#include <set>
#include <string>

#include "game/data/CellParser.h"
#include "game/data/PackageJson.h"

namespace game {

using nlohmann::json;

namespace {
// The last return stands for a text because the tests before it have ruled out the other kinds a
// parsed document holds.
std::string kindOf(const json& value) {
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "true or false";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    if (value.is_null()) return "null";
    return "a text";
}

// "Play3" -> 3 for the numbered keys of a row.
std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

// "element12" -> 12; -1 for any other key.
int rowNumber(std::string_view key) {
    constexpr std::string_view stem = "element";
    if (key.substr(0, stem.size()) != stem || key.size() == stem.size()) return -1;
    std::string_view digits = key.substr(stem.size());
    // rowKey() never writes leading zeros, so "element012" is not row 12 and gives -1, while
    // "element0" is still row 0.
    if (digits.size() > 1 && digits[0] == '0') return -1;
    // Digits only, so a sign or blank that a number parser might accept does not make a row key.
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    auto n = CellParser::toInt(digits);
    return n ? *n : -1;
}

// These bound the checks in checkDayRow(). The messages there spell the ranges out as 0..9 and
// -1..29, so they have to be changed together with these values.
constexpr int kPlayKinds = 10;
constexpr int kItems = 30;
}  // namespace

// One row under check: reads its texts and records faults against it.
class PackageValidator::Row {
  public:
    // A Row keeps a view and two references and copies nothing, so the sheet name, the JSON object
    // and the fault list must all outlive it.
    Row(std::string_view sheet, int row, const json& object, std::vector<PackageFault>& faults)
        : sheet_(sheet), row_(row), object_(object), faults_(faults) {}

    [[nodiscard]] int index() const { return row_; }

    // Can be const because the list is held by reference; the fault goes into the caller's vector.
    void fault(const std::string& key, std::string message) const {
        faults_.push_back({std::string(sheet_), row_, key, std::move(message)});
    }

    // The text under key; nothing when absent, null or not a text (reported elsewhere).
    [[nodiscard]] std::optional<std::string_view> text(const std::string& key) const {
        auto it = object_.find(key);
        if (it == object_.end() || !it->is_string()) return std::nullopt;
        return std::string_view(it->get_ref<const std::string&>());
    }

    // A cell of blanks counts as empty, just like a null, a missing key or a value that is not a
    // text.
    [[nodiscard]] bool filled(const std::string& key) const {
        auto t = text(key);
        return t && !CellParser::trim(*t).empty();
    }

    // A number the game reads without a fallback: must be there and parse.
    std::optional<int> requireInt(const std::string& key, bool firstOfList = false) const {
        auto t = text(key);
        if (!t) {
            // Only null is reported here. A missing key is reported by checkSheet() or
            // checkSettings(), and a number or list in place of a text by checkLeaves(), so a
            // second fault would repeat theirs.
            if (isNull(key)) fault(key, "empty (null) where a number is read");
            return std::nullopt;
        }
        std::string_view cell = *t;
        // Only the first element is tested, so "3,x" is judged by its "3" alone. The message below
        // still quotes the whole cell.
        if (firstOfList) cell = *CellParser::listElement(cell, 0);
        auto v = CellParser::toInt(cell);
        if (!v) fault(key, "not a whole number: \"" + std::string(*t) + "\"");
        return v;
    }

    std::optional<float> requireFloat(const std::string& key) const {
        auto t = text(key);
        if (!t) {
            if (isNull(key)) fault(key, "empty (null) where a number is read");
            return std::nullopt;
        }
        auto v = CellParser::toFloat(*t);
        if (!v) fault(key, "not a number: \"" + std::string(*t) + "\"");
        return v;
    }

    // Every element of a comma-separated list must be a whole number.
    void requireIntList(const std::string& key) const {
        auto t = text(key);
        if (!t) {
            if (isNull(key)) fault(key, "empty (null) where a list of numbers is read");
            return;
        }
        // The list has no known length; the loop ends when listElement() has no element i.
        for (int i = 0;; ++i) {
            auto element = CellParser::listElement(*t, i);
            if (!element) break;
            if (!CellParser::toInt(*element)) {
                // Elements are counted from 0, so "1,x,y" is reported as element 1. The return
                // keeps it to one fault per cell.
                fault(key, "element " + std::to_string(i) + " of \"" + std::string(*t) +
                               "\" is not a whole number");
                return;
            }
        }
    }

    // An optional number: empty is allowed, anything else must parse.
    std::optional<int> optionalInt(const std::string& key, bool firstOfList = false) const {
        // An empty result therefore has two meanings, an empty cell or a fault already recorded;
        // callers can skip their range check in both cases.
        if (!filled(key)) return std::nullopt;
        return requireInt(key, firstOfList);
    }

  private:
    [[nodiscard]] bool isNull(const std::string& key) const {
        auto it = object_.find(key);
        return it != object_.end() && it->is_null();
    }

    std::string_view sheet_;
    int row_;
    const json& object_;
    std::vector<PackageFault>& faults_;
};

std::vector<PackageFault> PackageValidator::validate(std::string_view text) {
    PackageJson::Result read = PackageJson::read(text);
    // Nothing else can be checked without a document, so the refusal is the only fault returned.
    if (!read.ok()) return {{"", -1, "", std::string(PackageJson::describe(read.refusal))}};
    return validateDocument(read.doc);
}

std::vector<PackageFault> PackageValidator::validateDocument(const json& doc) {
    std::vector<PackageFault> faults;
    if (!doc.is_object()) return {{"", -1, "", "not a JSON object"}};
    // This has to run along with the other two passes, since they skip values of the wrong kind
    // and rely on it to name them.
    checkLeaves(doc, faults);
    for (const PackageSheet& sheet : PackageLayout::allSheets()) checkSheet(doc, sheet, faults);
    checkSettings(doc, faults);
    return faults;
}

// Every leaf of the package is a text (or null, an absent cell).
void PackageValidator::checkLeaves(const json& doc, std::vector<PackageFault>& faults) {
    // The known sheet keys are gathered so that a sheet that is not an object gets one fault, from
    // checkSheet(), and not two.
    std::set<std::string> sheetKeys;
    for (const PackageSheet& s : PackageLayout::allSheets()) sheetKeys.emplace(s.key);
    for (const auto& [top, sheet] : doc.items()) {
        if (!sheet.is_object()) {
            if (sheetKeys.count(top)) continue;  // checkSheet names it
            // What is left at the top level is a single value such as a setting. Null passes here,
            // and checkSettings() refuses it for the keys it knows.
            if (!sheet.is_string() && !sheet.is_null())
                faults.push_back({"", -1, top, "value is " + kindOf(sheet) + ", not a text"});
            continue;
        }
        // Any top-level object is walked as if it were a sheet, even under a key the layout does
        // not list.
        for (const auto& [rowKey, row] : sheet.items()) {
            if (!row.is_object()) {
                int r = rowNumber(rowKey);
                faults.push_back(
                    {top, r, r >= 0 ? "" : rowKey, "row is " + kindOf(row) + ", not an object"});
                continue;
            }
            int r = rowNumber(rowKey);
            for (const auto& [key, value] : row.items()) {
                if (value.is_string() || value.is_null()) continue;
                // The key field already holds the column here, so an unnumbered row is named next
                // to its sheet, as in "dataPac_DaysA extra" with row -1.
                faults.push_back({r >= 0 ? top : top + " " + rowKey, r, key,
                                  "value is " + kindOf(value) + ", not a text"});
            }
        }
    }
}

void PackageValidator::checkSheet(const json& doc, const PackageSheet& sheet,
                                  std::vector<PackageFault>& faults) {
    std::string key(sheet.key);
    auto it = doc.find(key);
    if (it == doc.end()) {
        faults.push_back({key, -1, "", "missing top-level key"});
        return;
    }
    if (!it->is_object()) {
        faults.push_back({key, -1, "", "sheet is " + kindOf(*it) + ", not an object"});
        return;
    }
    // Only rows 0 to rows - 1 are required. Further rows cause no fault here, though checkLeaves()
    // still looks at their values.
    for (int r = 0; r < sheet.rows; ++r) {
        auto rowIt = it->find(PackageLayout::rowKey(r));
        if (rowIt == it->end()) {
            faults.push_back({key, r, "", "missing row"});
            continue;
        }
        if (!rowIt->is_object()) continue;  // reported by checkLeaves
        Row row(sheet.key, r, *rowIt, faults);
        // Each missing key is reported here once, for all families; the family checks below then
        // pass over it in silence.
        for (const PackageColumn& column : PackageLayout::columns(sheet.family))
            if (!rowIt->contains(column.key)) row.fault(column.key, "missing key");
        switch (sheet.family) {
            case SheetFamily::Days:
                checkDayRow(row);
                break;
            case SheetFamily::Customers:
                checkCustomerRow(row);
                break;
            case SheetFamily::IdleUpgrade:
                checkUpgradeRow(row);
                break;
            case SheetFamily::IdleInfo:
                checkInfoRow(row);
                break;
            case SheetFamily::Shop:
                checkShopRow(row);
                break;
        }
    }
}

void PackageValidator::checkDayRow(const Row& row) {
    row.requireInt("Index");
    row.requireInt("Day");
    // The customer cell may be a list, of which the first element is checked. It must be a row of
    // the customer sheet, and the range check runs only if the number parsed.
    if (auto customer = row.requireInt("Customer", true);
        customer && (*customer < 0 || *customer >= DataCode::CUSTOMERS_MAX))
        row.fault("Customer", "customer row " + std::to_string(*customer) + " outside 0..39");
    int plays = 0;
    // Set by an empty step and cleared by the next filled one, so each gap is reported once, at
    // the play that follows it. With steps 0, 2 and 3 filled, only Play2 gets the fault. Empty
    // steps at the end are no gap.
    bool gap = false;
    for (int s = 0; s < DataCode::PLAY_MAX; ++s) {
        std::string play = numbered("Play", s);
        std::string data = numbered("Data", s);
        if (!row.filled(play)) {
            gap = true;
            // Without a play its data may be empty too, but if something is there it must still be
            // a number.
            row.optionalInt(data);
            continue;
        }
        ++plays;
        if (gap) row.fault(play, "play after an empty step");
        gap = false;
        if (auto kind = row.requireInt(play, true); kind && (*kind < 0 || *kind >= kPlayKinds))
            row.fault(play, "play kind " + std::to_string(*kind) + " outside 0..9");
        // A filled play needs its data, and here the whole cell must be one number, not a list.
        row.requireInt(data);
    }
    if (plays == 0) row.fault("Play0", "the day has no play");
    // An empty cell and -1 both pass; a list is judged by its first element.
    if (auto item = row.optionalInt("RewardItem", true); item && (*item < -1 || *item >= kItems))
        row.fault("RewardItem", "reward item " + std::to_string(*item) + " outside -1..29");
    for (const char* key : {"IntroEyeClose", "Money", "Vip", "VipMoney", "ShowIdle"})
        row.requireInt(key);
}

// Type must be present, as checkSheet() demands, but its content is not checked here. ACC is the
// one number that may be empty.
void PackageValidator::checkCustomerRow(const Row& row) {
    row.requireInt("Index");
    for (const char* key : {"Hair", "Skin", "Eye", "Eyebrow", "Wear"}) row.requireInt(key, true);
    row.optionalInt("ACC", true);
    row.requireInt("NoseWide");
}

// Param may have a fraction, while Money and Reward must be whole. Info is left unchecked, so it
// can hold free text.
void PackageValidator::checkUpgradeRow(const Row& row) {
    row.requireInt("Index");
    for (int l = 0; l < 8; ++l) {
        row.requireFloat(numbered("Param", l));
        row.requireInt(numbered("Money", l));
        row.requireInt(numbered("Reward", l));
    }
}

// Each clinic info row is read in its own way; rows 10..15 are not read at all.
void PackageValidator::checkInfoRow(const Row& row) {
    row.requireInt("Index");
    switch (row.index()) {
        case 0:
        case 1:
        case 6:
        case 7:
        case 8:
            row.requireFloat("Param0");
            break;
        case 4:
            row.requireInt("Param0");
            break;
        case 2:
        case 5:
            for (int k = 0; k < 8; ++k) row.requireInt(numbered("Param", k));
            break;
        // Row 3 is the only one whose cells are lists, and every element has to be a whole number.
        case 3:
            for (int k = 0; k < 8; ++k) row.requireIntList(numbered("Param", k));
            break;
        case 9:
            for (int k = 0; k < 8; ++k) row.requireFloat(numbered("Param", k));
            break;
        default:
            break;
    }
}

// Info must be a number here, unlike in the upgrade and info sheets.
void PackageValidator::checkShopRow(const Row& row) {
    for (const char* key : {"Index", "Info", "Money", "Reward"}) row.requireInt(key);
}

void PackageValidator::checkSettings(const json& doc, std::vector<PackageFault>& faults) {
    // Settings are top-level keys, so the document itself serves as the row, with no sheet name
    // and row -1 in its faults.
    Row settings("", -1, doc, faults);
    for (const PackageSetting& setting : PackageLayout::settings()) {
        std::string key(setting.key);
        auto it = doc.find(key);
        if (it == doc.end()) {
            faults.push_back({"", -1, key, "missing top-level key"});
            continue;
        }
        // Null is a legal leaf for checkLeaves(), but readSetting() accepts only texts. Going on
        // to the next key keeps requireInt() from reporting the same null again.
        if (it->is_null()) {
            faults.push_back({"", -1, key, "null where a setting is read"});
            continue;
        }
        if (setting.kind == SettingKind::Int) settings.requireInt(key);
        if (setting.kind == SettingKind::Float) settings.requireFloat(key);
    }
    for (const char* key : {"use_days_max", "open_idle_day"}) {
        auto t = settings.text(key);
        // A value that does not parse was already reported in the loop above, so only the range is
        // judged here.
        auto v = t ? CellParser::toInt(*t) : std::nullopt;
        if (v && (*v < 1 || *v > DataCode::DAYS_MAX))
            settings.fault(key, std::to_string(*v) + " outside 1..40");
    }
    if (auto days = settings.text("review_days")) {
        // The loop ends at the first index without an element, or at the first bad one, so the
        // setting gets at most one fault.
        for (int i = 0; auto piece = CellParser::listElement(*days, i); ++i) {
            if (!CellParser::toInt(*piece)) {
                settings.fault("review_days",
                               "\"" + std::string(*days) + "\" is not a list of day numbers");
                break;
            }
        }
    }
}

}  // namespace game
