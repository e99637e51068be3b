/*
 * Brings settings from a JSON file, the environment and --set flags into one table of dotted keys
 * with text values. Each source is split into key and value, checked by engine::Settings::check
 * and then set, so a later source replaces what an earlier one gave. Errors travel back as text,
 * each caller adding where the value came from, and an empty text means success. The defaults
 * table should be installed first, because keys are looked up in it.
 */
#include "apps/glowfix/SettingsLoader.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JsonText.h"
#include "engine/platform/Settings.h"
#include "services/SettingsTable.h"

namespace glowfix {
namespace {

// Every leaf is checked against the table before anything is set.
std::string flatten(const nlohmann::json& node, const std::string& prefix,
                    std::vector<std::pair<std::string, std::string>>& out) {
    for (auto& [k, v] : node.items()) {
        // {"a": {"b": 1}} and {"a.b": 1} both arrive at the key a.b.
        std::string key = prefix.empty() ? k : prefix + "." + k;
        std::string value;
        if (v.is_object()) {
            if (std::string e = flatten(v, key, out); !e.empty()) return e;
            continue;
        }
        // A null leaves the setting as it was, and its key is not checked.
        if (v.is_null()) continue;
        // Strings go in without quotes and booleans as "1" or "0"; numbers and arrays keep their
        // JSON spelling.
        if (v.is_string())
            value = v.get<std::string>();
        else if (v.is_boolean())
            value = v.get<bool>() ? "1" : "0";
        else
            value = engine::JsonText::dump(v);
        if (std::string e = engine::Settings::check(key, value); !e.empty()) return e;
        out.emplace_back(std::move(key), std::move(value));
    }
    return {};
}

}  // namespace

void SettingsLoader::registerDefaults() {
    services::SettingsTable::install();
}

std::string SettingsLoader::applyConfigFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text =
        engine::JsonText::readFile(path, engine::JsonText::kDefaultMaxBytes, why);
    if (!text) return "cannot read config file '" + path + "': " + why;
    std::string error = applyConfigText(*text);
    return error.empty() ? error : "config file '" + path + "': " + error;
}

std::string SettingsLoader::applyConfigText(const std::string& text) {
    engine::JsonText::Result read = engine::JsonText::parseObject(text);
    if (read.refusal == engine::JsonText::Refusal::NotJson) return "not valid JSON";
    if (read.refusal == engine::JsonText::Refusal::NotObject) return "must be a JSON object";
    if (!read.ok()) return std::string(engine::JsonText::describe(read.refusal));
    std::vector<std::pair<std::string, std::string>> values;
    // flatten stops at the first bad leaf, and nothing has been set by then, so a refused file
    // changes no setting.
    if (std::string e = flatten(read.doc, "", values); !e.empty()) return e;
    for (auto& [key, value] : values) engine::Settings::set(key, value);
    return {};
}

std::string SettingsLoader::environmentName(const std::string& key) {
    std::string name = "GLOWFIX_";
    // Both '.' and '_' end up as '_': ads.sdk_key gives GLOWFIX_ADS_SDK_KEY. The name cannot be
    // turned back into a key for certain, which is why rowOfEnvironmentName compares the names of
    // the table's rows instead. The cast is needed because toupper is undefined for negative char
    // values.
    for (char c : key)
        name += (c == '.') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string SettingsLoader::applyEnvironment(char** environment) {
    if (!environment) return {};
    // The array ends with a null pointer. Entries without the prefix belong to other programs and
    // are passed over.
    for (char** e = environment; *e; ++e) {
        std::string_view entry(*e);
        if (entry.rfind("GLOWFIX_", 0) != 0) continue;
        // Splits at the first '=', so a value may itself contain more of them.
        std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string name(entry.substr(0, eq));
        const std::string value(entry.substr(eq + 1));
        const engine::SettingSpec* row = rowOfEnvironmentName(name);
        if (!row) return unknownVariable(name);
        if (std::string error = engine::Settings::check(row->key, value); !error.empty())
            return "environment variable " + name + ": " + error;
        // Set at once, unlike the config file: variables ahead of a refused one stay set.
        engine::Settings::set(std::string(row->key), value);
    }
    return {};
}

std::string SettingsLoader::applySet(const std::string& assignment) {
    const std::size_t eq = assignment.find('=');
    // "a=b=c" sets a to "b=c", and "a=" passes an empty value on to the check; "=b" has no key and
    // is refused here.
    if (eq == std::string::npos || eq == 0)
        return "--set needs KEY=VALUE, got '" + assignment + "'";
    const std::string key = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    if (std::string error = engine::Settings::check(key, value); !error.empty())
        return "--set " + error;
    engine::Settings::set(key, value);
    return {};
}

const engine::SettingSpec* SettingsLoader::rowOfEnvironmentName(const std::string& name) {
    for (const engine::SettingSpec& row : engine::Settings::table())
        if (environmentName(std::string(row.key)) == name) return &row;
    return nullptr;
}

// GLOWFIX_REMOTE_FILE reads as remote.file for the nearest keys.
std::string SettingsLoader::unknownVariable(const std::string& name) {
    // 8 is the length of "GLOWFIX_", which the caller has already matched. Each '_' becomes a dot,
    // so the key is an approximation, good enough for a nearness search but not for setting a
    // value.
    std::string key;
    for (char c : name.substr(8))
        key += c == '_' ? '.' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string message = "unknown environment variable " + name;
    const std::vector<std::string> near = engine::Settings::nearestKeys(key);
    for (std::size_t i = 0; i < near.size(); ++i)
        message += (i == 0 ? "; nearest known: " : ", ") + environmentName(near[i]);
    return message;
}

}  // namespace glowfix
