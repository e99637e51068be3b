#pragma once
// Fills engine::Settings in order: defaults, the JSON config file, GLOWFIX_*
// environment variables, then flags (the caller sets those last).
#include <string>

namespace glowfix {

class SettingsLoader {
  public:
    // Every deployment value and simulation knob with its default.
    static void registerDefaults();
    // A JSON object; nested objects become dotted keys ({"ads": {"sdk_key": ..}} -> "ads.sdk_key").
    // Returns an error text, empty on success.
    static std::string applyConfigFile(const std::string& path);
    static std::string applyConfigText(const std::string& text);
    // GLOWFIX_ADS_SDK_KEY -> the known key whose environment name it is.
    static void applyEnvironment(char** environment);
    [[nodiscard]] static std::string environmentName(const std::string& key);
};

}  // namespace glowfix
