/*
 * Moves values out of a parsed JSON document into the tables and fields of DataCode, with the
 * layout deciding which key goes where. Failures are reported as false, and the two halves differ
 * in what they leave behind: sheet rows are written as they are read, so a failed copy leaves the
 * earlier cells in place, while settings are first collected and then written together.
 */
#include "game/data/PackageLoader.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Debug.h"
#include "game/data/CellParser.h"

namespace game {

namespace {
using nlohmann::json;

// The text of a leaf, or nothing for null; false for any other kind of value.
bool leafText(const json& value, DataCode::Cell& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

// Null stands for a missing key; a key present with a JSON null still gives a pointer, which
// leafText turns into an absent cell.
const json* member(const json& object, const std::string& key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

using SettingValue = std::variant<int, float, std::string>;

// A setting has to be a JSON string even when it is a number: "5" goes on to the number parser, a
// bare 5 is refused.
bool readSetting(const json& doc, const PackageSetting& setting, SettingValue& out) {
    auto it = doc.find(std::string(setting.key));
    if (it == doc.end() || !it->is_string()) return false;
    const std::string& text = it->get_ref<const std::string&>();
    if (setting.kind == SettingKind::Text) {
        out = text;
        return true;
    }
    if (setting.kind == SettingKind::Int) {
        std::optional<int> v = CellParser::toInt(text);
        if (v) out = *v;
        return v.has_value();
    }
    std::optional<float> v = CellParser::toFloat(text);
    if (v) out = *v;
    return v.has_value();
}

std::string settingText(const SettingValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
    return std::get<std::string>(v);
}

// The field's type picks the alternative to take out, so a setting's kind and field must agree;
// std::get throws on a mismatch.
void applySetting(const PackageSetting& setting, SettingValue&& value, DataCode& data) {
    std::visit(
        [&](auto field) {
            using Field = std::remove_reference_t<decltype(data.*field)>;
            data.*field = std::get<Field>(std::move(value));
        },
        setting.field);
}
}  // namespace

const json* PackageLoader::findSheet(const json& doc, const PackageSheet& sheet) {
    const json* found = member(doc, std::string(sheet.key));
    return found && found->is_object() ? found : nullptr;
}

bool PackageLoader::copyRow(const json& sheetObject, const PackageSheet& sheet, int row,
                            DataCode& data) {
    const json* rowObject = member(sheetObject, PackageLayout::rowKey(row));
    if (!rowObject || !rowObject->is_object()) return false;
    DataCode::Table& table = data.*sheet.table;
    for (const PackageColumn& column : PackageLayout::columns(sheet.family)) {
        const json* value = member(*rowObject, column.key);
        DataCode::Cell cell;
        if (!value || !leafText(*value, cell)) return false;
        for (int c : column.columns) {
            // Tables are flat, row after row: with a width of 10, row 3 and column 2 land at 3 *
            // 10 + 2 = 32. An index past the table's end is skipped and the row still counts as
            // copied.
            auto flat = static_cast<std::size_t>(row * sheet.width + c);
            if (flat < table.size()) table[flat] = cell;
        }
    }
    return true;
}

// Adds to the count it is given, so after a failure it has grown by exactly the rows copied in
// full.
bool PackageLoader::copyUnitSheets(const json& doc, DataCode& data, int& count) {
    for (const PackageSheet& sheet : PackageLayout::unitSheets()) {
        const json* sheetObject = findSheet(doc, sheet);
        if (!sheetObject) return false;
        for (int row = 0; row < sheet.rows; ++row) {
            if (!copyRow(*sheetObject, sheet, row, data)) return false;
            ++count;
        }
    }
    return true;
}

bool PackageLoader::readSettings(const json& doc, DataCode& data) {
    std::vector<SettingValue> values;
    for (const PackageSetting& setting : PackageLayout::settings()) {
        SettingValue value;
        if (!readSetting(doc, setting, value)) return false;
        if (setting.fieldName == "USE_INTERSTITIAL")
            engine::Debug::Log("USE_INTERSTITIAL:" + settingText(value));
        values.push_back(std::move(value));
    }
    // Position i matches settings()[i] because each setting above either pushed one value or ended
    // the function.
    for (std::size_t i = 0; i < values.size(); ++i)
        applySetting(PackageLayout::settings()[i], std::move(values[i]), data);
    return true;
}

}  // namespace game
