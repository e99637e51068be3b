/*
 * Maps a request path to a file below one root folder. The path is tidied as text and refused if
 * it holds dot names, then resolved on disk and checked against the root again, since links can
 * change where it leads.
 */
#include "apps/glowfix/ServedFolder.h"

namespace glowfix {
namespace {

namespace fs = std::filesystem;

bool hiddenOrParent(const fs::path& relative) {
    for (const fs::path& part : relative)
        if (!part.empty() && part.native().front() == '.') return true;
    return false;
}

}  // namespace

bool ServedFolder::setRoot(const fs::path& dir) {
    std::error_code ec;
    fs::path real = fs::canonical(dir, ec);
    if (ec || !fs::is_directory(real, ec)) return false;
    // Reached only on success, so a refused folder leaves the earlier root in place.
    root_ = std::move(real);
    return true;
}

std::optional<fs::path> ServedFolder::find(std::string_view requestPath) const {
    if (root_.empty() || requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    if (requestPath.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path asked = fs::path(requestPath.substr(1)).lexically_normal();
    if (asked.empty() || hiddenOrParent(asked)) return std::nullopt;
    std::error_code ec;
    // For "//etc/x" the asked path is absolute and replaces root_ in the join; insideRoot then
    // turns it down.
    const fs::path real = fs::canonical(root_ / asked, ec);
    if (ec || !insideRoot(real) || !fs::is_regular_file(real, ec)) return std::nullopt;
    return real;
}

// A symlink may point anywhere: what counts is where it really leads.
bool ServedFolder::insideRoot(const fs::path& real) const {
    // With root /srv/a, the file /srv/b/x gives ../b/x and is refused.
    const fs::path relative = real.lexically_relative(root_);
    return !relative.empty() && relative != "." && !hiddenOrParent(relative);
}

}  // namespace glowfix
