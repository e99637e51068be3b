#pragma once
// A short fingerprint of a package body for the log: its size and a 64-bit
// FNV-1a hash, so two runs can tell whether they read the same package
// without the log holding the whole text.
#include <string>
#include <string_view>

namespace game {

class PackageDigest {
  public:
    [[nodiscard]] static unsigned long long fnv1a64(std::string_view text);
    // "<size> bytes, fnv1a64 <16 hex digits>"
    [[nodiscard]] static std::string describe(std::string_view text);
};

}  // namespace game
