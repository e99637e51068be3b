/*
 * Resolves resource folders from the running binary's real location, checking the disk again on
 * each call.
 */
#include "engine/platform/AppPaths.h"

namespace engine {

std::filesystem::path AppPaths::executableDir() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

std::filesystem::path AppPaths::installedShareDir() {
    std::error_code ec;
    // The first parent_path drops the file name, this one drops bin: /opt/bin/glowfix gives
    // /opt/share/glowfix.
    const std::filesystem::path share = executableDir().parent_path() / "share" / "glowfix";
    // Requiring data here lets sheetsDir append it without a check of its own.
    return std::filesystem::is_directory(share / "data", ec) ? share : std::filesystem::path{};
}

std::filesystem::path AppPaths::sheetsDir() {
    const std::filesystem::path share = installedShareDir();
    if (!share.empty()) return share / "data";
    return std::filesystem::path(GLOWFIX_SOURCE_DIR) / "assets" / "data";
}

std::filesystem::path AppPaths::fontsDir() {
    std::error_code ec;
    const std::filesystem::path share = installedShareDir();
    // A share folder proves only that data exists, so fonts is tested separately.
    if (!share.empty() && std::filesystem::is_directory(share / "fonts", ec))
        return share / "fonts";
    return "/usr/share/fonts";
}

}  // namespace engine
