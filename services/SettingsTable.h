#pragma once
// The program's one settings table: every key any part of the program reads
// by name, with its type, default, secrecy and one line of help. The config
// file, the GLOWFIX_* variables, --set and --print-config all go by it, and
// engine::Settings answers a value never set with the default given here.
#include <span>

#include "engine/platform/SettingSpec.h"

namespace services {

class SettingsTable {
  public:
    [[nodiscard]] static std::span<const engine::SettingSpec> rows();
    // Makes this the table engine::Settings goes by.
    static void install();
};

}  // namespace services
