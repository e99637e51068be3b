#pragma once
// Told of every shared asset as it is made in process (the generator writes
// them into the asset file; a test keeps them to compare with the file's).
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace assets {

class AssetRecorder {
  public:
    virtual ~AssetRecorder() = default;
    virtual void add(const std::string& name, const engine::Texture2D& texture) = 0;
    virtual void add(const std::string& name, const engine::Mesh& mesh) = 0;
};

}  // namespace assets
