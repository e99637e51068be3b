/*
 * Picks the folder for the program's files, then makes sure it exists and takes new ones; an unset
 * and an empty variable count the same.
 */
#include "apps/glowfix/DataDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace glowfix {

std::string DataDirectory::resolve(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/glowfix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/glowfix";
    // With neither variable set, a folder under the current directory.
    return ".glowfix";
}

std::string DataDirectory::ensure(const std::string& path, const std::string& what) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return "cannot create " + what + " '" + path + "': " + ec.message();
    if (!std::filesystem::is_directory(path, ec))
        return what + " '" + path + "' is not a directory";
    // Making a file in a folder needs search permission as well as write permission.
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return "cannot write to " + what + " '" + path + "': " + std::strerror(errno);
    return {};
}

}  // namespace glowfix
