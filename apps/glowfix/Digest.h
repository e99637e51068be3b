#pragma once
// SHA-256 digests of what a run starts from: the data package's text and the
// preference store's rows (not the file's bytes, which SQLite may lay out
// differently for the same content).
#include <string>
#include <string_view>

namespace glowfix {

class Digest {
  public:
    // Lower-case hex.
    [[nodiscard]] static std::string sha256(std::string_view bytes);
    // The package as the game would download it from url (http only); sets error on failure.
    [[nodiscard]] static std::string ofPackageAt(const std::string& url, std::string& error);
    // Every row of the store in key order; a missing file is an empty store.
    // Returns an empty text when the file cannot be read as a store.
    [[nodiscard]] static std::string ofPrefsStore(const std::string& path);
};

}  // namespace glowfix
