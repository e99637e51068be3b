/*
 * Turns assets into one asset file. Each asset is encoded when added and kept as bytes in call
 * order; writing puts a header and directory built from those bytes before the records. The
 * directory's places hold only while both steps go through the records in the same order.
 */
#include "assets/gen/AssetFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "assets/gen/AssetEncoding.h"
#include "assets/gen/AssetFileFormat.h"
#include "assets/gen/ByteWriter.h"

namespace assets {

void AssetFileWriter::add(const std::string& name, const engine::Texture2D& texture) {
    records_.push_back({asset_file::kTexture, name, AssetEncoding::encode(texture)});
}

void AssetFileWriter::add(const std::string& name, const engine::Mesh& mesh) {
    records_.push_back({asset_file::kMesh, name, AssetEncoding::encode(mesh)});
}

std::vector<std::uint8_t> AssetFileWriter::header(const std::string& key) const {
    std::vector<std::uint32_t> sums;
    for (const Record& r : records_)
        sums.push_back(asset_file::checksum(r.bytes.data(), r.bytes.size()));
    // The directory's places depend on its own length: lay it out once to measure it.
    std::uint64_t start = 0;
    ByteWriter out;
    // The first pass counts places from 0 just to learn the length; the second writes the real
    // ones. This needs the place field to take the same room whatever its value. With 100 bytes of
    // header and directory and records of 10 and 20 bytes, the places become 104 and 114.
    for (int pass = 0; pass < 2; ++pass) {
        out.bytes.clear();
        out.raw(asset_file::kMagic.data(), asset_file::kMagic.size());
        out.u32(asset_file::kVersion);
        out.text(key);
        out.u32(static_cast<std::uint32_t>(records_.size()));
        std::uint64_t at = start;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Record& r = records_[i];
            out.u32(r.kind);
            out.text(r.name);
            out.u64(at);
            out.u64(r.bytes.size());
            out.u32(sums[i]);
            at += r.bytes.size();
        }
        start = out.bytes.size() + sizeof(std::uint32_t);
    }
    out.u32(asset_file::checksum(out.bytes.data(), out.bytes.size()));
    // A plain return would copy here, since `bytes` is a member of the local.
    return std::move(out.bytes);
}

std::string AssetFileWriter::write(const std::string& path, const std::string& key) const {
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        const std::vector<std::uint8_t> head = header(key);
        file.write(reinterpret_cast<const char*>(head.data()),
                   static_cast<std::streamsize>(head.size()));
        for (const Record& r : records_)
            file.write(reinterpret_cast<const char*>(r.bytes.data()),
                       static_cast<std::streamsize>(r.bytes.size()));
        // A failed open or write leaves the stream failed, so this one test covers the steps above
        // too.
        if (!file.flush()) return "cannot write '" + temporary + "'";
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) return "cannot rename '" + temporary + "': " + ec.message();
    return {};
}

}  // namespace assets
