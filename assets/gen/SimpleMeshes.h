#pragma once
// Primitive shapes made in code for the props of the game (tools, tray, bed,
// people, guides, pimples). Each `add` function appends a closed (or, for
// quads and ribbons, one-sided) shape to a MeshBuilder, facing outward; the
// `make` functions return a finished mesh. Sizes in metres, +Y up.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "assets/gen/MeshBuilder.h"
#include "engine/render/Mesh.h"

namespace assets {

class SimpleMeshes {
  public:
    // A box of `size` around `centre`.
    static void addBox(MeshBuilder& b, glm::vec3 centre, glm::vec3 size, int subMesh = 0);
    // A UV sphere (texture coordinates: longitude, latitude; the poles on +-Y).
    static void addSphere(MeshBuilder& b, glm::vec3 centre, glm::vec3 radii, int segments = 16,
                          int rings = 10, int subMesh = 0);
    // A capped cylinder from `from` to `to`, radius r0 at `from`, r1 at `to`.
    static void addCylinder(MeshBuilder& b, glm::vec3 from, glm::vec3 to, float r0, float r1,
                            int segments = 12, int subMesh = 0);
    // A ring of tube radius `thickness` round `centre`, in the plane with normal `axis`.
    static void addTorus(MeshBuilder& b, glm::vec3 centre, glm::vec3 axis, float radius,
                         float thickness, int segments = 24, int sides = 8, int subMesh = 0);
    // A tube of radius `thickness` along a path (closed: back to the first point).
    static void addTube(MeshBuilder& b, const std::vector<glm::vec3>& path, float thickness,
                        bool closed, int sides = 6, int subMesh = 0);
    // A one-sided rectangle in the XY plane around `centre`, facing -Z, UV 0..1.
    static void addQuad(MeshBuilder& b, glm::vec3 centre, glm::vec2 size, int subMesh = 0);

    [[nodiscard]] static engine::MeshPtr box(glm::vec3 size, std::string name = "Box");
    [[nodiscard]] static engine::MeshPtr sphere(float radius, std::string name = "Sphere");
    [[nodiscard]] static engine::MeshPtr cylinder(float radius, float height,
                                                  std::string name = "Cylinder");
    // A 1 x 1 quad facing -Z with UV 0..1 (the face painter's base).
    [[nodiscard]] static engine::MeshPtr quad(glm::vec2 size = {1.0f, 1.0f},
                                              std::string name = "Quad");
};

}  // namespace assets
