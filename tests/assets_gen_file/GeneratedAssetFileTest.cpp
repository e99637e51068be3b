// The asset file the generator makes at build time holds exactly what the
// program would make in process, and a file that does not hold together is
// refused so that the assets are made as before.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "assets/gen/AssetFileReader.h"
#include "assets/gen/AssetFileWriter.h"
#include "assets/gen/AssetRecorder.h"
#include "assets/gen/AssetWarmUp.h"
#include "assets/gen/BakedAssets.h"
#include "engine/core/Debug.h"

namespace {

using assets::AssetFileReader;
using assets::BakedAssets;

// Keeps a copy of every asset made in process.
class Keeper : public assets::AssetRecorder {
  public:
    // Keyed by name, so the loops of the test walk the copies in name order and look each one up
    // in the file by the same key.
    std::map<std::string, engine::Texture2D> textures;
    std::map<std::string, engine::Mesh> meshes;
    void add(const std::string& name, const engine::Texture2D& t) override {
        // A name that is added again keeps its first copy: emplace leaves an existing entry alone.
        textures.emplace(name, t);
    }
    void add(const std::string& name, const engine::Mesh& m) override { meshes.emplace(name, m); }
};

// Compares sizes first, then raw bytes, which is stricter than == for floats: 0.0 and -0.0 count
// as different, while two NaNs with the same bits count as equal. The empty test keeps memcmp away
// from the data() of an empty vector, which may be null.
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The sizes are asserted before the pixels, so a wrong size is reported as such and not as a mere
// pixel difference. An ASSERT here leaves this helper but not the calling test, which goes on to
// the next asset.
void expectSameTexture(const engine::Texture2D& made, const engine::Texture2D& loaded) {
    EXPECT_EQ(loaded.name, made.name);
    ASSERT_EQ(loaded.width(), made.width());
    ASSERT_EQ(loaded.height(), made.height());
    EXPECT_TRUE(sameBits(loaded.GetPixels32(), made.GetPixels32()));
    // Published as the painters leave it: all of it once, nothing pending.
    const engine::PixelRect all{0, 0, made.width(), made.height()};
    // Both textures are held to the same rule, so a change in how the made one is published fails
    // here too, and not just a loaded one that differs from it.
    for (const engine::Texture2D* t : {&made, &loaded}) {
        const engine::PixelRect published = t->changedSince(0);
        // std::tie compares the four fields one by one, so the rectangle type needs no operator==
        // of its own.
        EXPECT_EQ(std::tie(published.x, published.y, published.width, published.height),
                  std::tie(all.x, all.y, all.width, all.height))
            << t->name;
        EXPECT_TRUE(t->pendingDirty().empty()) << t->name;
    }
}

void expectSameMesh(const engine::Mesh& made, const engine::Mesh& loaded) {
    EXPECT_EQ(loaded.name, made.name);
    EXPECT_TRUE(sameBits(loaded.vertices, made.vertices));
    EXPECT_TRUE(sameBits(loaded.normals, made.normals));
    EXPECT_TRUE(sameBits(loaded.uv, made.uv));
    EXPECT_TRUE(sameBits(loaded.colors, made.colors));
    EXPECT_EQ(loaded.triangles, made.triangles);
    EXPECT_EQ(std::memcmp(&loaded.bounds, &made.bounds, sizeof made.bounds), 0);
    // The counts have to agree before the loops run: both loops go by the count of the made mesh
    // and index the loaded one with it, so a loaded mesh with fewer entries would be read past its
    // end.
    ASSERT_EQ(loaded.subMeshCount(), made.subMeshCount());
    for (int i = 0; i < made.subMeshCount(); ++i) {
        EXPECT_EQ(loaded.subMesh(i).indexStart, made.subMesh(i).indexStart);
        EXPECT_EQ(loaded.subMesh(i).indexCount, made.subMesh(i).indexCount);
    }
    ASSERT_EQ(loaded.blendShapeCount(), made.blendShapeCount());
    for (int i = 0; i < made.blendShapeCount(); ++i) {
        const engine::BlendShape& a = *made.blendShape(i);
        const engine::BlendShape& b = *loaded.blendShape(i);
        EXPECT_EQ(b.name, a.name);
        EXPECT_TRUE(sameBits(b.deltaVertices, a.deltaVertices)) << a.name;
        EXPECT_TRUE(sameBits(b.deltaNormals, a.deltaNormals)) << a.name;
    }
}

// Run in a process of its own (as CTest runs each case): the getters make
// every shared asset here, none having been asked for before.
TEST(GeneratedAssetFile, EveryAssetLoadedEqualsTheOneMadeInProcess) {
    Keeper made;
    BakedAssets::makeAll(&made);
    // Runs the warm-up until a step returns false, before anything that was kept is looked at.
    while (assets::AssetWarmUp::step()) {
    }
    BakedAssets::makeAll(nullptr);
    // With nothing kept, the two loops below would compare nothing and the test would still pass.
    ASSERT_FALSE(made.textures.empty());
    ASSERT_FALSE(made.meshes.empty());

    AssetFileReader file;
    ASSERT_EQ(file.open(BakedAssets::defaultPath(), BakedAssets::sourceKey()), "");
    // The loops look up the made names, so they would miss a record that is in the file but was
    // never made. Equal counts close that gap.
    EXPECT_EQ(file.names().size(), made.textures.size() + made.meshes.size());
    std::string error;
    for (const auto& [name, texture] : made.textures) {
        // Adds the asset's name to failures reported inside the helper, whose own messages mostly
        // do not say which asset was compared.
        SCOPED_TRACE(name);
        const engine::Texture2DPtr loaded = file.texture(name, error);
        // Has to stop the test on null, as the next line dereferences the pointer. The reader's
        // error text is printed with the failure.
        ASSERT_TRUE(loaded) << error;
        expectSameTexture(texture, *loaded);
    }
    for (const auto& [name, mesh] : made.meshes) {
        SCOPED_TRACE(name);
        const engine::MeshPtr loaded = file.mesh(name, error);
        ASSERT_TRUE(loaded) << error;
        expectSameMesh(mesh, *loaded);
    }
}

// ---- refused files ------------------------------------------------------------------------------

// A small file of one picture and one mesh, with pixels of runs and of stretches.
std::vector<char> smallFile(const std::filesystem::path& path) {
    // The fill colour stays in 31 of the 32 rows, which gives long runs of equal pixels. Red 10 is
    // also what the last test expects just outside the painted row.
    engine::Texture2D picture(64, 32, {10, 20, 30, 255});
    // Row 7 becomes a ramp in which no pixel equals its neighbour. The largest value, 63 * 4 =
    // 252, still fits in a byte, so the cast loses nothing.
    for (int x = 0; x < 64; ++x)
        picture.SetPixel32(x, 7, {static_cast<std::uint8_t>(x * 4), 1, 2, 3});
    picture.Apply();
    engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Each submesh gets one triangle, and the second has its own index order, so mixed-up
    // submeshes can be told apart.
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({1, 3, 2}, 1);
    // One delta for each of the four vertices. The 0.5 in the last one is what the final test
    // looks for at index 3.
    mesh.AddBlendShapeFrame("lift", {{0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0.5f, 0}});
    assets::AssetFileWriter writer;
    writer.add("mesh", mesh);
    writer.add("picture", picture);  // last: the file ends in its stretch of pixels
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void and this one
    // returns the bytes.
    EXPECT_EQ(writer.write(path.string(), BakedAssets::sourceKey()), "");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One way to spoil the file: apply edits the bytes in memory, and the test writes them back before
// the program sees them.
struct Damage {
    const char* name;
    std::function<void(std::vector<char>&)> apply;
    const char* why;  // what the log line says
    // Set when the file is to be deleted after writing. Cases that leave it out keep their damaged
    // file.
    bool removed = false;
};

class RefusedFile : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        // The process id keeps cases apart that run at the same time in processes of their own.
        dir_ = std::filesystem::temp_directory_path() /
               ("glowfix-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Debug::setCapture(true);
        // Lines captured earlier in the same process would otherwise be added to this case's count
        // of log lines.
        engine::Debug::clearCaptured();
    }
    void TearDown() override {
        engine::Debug::setCapture(false);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

void flip(std::vector<char>& bytes, std::size_t at) {
    // XOR with a value that is not zero changes the byte whatever it held, so the damage cannot
    // turn out to be no change.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
}

TEST_P(RefusedFile, IsRefusedWithOneLogLineAndTheAssetsAreMade) {
    const std::filesystem::path path = dir_ / "assets.bin";
    std::vector<char> bytes = smallFile(path);
    GetParam().apply(bytes);
    {
        // The inner block closes the stream, and so flushes it, before useFile is given the path.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (GetParam().removed) std::filesystem::remove(path);
    BakedAssets::useFile(path.string());
    int made = 0;
    const auto make = [&made] {
        ++made;
        // 4 by 4 differs from the 64 by 32 picture in the file, so the width alone tells where a
        // texture came from.
        return std::make_shared<engine::Texture2D>(4, 4);
    };
    // Asked for twice on purpose: make has to run both times, giving made == 2, while the refusal
    // is still logged just once.
    const engine::Texture2DPtr picture = BakedAssets::texture("picture", make);
    const engine::Texture2DPtr again = BakedAssets::texture("picture", make);
    ASSERT_TRUE(picture && again);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(BakedAssets::loaded());
    int lines = 0;
    for (const std::string& line : engine::Debug::captured())
        if (line.find("generated assets: ") != std::string::npos) {
            ++lines;
            // Checked on each matching line, so a second line with another reason fails here as
            // well as in the count.
            EXPECT_NE(line.find(GetParam().why), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 1);
}

// The edits rely on the file's layout: byte 0 lies in the magic, 8 in the version, 16 in the key
// and 90 in the directory, and the 20th byte from the end in the pixels of the picture, which is
// written last. A change of layout has to move these offsets too.
INSTANTIATE_TEST_SUITE_P(
    Damages, RefusedFile,
    ::testing::Values(
        Damage{"Missing", [](std::vector<char>&) {}, "cannot read it", true},
        Damage{"Truncated", [](std::vector<char>& b) { b.resize(b.size() / 2); },
               "truncated or damaged"},
        Damage{"Empty", [](std::vector<char>& b) { b.clear(); }, "not a generated-asset file"},
        Damage{"OtherMagic", [](std::vector<char>& b) { flip(b, 0); },
               "not a generated-asset file"},
        Damage{"OtherVersion", [](std::vector<char>& b) { ++b[8]; }, "format version 2"},
        Damage{"OtherKey", [](std::vector<char>& b) { flip(b, 16); }, "content key differs"},
        Damage{"DamagedDirectory", [](std::vector<char>& b) { flip(b, 90); },
               "truncated or damaged"},
        Damage{"DamagedPixels", [](std::vector<char>& b) { flip(b, b.size() - 20); },
               "record 'picture' is damaged"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The file taken, its copy is handed out and nothing is made.
TEST(GeneratedAssetFileUse, HandsOutTheFilesCopyWithoutMaking) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("glowfix-assets-ok-" + std::to_string(::getpid()));
    const std::vector<char> bytes = smallFile(path);
    BakedAssets::useFile(path.string());
    // True before any asset has been asked for.
    EXPECT_TRUE(BakedAssets::loaded());
    // Returns null after noting the failure, so the ASSERT on the picture then ends the test
    // before it is dereferenced.
    const auto fail = []() -> engine::Texture2DPtr {
        ADD_FAILURE() << "made although the file holds it";
        return nullptr;
    };
    const engine::Texture2DPtr picture = BakedAssets::texture("picture", fail);
    ASSERT_TRUE(picture);
    // Column 12 of the ramp holds 12 * 4 = 48, and one row further on the fill's 10 is back. Rows
    // that were shifted or turned over would fail one of the two.
    EXPECT_EQ(picture->GetPixel32(12, 7).r, 48);
    EXPECT_EQ(picture->GetPixel32(12, 8).r, 10);
    const engine::MeshPtr mesh = BakedAssets::mesh("mesh", [] {
        ADD_FAILURE() << "made although the file holds it";
        return engine::MeshPtr{};
    });
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(mesh->blendShape(0)->deltaVertices[3].y, 0.5f);
    std::filesystem::remove(path);
}

}  // namespace
