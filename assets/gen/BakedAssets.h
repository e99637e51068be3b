#pragma once
// The assets the generator made at build time, handed to the cached getters
// that first make each asset. A getter asks by name and passes how to make
// the asset; the file's copy is used when the file was taken, else the asset
// is made as before. The file is opened on the first ask: the installed one
// under <prefix>/share/glowfix, else the build tree's. When it is refused one
// log line says why and everything is made in process.
#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace assets {

class AssetRecorder;

class BakedAssets {
  public:
    using MakeTexture = std::function<engine::Texture2DPtr()>;
    using MakeMesh = std::function<engine::MeshPtr()>;

    [[nodiscard]] static engine::Texture2DPtr texture(const std::string& name,
                                                      const MakeTexture& make);
    [[nodiscard]] static engine::MeshPtr mesh(const std::string& name, const MakeMesh& make);

    // The content key of the generator code this program was built from.
    [[nodiscard]] static std::string sourceKey();
    // Where the file is looked for when no other was named.
    [[nodiscard]] static std::string defaultPath();
    // Reads from `path` from now on (the log line says why when it is refused).
    static void useFile(const std::string& path);
    // Makes everything in process and records each asset made into `into`
    // (null: records nothing): the generator's mode.
    static void makeAll(AssetRecorder* into);
    // Whether a file is in use.
    [[nodiscard]] static bool loaded();
};

}  // namespace assets
