/*
 * Reads and stores the consent string behind a single key, with two places it can live: a setting,
 * or a file that another setting names. The setting wins over the file in both directions, so a
 * stored string is found again by the next read. A foreign key reads as the default and is refused
 * on store.
 */
#include "services/ConsentString.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/JsonText.h"
#include "engine/platform/Settings.h"

namespace services {

using engine::JsonText;
using engine::Settings;
namespace {

// Tells absent from unreadable: a path that does not exist gives defValue, while a directory or a
// failed read gives no value and a reason. If the existence check itself fails, ec is set and the
// read goes on, so the trouble is not taken for absence.
ConsentString::Read readFile(const std::string& path, std::string_view defValue) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return {std::string(defValue), {}};
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, "not a file: " + path};
    // A consent string is a few hundred bytes; an endless file is refused unread.
    std::string why;
    std::optional<std::string> text = JsonText::readFile(path, JsonText::kDefaultMaxBytes, why);
    if (!text) return {std::nullopt, "cannot read " + path + ": " + why};
    return {std::move(*text), {}};
}

}  // namespace

ConsentString::Read ConsentString::GetString(std::string_view key, std::string_view defValue) {
    if (key != kTcStringKey) return {std::string(defValue), {}};
    if (Settings::has(kValueSetting)) return {Settings::get(kValueSetting), {}};
    const std::string file = Settings::get(kFileSetting);
    if (file.empty()) return {std::string(defValue), {}};
    return readFile(file, defValue);
}

bool ConsentString::SetString(std::string_view key, std::string_view value) {
    if (key != kTcStringKey) return false;
    const std::string file = Settings::get(kFileSetting);
    // A present value setting would hide the file from GetString, so the new string has to replace
    // the setting even when a file is named.
    if (file.empty() || Settings::has(kValueSetting)) {
        Settings::set(std::string(kValueSetting), std::string(value));
        return true;
    }
    // No folder is created, so a path in a missing directory returns false.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << value;
    return static_cast<bool>(out);
}

}  // namespace services
