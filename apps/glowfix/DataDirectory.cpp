/*
 * Chooses the data folder from the request, then the environment, and creates it on demand. The
 * two steps are separate, so a path can be resolved and shown without touching the disk.
 */
#include "apps/glowfix/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glowfix {

std::string DataDirectory::resolve(const std::string& requested) {
    if (!requested.empty()) return requested;
    // An empty variable counts as unset; otherwise the path would become "/glowfix" at the file
    // system root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/glowfix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/glowfix";
    return ".glowfix";
}

std::string DataDirectory::ensure(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A folder that already exists is not an error here, so repeated runs pass.
    if (ec) return "cannot create data directory '" + path + "': " + ec.message();
    if (!std::filesystem::is_directory(path, ec))
        return "data directory '" + path + "' is not a directory";
    return {};
}

}  // namespace glowfix
