// Feeds arbitrary bytes to the reader of --config files, over the real table
// of settings: an error text or applied settings, never a crash.
#include "apps/glowfix/SettingsLoader.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzTarget.h"

GLOWFIX_FUZZ_TARGET(settings_file) {
    engine::Settings::reset();
    glowfix::SettingsLoader::registerDefaults();
    (void)glowfix::SettingsLoader::applyConfigText(std::string(fuzz::textOf(bytes, size)));
    (void)engine::Settings::masked();
    return 0;
}
