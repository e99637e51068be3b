// Feeds arbitrary bytes as the remote configuration's answer file, read the way
// the game reads it: the fetch, then every key the game asks for.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Settings.h"
#include "fuzz/FuzzTarget.h"
#include "services/RemoteConfigSimulated.h"

GLOWFIX_FUZZ_TARGET(remote_config) {
    // Computed once per process, since it is static; the process id in the name keeps fuzzing
    // processes running side by side from overwriting each other's file.
    static const std::string file = (std::filesystem::temp_directory_path() /
                                     ("glowfix-fuzz-remote-" + std::to_string(::getpid())))
                                        .string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the fetch below; trunc drops what a longer earlier input left.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // Clears what an earlier input or another target in the same process has set.
    engine::Settings::reset();
    engine::Settings::set("remote_config.file", file);
    engine::Settings::set("remote_config.delay", "0");
    engine::Settings::set("remote_config.cache_file", "");
    services::RemoteConfigSimulated remote;
    remote.FetchConfigs(nlohmann::json::object(), nlohmann::json::object());
    remote.poll();
    const services::RuntimeConfig& config = remote.appConfig();
    for (const char* key :
         {"ios_interstitial_distance_time", "android_interstitial_distance_time",
          "ios_idle_interstitial_distance_time", "android_idle_interstitial_distance_time"})
        (void)config.GetFloat(key, 0.0f);
    for (const char* key : {"use_sheet", "test_name"}) (void)config.GetString(key, "");
    // These names come from the loaded configuration, so each value is read as a number and as a
    // flag whatever its type.
    for (const std::string& key : config.GetKeys()) {
        (void)config.GetInt(key);
        (void)config.GetBool(key);
    }
    std::filesystem::remove(file);
    return 0;
}
