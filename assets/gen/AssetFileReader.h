#pragma once
// Opens a generated-asset file and reads its records on demand. The file is
// refused as a whole when it is missing, unreadable, of another format
// version or content key, or when its header or directory do not hold
// together; a record whose checksum fails is refused when read.
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace assets {

class AssetFileReader {
  public:
    // An error text saying why the file is refused, empty when it is taken.
    [[nodiscard]] std::string open(const std::string& path, const std::string& key);
    [[nodiscard]] bool has(const std::string& name) const { return records_.contains(name); }
    [[nodiscard]] std::vector<std::string> names() const;
    // Null with `error` set when the record is damaged or of the other kind;
    // null with `error` empty when the file has no such record.
    [[nodiscard]] engine::Texture2DPtr texture(const std::string& name, std::string& error);
    [[nodiscard]] engine::MeshPtr mesh(const std::string& name, std::string& error);

  private:
    struct Record {
        std::uint32_t kind = 0;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;
    };
    [[nodiscard]] std::string readDirectory(const std::vector<std::uint8_t>& head,
                                            std::uint64_t fileSize, const std::string& key);
    [[nodiscard]] bool read(const std::string& name, std::uint32_t kind,
                            std::vector<std::uint8_t>& bytes, std::string& error);
    template <typename Ptr, typename Decode>
    [[nodiscard]] Ptr decoded(const std::string& name, std::uint32_t kind, Decode decode,
                              std::string& error);

    std::ifstream file_;
    std::map<std::string, Record> records_;
};

}  // namespace assets
