#pragma once
// Shared helpers for the drawing tests: small meshes, pictures and pixel checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/render/raster/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::gfxtest {

// A w x h quad in the XY plane centred on the origin, facing -Z (towards a
// camera on -Z looking along +Z), uv 0..1 from its bottom-left corner.
inline MeshPtr quadMesh(float w = 1.0f, float h = 1.0f) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->triangles = {0, 3, 2, 0, 2, 1};
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

inline MeshRenderer* addMesh(const std::string& name, MeshPtr mesh, MaterialPtr material,
                             glm::vec3 position = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = position;
    o->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = o->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(material));
    return r;
}

inline MaterialPtr unlit(Color color, Texture2DPtr texture = nullptr) {
    auto m = Material::Create("unlit", color, std::move(texture));
    m->shader = "Unlit/Texture";
    return m;
}

// An orthographic camera at z = -10 looking along +Z, showing `halfHeight` units up and down.
inline Camera* orthoCamera(float halfHeight, Color background = Color::black()) {
    GameObject* o = GameObject::Create("Camera");
    o->transform().localPosition = {0, 0, -10};
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = halfHeight;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    return cam;
}

inline FrameBuffer renderCamera(const Camera& cam, int w, int h) {
    FrameBuffer fb(w, h);
    fb.clear({0, 0, 0, 255});
    SceneRenderer renderer;
    renderer.render(cam, fb.surface());
    return fb;
}

inline int countPixels(const FrameBuffer& fb, const std::function<bool(Color32)>& match) {
    int n = 0;
    for (const Color32& c : fb.pixels()) n += match(c) ? 1 : 0;
    return n;
}

inline bool near(Color32 a, Color32 b, int tolerance = 2) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace engine::gfxtest
