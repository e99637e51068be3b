#pragma once
// Fills engine::Settings in order: defaults, the JSON config file, GLOWFIX_*
// environment variables, then flags (the caller sets those last).
#include <string>

#include "engine/platform/SettingSpec.h"

namespace glowfix {

class SettingsLoader {
  public:
    // Every deployment value and simulation knob with its default: the
    // settings table (services/SettingsTable.cpp). Every source below goes by
    // it: an unknown key or a value of the wrong type is an error naming them.
    static void registerDefaults();
    // A JSON object; nested objects become dotted keys ({"ads": {"sdk_key": ..}} -> "ads.sdk_key").
    // Returns an error text, empty on success.
    static std::string applyConfigFile(const std::string& path);
    static std::string applyConfigText(const std::string& text);
    // GLOWFIX_ADS_SDK_KEY -> the known key whose environment name it is.
    // Returns an error text, empty on success.
    static std::string applyEnvironment(char** environment);
    // KEY=VALUE from --set. Returns an error text, empty on success.
    static std::string applySet(const std::string& assignment);
    [[nodiscard]] static std::string environmentName(const std::string& key);

  private:
    [[nodiscard]] static const engine::SettingSpec* rowOfEnvironmentName(const std::string& name);
    [[nodiscard]] static std::string unknownVariable(const std::string& name);
};

}  // namespace glowfix
