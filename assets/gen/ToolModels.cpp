/*
 * Builds the treatment tools from boxes, cylinders, spheres and rings, and hands out one shared
 * mesh per kind. A request is bounded to the known kinds, looked up in a cache and, on first use,
 * sent through a switch to a builder; a size or width argument lets two kinds share one builder.
 * Tools with moving parts note the vertex count before and after adding those parts, and once the
 * mesh is built that index range gets a blend shape. This relies on the build keeping vertices in
 * the order they were added.
 */
#include "assets/gen/ToolModels.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "assets/gen/SimpleMeshes.h"

namespace assets {

namespace {

using glm::vec3;

// Adds a shape moving every vertex from `first` on by `delta` scaled by `scale(vertex)`.
template <typename Scale>
void addShape(engine::Mesh& mesh, const char* name, int first, int end, Scale scale) {
    // A blend shape holds one delta per mesh vertex, so the list spans the whole mesh and stays
    // zero outside first..end, which keeps the other parts still.
    std::vector<vec3> deltas(mesh.vertices.size(), vec3(0.0f));
    for (int i = first; i < end; ++i)
        deltas[static_cast<std::size_t>(i)] = scale(mesh.vertices[static_cast<std::size_t>(i)]);
    mesh.AddBlendShapeFrame(name, std::move(deltas));
}

engine::MeshPtr laser() {
    MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0, 0, -0.16f}, {0, 0, -0.03f}, 0.012f, 0.012f, 14);
    SimpleMeshes::addCylinder(b, {0, 0, -0.03f}, {0, 0, 0.0f}, 0.008f, 0.004f, 12);
    // This box spans y 0.010 to 0.018, so it sinks 2 mm into the 12 mm barrel instead of floating
    // above it.
    SimpleMeshes::addBox(b, {0, 0.014f, -0.11f}, {0.008f, 0.008f, 0.03f});
    return b.build("Laser");
}

engine::MeshPtr syringe(float size) {
    MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0, 0, -0.03f * size}, {0, 0, 0.0f}, 0.0008f, 0.0005f, 6);
    SimpleMeshes::addCylinder(b, {0, 0, -0.11f * size}, {0, 0, -0.03f * size}, 0.008f * size,
                              0.008f * size, 14);
    SimpleMeshes::addTorus(b, {0, 0, -0.11f * size}, {0, 0, 1}, 0.011f * size, 0.002f, 16, 5);
    const int plunger = b.vertexCount();
    SimpleMeshes::addCylinder(b, {0, 0, -0.17f * size}, {0, 0, -0.10f * size}, 0.003f, 0.003f, 8);
    SimpleMeshes::addCylinder(b, {0, 0, -0.175f * size}, {0, 0, -0.17f * size}, 0.009f * size,
                              0.009f * size, 12);
    const int end = b.vertexCount();
    engine::MeshPtr mesh = b.build(size > 1.0f ? "SyringeLarge" : "Syringe");
    // At size 1 a full push takes the plate's front from z -0.17 to -0.11, the back of the barrel,
    // and the rod's front from -0.10 to -0.04, short of the barrel's front at -0.03.
    addShape(*mesh, "push", plunger, end, [size](vec3) { return vec3(0, 0, 0.06f * size); });
    return mesh;
}

engine::MeshPtr shaver(float width) {
    MeshBuilder b;
    SimpleMeshes::addBox(b, {0, 0, -0.08f}, {0.018f, 0.012f, 0.11f});
    SimpleMeshes::addBox(b, {0, 0, -0.012f}, {width, 0.014f, 0.024f});
    SimpleMeshes::addBox(b, {0, 0, -0.0005f}, {width * 0.9f, 0.004f, 0.001f});
    return b.build("Shaver");
}

engine::MeshPtr pliers() {
    MeshBuilder b;
    for (float s : {-1.0f, 1.0f})
        SimpleMeshes::addBox(b, {s * 0.012f, 0, -0.10f}, {0.006f, 0.008f, 0.09f});
    const int jaws = b.vertexCount();
    for (float s : {-1.0f, 1.0f})
        SimpleMeshes::addBox(b, {s * 0.006f, 0, -0.025f}, {0.004f, 0.008f, 0.05f});
    const int end = b.vertexCount();
    engine::MeshPtr mesh = b.build("Pliers");
    // Each jaw lies wholly on one side of x = 0, so the sign of x picks its direction. The inner
    // faces go from 4 mm to -0.5 mm, a slight overlap when shut.
    addShape(*mesh, "close", jaws, end,
             [](vec3 p) { return vec3(p.x > 0 ? -0.0045f : 0.0045f, 0, 0); });
    return mesh;
}

engine::MeshPtr drill() {
    MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0, 0, -0.17f}, {0, 0, -0.05f}, 0.014f, 0.012f, 14);
    SimpleMeshes::addCylinder(b, {0, 0, -0.05f}, {0, 0, -0.015f}, 0.006f, 0.004f, 10);
    SimpleMeshes::addSphere(b, {0, 0, -0.006f}, vec3(0.006f), 10, 6);
    return b.build("Drill");
}

engine::MeshPtr tweezers() {
    MeshBuilder b;
    const int arms = b.vertexCount();
    for (float s : {-1.0f, 1.0f}) {
        SimpleMeshes::addBox(b, {s * 0.004f, 0, -0.07f}, {0.003f, 0.006f, 0.07f});
        SimpleMeshes::addBox(b, {s * 0.007f, 0, -0.017f}, {0.002f, 0.004f, 0.034f});
    }
    const int end = b.vertexCount();
    engine::MeshPtr mesh = b.build("Tweezers");
    // The tips meet; the hinge at the back stays.
    addShape(*mesh, "Key 1", arms, end, [](vec3 p) {
        // The range covers the whole mesh, so this factor is what holds the hinge: 0 at z = -0.10
        // and behind, 1 at the tips.
        const float along = std::clamp((p.z + 0.10f) / 0.10f, 0.0f, 1.0f);
        return vec3((p.x > 0 ? -0.0062f : 0.0062f) * along, 0, 0);
    });
    return mesh;
}

engine::MeshPtr pusher() {
    MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0, 0, -0.15f}, {0, 0, -0.006f}, 0.003f, 0.0025f, 8);
    SimpleMeshes::addTorus(b, {0, 0, -0.003f}, {0, 0, 1}, 0.0035f, 0.0009f, 12, 4);
    SimpleMeshes::addCylinder(b, {0, 0, -0.15f}, {0, 0, -0.09f}, 0.006f, 0.006f, 10);
    return b.build("Pusher");
}

engine::MeshPtr brush() {
    MeshBuilder b;
    SimpleMeshes::addCylinder(b, {0, 0.01f, -0.16f}, {0, 0.004f, -0.02f}, 0.004f, 0.0035f, 10);
    SimpleMeshes::addBox(b, {0, 0.004f, -0.012f}, {0.006f, 0.004f, 0.02f});
    SimpleMeshes::addBox(b, {0, 0.0f, -0.012f}, {0.006f, 0.006f, 0.018f});
    return b.build("Brush");
}

engine::MeshPtr make(int kind) {
    switch (kind) {
        case 1:
            return syringe(1.0f);
        case 2:
            return shaver(0.010f);
        case 3:
            return pliers();
        case 4:
            return drill();
        case 5:
            return tweezers();
        case 6:
            return syringe(1.4f);
        case 7:
            return pusher();
        case 8:
            return shaver(0.028f);
        case 9:
            return brush();
        default:
            return laser();
    }
}

}  // namespace

engine::MeshPtr ToolModels::tool(int kind) {
    static std::array<engine::MeshPtr, kKinds> cache;
    // Bounded before it is used as an index: -1 or 10 becomes 0.
    const int k = kind >= 0 && kind < kKinds ? kind : 0;
    // A reference to the slot, so the mesh built on first use stays cached; callers share it, and
    // a change made through one pointer shows in all.
    auto& mesh = cache[static_cast<std::size_t>(k)];
    if (!mesh) mesh = make(k);
    return mesh;
}

}  // namespace assets
