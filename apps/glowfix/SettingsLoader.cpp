#include "apps/glowfix/SettingsLoader.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/JsonText.h"
#include "engine/platform/Settings.h"

namespace glowfix {
namespace {

struct Known {
    const char* key;
    const char* value;
    bool secret;
};

// Deployment values are settings, never literals in the code that uses them.
constexpr Known kDefaults[] = {
    {"data.url", "", false},
    {"data.dir", "", false},
    {"prefs.file", "", false},
    {"device.language", "en", false},
    {"device.model", "Glowfix Desktop", false},
    {"device.os", "Linux", false},
    {"net.offline", "0", false},
    {"net.ca_file", "", false},
    {"launch.url", "", false},
    {"ads.sdk_key", "", true},
    {"ads.unit.android.banner", "", true},
    {"ads.unit.android.mrec", "", true},
    {"ads.unit.android.interstitial", "", true},
    {"ads.unit.android.rewarded", "", true},
    {"ads.unit.ios.banner", "", true},
    {"ads.unit.ios.mrec", "", true},
    {"ads.unit.ios.interstitial", "", true},
    {"ads.unit.ios.rewarded", "", true},
    {"attribution.key", "", true},
    {"remote.file", "", false},
};

void flatten(const nlohmann::json& node, const std::string& prefix) {
    for (auto& [k, v] : node.items()) {
        std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object())
            flatten(v, key);
        else if (v.is_string())
            engine::Settings::set(key, v.get<std::string>());
        else if (v.is_boolean())
            engine::Settings::set(key, v.get<bool>() ? "1" : "0");
        else if (!v.is_null())
            engine::Settings::set(key, engine::JsonText::dump(v));
    }
}

}  // namespace

void SettingsLoader::registerDefaults() {
    for (const Known& k : kDefaults) engine::Settings::setDefault(k.key, k.value, k.secret);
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
    flatten(read.doc, "");
    return {};
}

std::string SettingsLoader::environmentName(const std::string& key) {
    std::string name = "GLOWFIX_";
    for (char c : key)
        name += (c == '.') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void SettingsLoader::applyEnvironment(char** environment) {
    if (!environment) return;
    auto known = engine::Settings::masked();  // every key registered so far
    for (char** e = environment; *e; ++e) {
        std::string_view entry(*e);
        if (entry.rfind("GLOWFIX_", 0) != 0) continue;
        std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        std::string name(entry.substr(0, eq));
        std::string value(entry.substr(eq + 1));
        for (auto& [key, unused] : known)
            if (environmentName(key) == name) engine::Settings::set(key, value);
    }
}

}  // namespace glowfix
