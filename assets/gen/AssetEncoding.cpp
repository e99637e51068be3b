/*
 * Turns textures and meshes into byte records and back. Each encode() writes its fields in a fixed
 * order with no tags, and the matching decode function must read them in that same order. Decoding
 * checks counts against what is already known before using them, and returns null if the record
 * runs short, contradicts itself or has bytes left over.
 */
#include "assets/gen/AssetEncoding.h"

#include <bit>
#include <cstring>

#include "assets/gen/ByteReader.h"
#include "assets/gen/ByteWriter.h"

namespace assets {

// Pixels, vectors and counts are copied as they lie in memory, so the byte order is part of the
// format.
static_assert(std::endian::native == std::endian::little, "the asset file is little-endian");
static_assert(sizeof(engine::Color32) == 4);
// Any padding inside these types would end up in the file and shift the data behind it.
static_assert(sizeof(glm::vec3) == 12 && sizeof(glm::vec2) == 8);

namespace {

using engine::Color32;

// A run header: the top bit marks a run of one colour, the rest counts pixels.
constexpr std::uint32_t kRepeat = 0x80000000u;
// A run takes 8 bytes, header and colour. Two equal pixels take 8 as literals too, and breaking a
// stretch for them could cost another header; three take 12, so from there a run pays.
constexpr std::size_t kShortestRun = 3;
constexpr std::uint32_t kMaxCount = 0x7fffffffu;

bool same(Color32 a, Color32 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Needs at < px.size() and returns at least 1, so writeRuns() can step on by the result.
std::size_t runLength(const std::vector<Color32>& px, std::size_t at) {
    std::size_t end = at + 1;
    while (end < px.size() && end - at < kMaxCount && same(px[end], px[at])) ++end;
    return end - at;
}

void writeLiterals(ByteWriter& out, const std::vector<Color32>& px, std::size_t from,
                   std::size_t to) {
    // An empty stretch must not be written: readRuns() takes a count of zero as damage.
    if (to == from) return;
    out.u32(static_cast<std::uint32_t>(to - from));
    out.raw(px.data() + from, (to - from) * sizeof(Color32));
}

// Pixels from literalFrom up to at are waiting to be written as literals. For A B B C C C C the
// pair B B joins the stretch, then the four C flush it: a literal header with 3 pixels, and a run
// header with 4 and one colour, 24 bytes instead of 28.
void writeRuns(ByteWriter& out, const std::vector<Color32>& px) {
    std::size_t literalFrom = 0;
    std::size_t at = 0;
    while (at < px.size()) {
        const std::size_t run = runLength(px, at);
        // The second test keeps a stretch's length within the 31 bits of its header. A full
        // stretch is flushed without moving at, and the next pass starts a new one there.
        if (run < kShortestRun && at - literalFrom < kMaxCount - kShortestRun) {
            at += run;
            continue;
        }
        writeLiterals(out, px, literalFrom, at);
        if (run >= kShortestRun) {
            out.u32(kRepeat | static_cast<std::uint32_t>(run));
            out.raw(&px[at], sizeof(Color32));
            at += run;
        }
        literalFrom = at;
    }
    writeLiterals(out, px, literalFrom, at);
}

bool readRuns(ByteReader& in, std::vector<Color32>& px) {
    std::size_t at = 0;
    while (at < px.size() && in.ok()) {
        const std::uint32_t head = in.u32();
        const std::size_t count = head & kMaxCount;
        // Checked before any pixel is written. A zero count would never move at forward, and a
        // count above the space left would write past the end of px.
        if (count == 0 || count > px.size() - at) return false;
        if (head & kRepeat) {
            Color32 c{};
            in.raw(&c, sizeof c);
            std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(at), count, c);
        } else {
            in.raw(px.data() + at, count * sizeof(Color32));
        }
        at += count;
    }
    return in.ok() && at == px.size();
}

}  // namespace

std::vector<std::uint8_t> AssetEncoding::encode(const engine::Texture2D& texture) {
    ByteWriter out;
    out.text(texture.name);
    out.u32(static_cast<std::uint32_t>(texture.width()));
    out.u32(static_cast<std::uint32_t>(texture.height()));
    writeRuns(out, texture.GetPixels32());
    // bytes is a member of out, so a plain return would copy it; the move hands over the buffer.
    return std::move(out.bytes);
}

engine::Texture2DPtr AssetEncoding::decodeTexture(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::string name = in.text();
    const std::uint32_t width = in.u32();
    const std::uint32_t height = in.u32();
    // Caps each side at 16384 before the texture is allocated, so a damaged size cannot ask for a
    // huge buffer.
    constexpr std::uint32_t kLargest = 1u << 14;
    if (!in.ok() || width == 0 || height == 0 || width > kLargest || height > kLargest)
        return nullptr;
    auto texture =
        std::make_shared<engine::Texture2D>(static_cast<int>(width), static_cast<int>(height));
    texture->name = std::move(name);
    if (!readRuns(in, texture->pixels()) || !in.atEnd()) return nullptr;
    // As the painters leave it: the whole picture published once.
    texture->markDirty({0, 0, texture->width(), texture->height()});
    texture->Apply();
    return texture;
}

std::vector<std::uint8_t> AssetEncoding::encode(const engine::Mesh& mesh) {
    ByteWriter out;
    out.text(mesh.name);
    out.array(mesh.vertices);
    out.array(mesh.normals);
    out.array(mesh.uv);
    out.array(mesh.colors);
    out.array(mesh.triangles);
    out.raw(&mesh.bounds.center, sizeof mesh.bounds.center);
    out.raw(&mesh.bounds.extents, sizeof mesh.bounds.extents);
    const int subMeshes = mesh.subMeshCount();
    out.u32(static_cast<std::uint32_t>(subMeshes));
    // Only the lengths are stored, as the indices already went out in one list; sub-meshes must
    // therefore follow each other in it without gaps.
    for (int i = 0; i < subMeshes; ++i)
        out.u32(static_cast<std::uint32_t>(mesh.subMesh(i).indexCount));
    out.u32(static_cast<std::uint32_t>(mesh.blendShapeCount()));
    for (int i = 0; i < mesh.blendShapeCount(); ++i) {
        const engine::BlendShape& shape = *mesh.blendShape(i);
        out.text(shape.name);
        out.array(shape.deltaVertices);
        out.array(shape.deltaNormals);
    }
    return std::move(out.bytes);
}

namespace {

// Lays the index list out again in sub-meshes of the lengths read.
bool readSubMeshes(ByteReader& in, engine::Mesh& mesh) {
    const std::uint32_t count = in.u32();
    // Bounds the count before the vector is sized by it. The extra 1 admits a mesh with no indices
    // and a single sub-mesh.
    if (!in.ok() || count == 0 || count > mesh.triangles.size() + 1) return false;
    std::vector<std::uint32_t> lengths(count);
    std::size_t total = 0;
    for (std::uint32_t& length : lengths) total += (length = in.u32());
    // The lengths must use up the index list exactly, which keeps the ranges below inside it.
    if (!in.ok() || total != mesh.triangles.size()) return false;
    if (count == 1) return true;
    // A copy, so that the iterators stay valid while SetTriangles works on the mesh. With lengths
    // 6 and 3, sub-mesh 0 gets indices 0 to 5 and sub-mesh 1 gets 6 to 8.
    const std::vector<int> all = mesh.triangles;
    auto first = all.begin();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto last = first + static_cast<std::ptrdiff_t>(lengths[i]);
        mesh.SetTriangles(std::vector<int>(first, last), static_cast<int>(i));
        first = last;
    }
    return true;
}

bool readBlendShapes(ByteReader& in, engine::Mesh& mesh) {
    const std::uint32_t count = in.u32();
    // The count has no upper bound of its own; a damaged one ends the loop once the reader runs
    // out of bytes.
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        engine::BlendShape shape;
        shape.name = in.text();
        shape.deltaVertices = in.array<glm::vec3>();
        shape.deltaNormals = in.array<glm::vec3>();
        mesh.AddBlendShape(std::move(shape));
    }
    return in.ok() && mesh.blendShapeCount() == static_cast<int>(count);
}

}  // namespace

engine::MeshPtr AssetEncoding::decodeMesh(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = in.text();
    mesh->vertices = in.array<glm::vec3>();
    mesh->normals = in.array<glm::vec3>();
    mesh->uv = in.array<glm::vec2>();
    mesh->colors = in.array<engine::Color>();
    mesh->triangles = in.array<int>();
    in.raw(&mesh->bounds.center, sizeof mesh->bounds.center);
    in.raw(&mesh->bounds.extents, sizeof mesh->bounds.extents);
    // The order matters: each step reads on from where the last one stopped, so atEnd() means
    // something only after the blend shapes.
    if (!in.ok() || !readSubMeshes(in, *mesh) || !readBlendShapes(in, *mesh) || !in.atEnd() ||
        !mesh->isValid())
        return nullptr;
    return mesh;
}

}  // namespace assets
