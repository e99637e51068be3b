#pragma once
// What the writer and the reader of the generated-asset file agree on.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace assets::asset_file {

constexpr std::string_view kMagic{"GLOWFIXA", 8};
// Bumped whenever the layout of the file or of a record changes.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kTexture = 1;
constexpr std::uint32_t kMesh = 2;

// The CRC-32 that guards the head and each record.
inline std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
}

}  // namespace assets::asset_file
