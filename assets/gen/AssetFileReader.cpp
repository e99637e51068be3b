/*
 * Reads records by name from a generated-asset file. open() loads the head of the file and checks
 * its directory into records_; texture() and mesh() later seek to a record in the still open
 * stream, verify its checksum and decode it. Nothing is cached, so asking twice for a name reads
 * and decodes it twice.
 */
#include "assets/gen/AssetFileReader.h"

#include <filesystem>

#include "assets/gen/AssetEncoding.h"
#include "assets/gen/AssetFileFormat.h"
#include "assets/gen/ByteReader.h"

namespace assets {

namespace {

// The header and directory are small; more than this is not a file of ours.
constexpr std::uint64_t kLargestHead = 1u << 20;

}  // namespace

std::string AssetFileReader::open(const std::string& path, const std::string& key) {
    records_.clear();
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return "cannot read it: " + ec.message();
    file_ = std::ifstream(path, std::ios::binary);
    // How long the directory is becomes known only by parsing it, so up to 1 MiB is read at once;
    // in a small file that takes in the records too.
    std::vector<std::uint8_t> head(std::min(fileSize, kLargestHead));
    if (!file_.read(reinterpret_cast<char*>(head.data()),
                    static_cast<std::streamsize>(head.size())))
        return "cannot read it";
    std::string error = readDirectory(head, fileSize, key);
    // Entries are stored before the head's checksum is verified, so a failure must drop them all.
    if (!error.empty()) records_.clear();
    return error;
}

std::string AssetFileReader::readDirectory(const std::vector<std::uint8_t>& head,
                                           std::uint64_t fileSize, const std::string& key) {
    ByteReader in(head);
    std::string magic(asset_file::kMagic.size(), '\0');
    in.raw(magic.data(), magic.size());
    if (!in.ok() || magic != asset_file::kMagic) return "not a generated-asset file";
    // Tested before anything behind it is read, since another version may lay out the rest
    // differently.
    if (const std::uint32_t version = in.u32(); version != asset_file::kVersion)
        return "format version " + std::to_string(version) + ", this program reads " +
               std::to_string(asset_file::kVersion);
    if (in.text() != key) return "made by other generator code (content key differs)";
    const std::uint32_t count = in.u32();
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        Record r;
        r.kind = in.u32();
        std::string name = in.text();
        r.offset = in.u64();
        r.size = in.u64();
        r.checksum = in.u32();
        // Written as a subtraction because offset + size could wrap round in 64 bits. In a file of
        // 100 bytes, offset 90 with size 20 fails, as only 10 remain.
        if (r.offset > fileSize || r.size > fileSize - r.offset) return "truncated or damaged";
        records_[std::move(name)] = r;
    }
    // Taken before the checksum is read, because the sum covers every byte of the head up to but
    // not including itself.
    const std::size_t headLength = in.position();
    const std::uint32_t headChecksum = in.u32();
    if (!in.ok() || headChecksum != asset_file::checksum(head.data(), headLength))
        return "truncated or damaged";
    return {};
}

std::vector<std::string> AssetFileReader::names() const {
    std::vector<std::string> out;
    for (const auto& [name, record] : records_) out.push_back(name);
    return out;
}

// An unknown name returns false and leaves error untouched, while a wrong kind or damage sets it;
// this is how callers tell absent from broken.
bool AssetFileReader::read(const std::string& name, std::uint32_t kind,
                           std::vector<std::uint8_t>& bytes, std::string& error) {
    const auto it = records_.find(name);
    if (it == records_.end()) return false;
    const Record& r = it->second;
    if (r.kind != kind) {
        error = "record '" + name + "' is of another kind";
        return false;
    }
    bytes.resize(r.size);
    // A read that failed earlier leaves the stream's fail bit set, and seekg would then do
    // nothing.
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(r.offset));
    if (!file_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(r.size)) ||
        asset_file::checksum(bytes.data(), bytes.size()) != r.checksum) {
        error = "record '" + name + "' is damaged";
        return false;
    }
    return true;
}

// Common path of texture() and mesh(): read the bytes, then hand them to the given decoder. A
// record can pass its checksum and still not decode, which gets an error text of its own.
template <typename Ptr, typename Decode>
Ptr AssetFileReader::decoded(const std::string& name, std::uint32_t kind, Decode decode,
                             std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!read(name, kind, bytes, error)) return nullptr;
    Ptr made = decode(bytes);
    if (!made) error = "record '" + name + "' does not decode";
    return made;
}

engine::Texture2DPtr AssetFileReader::texture(const std::string& name, std::string& error) {
    return decoded<engine::Texture2DPtr>(name, asset_file::kTexture, AssetEncoding::decodeTexture,
                                         error);
}

engine::MeshPtr AssetFileReader::mesh(const std::string& name, std::string& error) {
    return decoded<engine::MeshPtr>(name, asset_file::kMesh, AssetEncoding::decodeMesh, error);
}

}  // namespace assets
