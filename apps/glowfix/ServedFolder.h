#pragma once
// The files a package server may hand out from its folder: regular files whose
// real location (symlinks resolved) lies inside the folder, reached without a
// dot-leading name on the way (no ".git", no ".env", no ".."), and no NUL.
#include <filesystem>
#include <optional>
#include <string_view>

namespace glowfix {

class ServedFolder {
  public:
    // False when dir is not a folder.
    bool setRoot(const std::filesystem::path& dir);
    [[nodiscard]] bool empty() const { return root_.empty(); }

    // The file to answer a decoded request path with, or nothing.
    [[nodiscard]] std::optional<std::filesystem::path> find(std::string_view requestPath) const;

  private:
    [[nodiscard]] bool insideRoot(const std::filesystem::path& real) const;

    std::filesystem::path root_;  // canonical
};

}  // namespace glowfix
