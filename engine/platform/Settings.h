#pragma once
// Deployment values and simulation behaviour, by dotted key ("ads.sdk_key",
// "data.url"). The program fills them from its config file, GLOWFIX_*
// environment variables and flags; tests set them directly. Secrets are marked
// so nothing prints them.
//
// Once the settings table is defined (services/SettingsTable), it gives every
// key its type, default and secrecy; a value never set reads as the table's
// default, and reading a key the table lacks is logged as an error once.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SettingSpec.h"

namespace engine {

class Settings {
  public:
    static void set(std::string key, std::string value);
    static void setDefault(std::string key, std::string value, bool secret = false);
    static void markSecret(std::string key);
    [[nodiscard]] static bool has(std::string_view key);
    [[nodiscard]] static std::string get(std::string_view key, std::string_view fallback = {});
    [[nodiscard]] static int getInt(std::string_view key, int fallback = 0);
    [[nodiscard]] static float getFloat(std::string_view key, float fallback = 0.0f);
    [[nodiscard]] static bool getBool(std::string_view key, bool fallback = false);
    [[nodiscard]] static bool isSecret(std::string_view key);
    // Every value, secrets shown as "***" (for --print-config).
    [[nodiscard]] static std::map<std::string, std::string> masked();
    // Values only; the table stays.
    static void reset();

    // The table lives as long as the program (a static array).
    static void defineTable(std::span<const SettingSpec> table);
    [[nodiscard]] static std::span<const SettingSpec> table();
    [[nodiscard]] static const SettingSpec* spec(std::string_view key);
    // Empty when the key is in the table and the value has its type; else one
    // line naming the key (and the nearest known keys) or the type.
    [[nodiscard]] static std::string check(std::string_view key, std::string_view value);
    // The known keys closest to `key` in spelling, nearest first.
    [[nodiscard]] static std::vector<std::string> nearestKeys(std::string_view key,
                                                              std::size_t count = 3);
};

}  // namespace engine
