#pragma once
// What the writer and the reader of the generated-asset file agree on.
#include <cstdint>
#include <string_view>

namespace assets::asset_file {

constexpr std::string_view kMagic{"GLOWFIXA", 8};
// Bumped whenever the layout of the file or of a record changes.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kTexture = 1;
constexpr std::uint32_t kMesh = 2;

}  // namespace assets::asset_file
