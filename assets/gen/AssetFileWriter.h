#pragma once
// Collects generated assets, each encoded as it is added, and writes them as
// one file: a header (magic, format version, the generator's content key), a
// directory of named records with their place, length and checksum, then the
// records.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/gen/AssetRecorder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace assets {

class AssetFileWriter : public AssetRecorder {
  public:
    void add(const std::string& name, const engine::Texture2D& texture) override;
    void add(const std::string& name, const engine::Mesh& mesh) override;
    [[nodiscard]] std::size_t size() const { return records_.size(); }
    // Writes beside the path and renames, so a reader never sees half a file;
    // an error text, empty on success.
    [[nodiscard]] std::string write(const std::string& path, const std::string& key) const;

  private:
    struct Record {
        std::uint32_t kind;
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    [[nodiscard]] std::vector<std::uint8_t> header(const std::string& key) const;

    std::vector<Record> records_;
};

}  // namespace assets
