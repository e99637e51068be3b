#pragma once
// The data package that ships with the game: built at start-up from the CSV
// sheets (under <prefix>/share/glowfix/data when installed, assets/data in
// the source tree, or the folder the setting "data.sheets_dir" names) and
// served on loopback, so a fresh checkout plays without setup.
#include <filesystem>
#include <string_view>

#include "game/data/PackageBuilder.h"

namespace game {

class BundledPackage {
  public:
    // Where the package is served; the address ends as the game expects.
    static constexpr std::string_view kPath = "/glowfix/data_idle_v7.json";
    static constexpr std::string_view kSheetsDirSetting = "data.sheets_dir";

    [[nodiscard]] static std::filesystem::path sheetsDir();
    [[nodiscard]] static PackageBuilder::Result build();
};

}  // namespace game
