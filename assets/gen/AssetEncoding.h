#pragma once
// The records of the generated-asset file: a texture as its size, name and
// pixels in packed runs (a run of one colour, or a stretch of differing
// colours), a mesh as its arrays, sub-mesh lengths and blend shapes. Floats are
// kept as their bits, so what is read back equals what was made.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace assets {

class AssetEncoding {
  public:
    [[nodiscard]] static std::vector<std::uint8_t> encode(const engine::Texture2D& texture);
    [[nodiscard]] static std::vector<std::uint8_t> encode(const engine::Mesh& mesh);
    // Null when the record is damaged.
    [[nodiscard]] static engine::Texture2DPtr decodeTexture(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static engine::MeshPtr decodeMesh(std::span<const std::uint8_t> bytes);
};

}  // namespace assets
