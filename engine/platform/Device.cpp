/*
 * Answers questions about the device from settings, falling back to the environment, uname or
 * fixed defaults. The setters write the same settings the getters read, so a change shows at the
 * next query and nothing is cached here. Language text passes through one normalising step before
 * it is returned or matched against the table.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

// "ja_JP.UTF-8" -> "ja"; "C" and "POSIX" are the plain English locale.
std::string baseCode(std::string_view code) {
    std::string out;
    for (char c : code) {
        // Stops at the first character that is not a letter, so "pt-BR" gives "pt" and "123" gives
        // an empty string.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (out == "c" || out == "posix") return "en";
    return out;
}

std::string environmentLanguage() {
    // The first non-empty variable wins, in the POSIX order of precedence for message locales.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return "en";
}

std::string unameDescription() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

}  // namespace

SystemLanguage Device::languageFromCode(std::string_view code) {
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"zh", SystemLanguage::Chinese}, {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},  {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},  {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian}, {"es", SystemLanguage::Spanish},
    };
    // Accepts full locale names as well as bare codes. The whole base must match: "eng" stays
    // "eng" and yields Unknown.
    std::string base = baseCode(code);
    for (const auto& [c, lang] : table)
        if (base == c) return lang;
    return SystemLanguage::Unknown;
}

std::string Device::languageCode() {
    // When the setting is present the environment is not consulted.
    std::string code =
        Settings::has("device.language") ? Settings::get("device.language") : environmentLanguage();
    return baseCode(code);
}

SystemLanguage Device::systemLanguage() {
    return languageFromCode(languageCode());
}

NetworkReachability Device::internetReachability() {
    // The offline switch overrides the reachability setting, so "carrier" still reports
    // NotReachable while it is on.
    if (Settings::getBool("net.offline", false)) return NetworkReachability::NotReachable;
    std::string r = Settings::get("device.reachability", "lan");
    if (r == "none") return NetworkReachability::NotReachable;
    if (r == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    // An unrecognised word counts as the local network, the same as the default.
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string Device::deviceModel() {
    return Settings::get("device.model", "Linux PC");
}

std::string Device::operatingSystem() {
    return Settings::has("device.os") ? Settings::get("device.os") : unameDescription();
}

std::string Device::appVersion() {
    return Settings::get("app.version", GLOWFIX_VERSION);
}

void Device::setLanguage(std::string code) {
    Settings::set("device.language", std::move(code));
}
void Device::setOffline(bool offline) {
    // Leaves the reachability setting alone, so going back online restores the earlier kind of
    // connection.
    Settings::set("net.offline", offline ? "1" : "0");
}

void Device::setReachability(NetworkReachability reachability) {
    // These words must match the ones internetReachability compares with. Choosing a reachable
    // kind does not lift the offline switch.
    const char* v = reachability == NetworkReachability::NotReachable ? "none"
                    : reachability == NetworkReachability::ReachableViaCarrierDataNetwork
                        ? "carrier"
                        : "lan";
    Settings::set("device.reachability", v);
}

void Device::setDeviceModel(std::string model) {
    Settings::set("device.model", std::move(model));
}
void Device::setOperatingSystem(std::string description) {
    Settings::set("device.os", std::move(description));
}
void Device::setAppVersion(std::string version) {
    Settings::set("app.version", std::move(version));
}

}  // namespace engine
