/*
 * Chooses the folder of CSV sheets and has the package built from it.
 */
#include "game/data/BundledPackage.h"

#include <string>

#include "engine/platform/AppPaths.h"
#include "engine/platform/Settings.h"

namespace game {

std::filesystem::path BundledPackage::sheetsDir() {
    std::string configured = engine::Settings::get(kSheetsDirSetting);
    // An empty setting counts as unset and leaves the choice to AppPaths.
    if (!configured.empty()) return configured;
    return engine::AppPaths::sheetsDir();
}

PackageBuilder::Result BundledPackage::build() {
    return PackageBuilder::build(sheetsDir());
}

}  // namespace game
