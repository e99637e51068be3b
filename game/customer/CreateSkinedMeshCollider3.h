#pragma once
// Keeps a mesh collider in step with the skinned mesh on the same object:
// bakeMesh() bakes the current pose (blend shapes included) into a new mesh
// and makes it the collider's, so rays hit the deformed surface. Optionally
// re-bakes every `interval` seconds.
#include <cstdint>

#include "engine/physics/MeshCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class CreateSkinedMeshCollider3 : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Re-bake periodically. (Named `auto` in the scene; that word is reserved here.)
    bool auto_ = false;
    float interval = 1.0f;
    // Give the collider's mesh the texture coordinates too (needed where a hit's
    // texture coordinate is read).
    bool use_uv = false;
    engine::MeshCollider* meshCollider = nullptr;
    engine::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
    float nextTime = 0.0f;

    void bakeMesh();

  private:
    bool warned_ = false;
};

}  // namespace game
