#pragma once
// Deployment values and simulation behaviour, by dotted key ("ads.sdk_key",
// "data.url"). The program fills them from its config file, GLOWFIX_*
// environment variables and flags; tests set them directly. Secrets are marked
// so nothing prints them.
#include <map>
#include <string>
#include <string_view>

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
    static void reset();
};

}  // namespace engine
