#include "game/customer/CreateSkinedMeshCollider3.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace game {

void CreateSkinedMeshCollider3::Awake() {
    meshCollider = GetComponent<engine::MeshCollider>();
    skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
}

void CreateSkinedMeshCollider3::Start() {
    nextTime = 0.0f;
}

void CreateSkinedMeshCollider3::Update() {
    if (!auto_) return;
    nextTime -= engine::Time::deltaTime;
    if (nextTime < 0.0f) {
        nextTime = interval;
        bakeMesh();
    }
}

void CreateSkinedMeshCollider3::bakeMesh() {
    if (!meshCollider || !skinnedMeshRenderer) {
        if (!warned_)
            engine::Debug::LogWarning(
                "### CreateSkinedMeshCollider3: no mesh collider or skinned mesh on \"" +
                gameObject().name + "\"");
        warned_ = true;
        return;
    }
    // A new mesh each time: the collider cooks the triangles it is given, and
    // the previous baked mesh goes when nothing holds it any more.
    auto baked = std::make_shared<engine::Mesh>();
    skinnedMeshRenderer->BakeMesh(*baked);
    if (!use_uv) baked->uv.clear();
    meshCollider->setSharedMesh(std::move(baked));
}

}  // namespace game
