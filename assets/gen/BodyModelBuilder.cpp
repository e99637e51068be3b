#include "assets/gen/BodyModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "assets/gen/BakedAssets.h"
#include "assets/gen/FaceLayout.h"
#include "assets/gen/FaceModelBuilder.h"
#include "assets/gen/MeshBuilder.h"
#include "assets/gen/ShapeMath.h"
#include "assets/gen/SimpleMeshes.h"

namespace assets {

namespace {

using namespace shape_math;

constexpr float kTwoPi = 6.28318530718f;
constexpr int kTorsoAround = 48;
constexpr int kTorsoRings = 30;
constexpr float kTorsoBottom = 0.80f;
constexpr float kTorsoTop = 1.39f;
constexpr float kBreastSize = 0.055f;
constexpr float kBreastHeight = 0.030f;

// ---- torso profile ----------------------------------------------------------------------

struct Section {
    float y, rx, rz;
};

constexpr std::array<Section, 8> kSections{{{0.80f, 0.165f, 0.105f},
                                            {0.92f, 0.170f, 0.110f},
                                            {1.02f, 0.130f, 0.090f},
                                            {1.12f, 0.145f, 0.095f},
                                            {1.22f, 0.155f, 0.095f},
                                            {1.30f, 0.185f, 0.085f},
                                            {1.35f, 0.150f, 0.070f},
                                            {1.39f, 0.060f, 0.050f}}};

// Interpolates linearly between the two rows around y and holds the end rows beyond them. At y
// 0.86, halfway from 0.80 to 0.92, it gives rx 0.1675 and rz 0.1075. kSections must stay sorted by
// strictly rising y, or the division and the choice of rows break.
Section sectionAt(float y) {
    if (y <= kSections.front().y) return kSections.front();
    for (std::size_t i = 1; i < kSections.size(); ++i) {
        if (y <= kSections[i].y) {
            const Section& a = kSections[i - 1];
            const Section& b = kSections[i];
            const float t = (y - a.y) / (b.y - a.y);
            return {y, a.rx + (b.rx - a.rx) * t, a.rz + (b.rz - a.rz) * t};
        }
    }
    return kSections.back();
}

// Sums two Gaussian bumps, each kBreastHeight at its centre and about 0.011 at kBreastSize (0.055)
// away. Only x and y count, so torsoPoint has to keep the bump off the back.
float breastBump(float x, float y) {
    float bump = 0.0f;
    for (glm::vec3 c : {BodyModelBuilder::kBreastRight, BodyModelBuilder::kBreastLeft})
        bump += kBreastHeight * std::exp(-(sq(x - c.x) + sq(y - c.y)) / sq(kBreastSize));
    return bump;
}

// Angle 0 is the front at -Z and a quarter turn is +X. The bump is weighted by depth so that it
// does not begin with a sudden step at the sides, where z crosses 0.
glm::vec3 torsoPoint(float angle, float y) {
    const Section s = sectionAt(y);
    glm::vec3 p{s.rx * std::sin(angle), y, -s.rz * std::cos(angle)};
    if (p.z < 0.0f) p.z -= breastBump(p.x, y) * smooth(0.0f, -0.03f, p.z);
    return p;
}

// ---- parts and what each triangle belongs to ------------------------------------------------

enum class Part { Head, Torso, Arm, Leg, Bare };

struct Region {
    Part part;
    float along;  // torso: height; limbs: 0 at the body, 1 at the end
    glm::vec3 centre;
};

struct Limb {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
};

// A tube through the path with rings at each point, capped at both ends.
void addLimb(MeshBuilder& b, const Limb& limb, int sides) {
    // Needs at least two points: the end caps read path[1] and path[n - 2], and a single point has
    // no direction to normalize.
    const std::size_t n = limb.path.size();
    std::vector<std::vector<int>> rings;
    for (std::size_t k = 0; k < n; ++k) {
        // The direction runs from the previous point to the next one, so a ring at a bend is
        // turned between both segments; the ends use their only segment.
        const glm::vec3 tangent =
            glm::normalize(limb.path[std::min(k + 1, n - 1)] - limb.path[k == 0 ? 0 : k - 1]);
        // The helper must not be nearly parallel to the tangent, or the cross product comes close
        // to zero and the side direction becomes unstable.
        const glm::vec3 helper =
            std::abs(tangent.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        const glm::vec3 side = glm::normalize(glm::cross(helper, tangent));
        const glm::vec3 up = glm::cross(tangent, side);
        std::vector<int> ring;
        for (int s = 0; s < sides; ++s) {
            const float phi = kTwoPi * static_cast<float>(s) / static_cast<float>(sides);
            ring.push_back(b.addVertex(
                limb.path[k] + (side * std::cos(phi) + up * std::sin(phi)) * limb.radii[k],
                FaceLayout::kPlainSkinUV));
        }
        rings.push_back(std::move(ring));
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const glm::vec3 inside = (limb.path[k] + limb.path[k + 1]) * 0.5f;
        for (int s = 0; s < sides; ++s) {
            const int t = (s + 1) % sides;
            b.addQuadFacingAway(rings[k][static_cast<std::size_t>(s)],
                                rings[k][static_cast<std::size_t>(t)],
                                rings[k + 1][static_cast<std::size_t>(t)],
                                rings[k + 1][static_cast<std::size_t>(s)], inside);
        }
    }
    for (std::size_t end : {std::size_t{0}, n - 1}) {
        const glm::vec3 away = end == 0 ? limb.path[1] : limb.path[n - 2];
        const int centre = b.addVertex(limb.path[end], FaceLayout::kPlainSkinUV);
        for (int s = 0; s < sides; ++s)
            b.addTriangleFacingAway(centre, rings[end][static_cast<std::size_t>(s)],
                                    rings[end][static_cast<std::size_t>((s + 1) % sides)], away);
    }
}

// torsoFirst to torsoEnd is a half-open vertex range that later limits the chest shapes.
struct Body {
    MeshBuilder builder;
    std::vector<Region> regions;  // one per triangle, in order
    FaceModelBuilder::HeadPart head;
    int torsoFirst = 0;
    int torsoEnd = 0;
};

int triangleCount(const MeshBuilder& b) {
    return static_cast<int>(b.subMeshes[0].size() / 3);
}

glm::vec3 centreOf(const MeshBuilder& b, int triangle) {
    const auto& t = b.subMeshes[0];
    const auto i = static_cast<std::size_t>(triangle) * 3;
    return (b.position(t[i]) + b.position(t[i + 1]) + b.position(t[i + 2])) / 3.0f;
}

// A triangle takes the furthest `along` of its corners, so the two halves of a
// quad always fall on the same side of a hem or neckline.
template <typename Measure>
void tag(Body& body, int from, Part part, Measure along) {
    const auto& t = body.builder.subMeshes[0];
    // Runs from the part's first triangle to the current end, so each part has to be tagged right
    // after it is added, before the next one.
    for (int i = from; i < triangleCount(body.builder); ++i) {
        float most = 0.0f;
        for (int k = 0; k < 3; ++k)
            most = std::max(most,
                            along(body.builder.position(t[static_cast<std::size_t>(i * 3 + k)])));
        body.regions.push_back({part, most, centreOf(body.builder, i)});
    }
}

// 31 rings of 48 vertices make the side wall, and one more vertex closes the bottom. The top gets
// no cap; the neck cylinder, from 1.34 to 1.47, passes through that opening.
void addTorso(Body& body) {
    MeshBuilder& b = body.builder;
    const int from = triangleCount(b);
    body.torsoFirst = b.vertexCount();
    const int first = b.vertexCount();
    for (int j = 0; j <= kTorsoRings; ++j) {
        const float y = kTorsoBottom + (kTorsoTop - kTorsoBottom) * static_cast<float>(j) /
                                           static_cast<float>(kTorsoRings);
        for (int i = 0; i < kTorsoAround; ++i)
            b.addVertex(torsoPoint(kTwoPi * static_cast<float>(i) / kTorsoAround, y),
                        FaceLayout::kPlainSkinUV);
    }
    for (int j = 0; j < kTorsoRings; ++j) {
        const float y = kTorsoBottom + (kTorsoTop - kTorsoBottom) * (static_cast<float>(j) + 0.5f) /
                                           static_cast<float>(kTorsoRings);
        const glm::vec3 inside{0.0f, y, 0.0f};
        for (int i = 0; i < kTorsoAround; ++i) {
            const int a = first + j * kTorsoAround + i;
            const int n = first + j * kTorsoAround + (i + 1) % kTorsoAround;
            b.addQuadFacingAway(a, n, n + kTorsoAround, a + kTorsoAround, inside);
        }
    }
    const int bottom = b.addVertex({0.0f, kTorsoBottom, 0.0f}, FaceLayout::kPlainSkinUV);
    for (int i = 0; i < kTorsoAround; ++i)
        b.addTriangleFacingAway(bottom, first + i, first + (i + 1) % kTorsoAround,
                                {0.0f, kTorsoBottom + 0.1f, 0.0f});
    body.torsoEnd = b.vertexCount();
    tag(body, from, Part::Torso, [](glm::vec3 c) { return c.y; });
}

// Halfway rings between the given ones, so hems fall close to where an outfit puts them.
Limb densified(const Limb& limb) {
    // A path of 5 points becomes 9 rings, each new one with the mean position and radius of its
    // neighbours.
    Limb out;
    for (std::size_t k = 0; k < limb.path.size(); ++k) {
        if (k > 0) {
            out.path.push_back((limb.path[k - 1] + limb.path[k]) * 0.5f);
            out.radii.push_back((limb.radii[k - 1] + limb.radii[k]) * 0.5f);
        }
        out.path.push_back(limb.path[k]);
        out.radii.push_back(limb.radii[k]);
    }
    return out;
}

// Measures along as the projection on the straight line from the first to the last path point, not
// along the bend. The clamp holds ring corners that stick out past either end at 0 or 1.
void addLimbPart(Body& body, const Limb& limb, Part part) {
    const int from = triangleCount(body.builder);
    addLimb(body.builder, densified(limb), 12);
    const glm::vec3 start = limb.path.front();
    const glm::vec3 axis = limb.path.back() - start;
    tag(body, from, part, [start, axis](glm::vec3 c) {
        return std::clamp(glm::dot(c - start, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
    });
}

// Bare skin (neck, hands, feet) shares the face's skin texture, so it samples the
// plain-skin patch; otherwise the face picture and its canvases would show on it.
void addBare(Body& body, const std::function<void(MeshBuilder&)>& add) {
    const int from = triangleCount(body.builder);
    // Taken before add runs, so that only the new vertices have their UVs replaced.
    const std::size_t firstVertex = body.builder.uvs.size();
    add(body.builder);
    for (std::size_t v = firstVertex; v < body.builder.uvs.size(); ++v)
        body.builder.uvs[v] = FaceLayout::kPlainSkinUV;
    tag(body, from, Part::Bare, [](glm::vec3) { return 0.0f; });
}

// A hand hanging at the side, its palm towards the thigh: the palm reaches
// up into the wrist so the two join, four fingers below it and a thumb in
// front. `s` is the side (-1 right, +1 left).
void addHand(MeshBuilder& b, float s) {
    const glm::vec3 palm{s * 0.242f, 0.79f, -0.026f};
    SimpleMeshes::addSphere(b, palm, {0.013f, 0.040f, 0.025f}, 14, 8);
    for (int f = 0; f < 4; ++f) {
        const float z = palm.z - 0.016f + 0.0105f * static_cast<float>(f);
        const float length = f == 0 || f == 3 ? 0.040f : 0.048f;
        const glm::vec3 root{palm.x, palm.y - 0.022f, z};
        const glm::vec3 tip = root + glm::vec3(-s * 0.006f, -length, 0.0f);
        SimpleMeshes::addCylinder(b, root, tip, 0.0058f, 0.0048f, 8);
        SimpleMeshes::addSphere(b, tip, glm::vec3(0.0048f), 8, 5);
    }
    const glm::vec3 thumbRoot{palm.x - s * 0.004f, palm.y - 0.002f, palm.z - 0.020f};
    const glm::vec3 thumbTip = thumbRoot + glm::vec3(-s * 0.008f, -0.030f, -0.008f);
    SimpleMeshes::addCylinder(b, thumbRoot, thumbTip, 0.0068f, 0.0055f, 8);
    SimpleMeshes::addSphere(b, thumbTip, glm::vec3(0.0055f), 8, 5);
}

// An ear on each side of the head, level with the eyes down to the nose,
// sunk a little into the head so no seam shows.
void addEar(MeshBuilder& b, float s) {
    const glm::vec3 centre = BodyModelBuilder::kHeadCentre +
                             glm::vec3(s * (FaceLayout::kHalfWidth + 0.001f), -0.010f, 0.010f);
    SimpleMeshes::addSphere(b, centre, {0.0065f, 0.022f, 0.013f}, 14, 10);
    SimpleMeshes::addSphere(b, centre + glm::vec3(s * 0.002f, -0.016f, -0.001f),
                            {0.005f, 0.009f, 0.008f}, 10, 6);
}

Body makeBody() {
    Body body;
    body.head = FaceModelBuilder::appendHead(body.builder, BodyModelBuilder::kHeadCentre);
    for (int t = 0; t < triangleCount(body.builder); ++t)
        body.regions.push_back({Part::Head, 0.0f, centreOf(body.builder, t)});
    addBare(body, [](MeshBuilder& b) {
        SimpleMeshes::addCylinder(b, {0.0f, 1.34f, 0.0f}, {0.0f, 1.47f, 0.005f}, 0.052f, 0.048f,
                                  16);
    });
    addTorso(body);
    for (float s : {-1.0f, 1.0f}) {
        addLimbPart(body,
                    {{{s * 0.170f, 1.31f, 0.0f},
                      {s * 0.195f, 1.18f, 0.0f},
                      {s * 0.215f, 1.05f, -0.005f},
                      {s * 0.230f, 0.93f, -0.015f},
                      {s * 0.240f, 0.82f, -0.025f}},
                     {0.045f, 0.040f, 0.034f, 0.031f, 0.027f}},
                    Part::Arm);
        addLimbPart(body,
                    {{{s * 0.085f, 0.86f, 0.0f},
                      {s * 0.088f, 0.66f, 0.0f},
                      {s * 0.090f, 0.46f, 0.0f},
                      {s * 0.090f, 0.26f, 0.01f},
                      {s * 0.090f, 0.07f, 0.015f}},
                     {0.080f, 0.068f, 0.050f, 0.045f, 0.035f}},
                    Part::Leg);
        addBare(body, [s](MeshBuilder& b) {
            addHand(b, s);
            SimpleMeshes::addBox(b, {s * 0.09f, 0.035f, -0.03f}, {0.08f, 0.07f, 0.22f});
        });
        addBare(body, [s](MeshBuilder& b) { addEar(b, s); });
    }
    return body;
}

// ---- outfits ----------------------------------------------------------------------------------

struct Outfit {
    float neck;                // the torso is covered below this height
    float vNeck;               // how far the neckline dips at the front centre
    float sleeve;              // share of each arm covered from the shoulder
    float legs;                // share of each leg covered from the hip
    bool offShoulder = false;  // the neckline runs down off the shoulders onto the sleeves
};

// Where an off-shoulder neckline meets the sleeves, and the share of the
// torso's half width over which it runs down to them.
constexpr float kShoulderCut = 1.295f;
constexpr float kOffShoulderFrom = 0.085f;
constexpr float kOffShoulderTo = 0.170f;

constexpr std::array<Outfit, BodyModelBuilder::kOutfits> kOutfitTable{{
    {1.35f, 0.00f, 0.35f, 1.00f},        // 0 T-shirt and trousers
    {1.36f, 0.04f, 0.20f, 0.50f},        // 1 treatment gown
    {1.33f, 0.06f, 0.95f, 0.40f, true},  // 2 off-shoulder blouse and skirt
    {1.30f, 0.03f, 0.00f, 0.55f},        // 3 sleeveless dress
    {1.37f, 0.00f, 1.00f, 1.00f},        // 4 hoodie and trousers
    {1.27f, 0.00f, 0.00f, 0.25f},        // 5 tank top and shorts
    {1.255f, 0.00f, 0.00f, 0.50f},       // 6 strapless gown of the breast play
    {1.36f, 0.00f, 0.60f, 0.70f},        // 7 spare gown
}};

// The height of the outfit's neckline over the torso point p.
float necklineAt(const Outfit& o, glm::vec3 p) {
    const float dip = p.z < 0.0f ? o.vNeck * std::max(0.0f, 1.0f - std::abs(p.x) / 0.08f) : 0.0f;
    const float off = o.offShoulder ? (o.neck - kShoulderCut) *
                                          smooth(kOffShoulderFrom, kOffShoulderTo, std::abs(p.x))
                                    : 0.0f;
    return o.neck - dip - off;
}

bool covered(const Outfit& o, const Region& r) {
    switch (r.part) {
        case Part::Torso:
            return r.along < necklineAt(o, r.centre);
        case Part::Arm:
            // Off the shoulder the sleeve starts where the neckline meets it.
            return r.along < o.sleeve && (!o.offShoulder || r.centre.y < kShoulderCut);
        case Part::Leg:
            return r.along < o.legs;
        default:
            return false;
    }
}

// How the smooth normals of the torso turn when the torso takes `deltas`, so
// a shape seen from in front shows in its shading, not only in its depth.
std::vector<glm::vec3> normalDeltas(const engine::Mesh& mesh, const std::vector<glm::vec3>& deltas,
                                    int first, int end) {
    engine::Mesh moved;
    moved.vertices = mesh.vertices;
    for (std::size_t i = 0; i < deltas.size(); ++i) moved.vertices[i] += deltas[i];
    moved.triangles = mesh.triangles;
    moved.RecalculateNormals();
    std::vector<glm::vec3> out(mesh.vertices.size(), glm::vec3(0.0f));
    if (mesh.normals.size() != mesh.vertices.size()) return out;
    for (int i = first; i < end; ++i) {
        const auto v = static_cast<std::size_t>(i);
        out[v] = moved.normals[v] - mesh.normals[v];
    }
    return out;
}

void addChestShapes(engine::Mesh& mesh, int first, int end) {
    for (const char* name : {"chest_L_big", "chest_L_small", "chest_R_big", "chest_R_small"}) {
        std::vector<glm::vec3> deltas(mesh.vertices.size(), glm::vec3(0.0f));
        for (int i = first; i < end; ++i)
            deltas[static_cast<std::size_t>(i)] =
                BodyModelBuilder::chestDelta(name, mesh.vertices[static_cast<std::size_t>(i)]);
        std::vector<glm::vec3> normals = normalDeltas(mesh, deltas, first, end);
        mesh.AddBlendShapeFrame(name, std::move(deltas), std::move(normals));
    }
}

struct Base {
    engine::MeshPtr mesh;
    std::vector<Region> regions;
    int torsoFirst = 0;
};

// Bends the torso rows of each column so that one row runs along the
// neckline: the row nearest the outfit's neck height goes onto the neckline
// and the rows between it and a few rows below follow it evenly. The edge
// between skin and clothes then follows the neckline instead of the grid's
// steps; torso triangles fall on the side their centre lies.
void fitNeckline(engine::Mesh& mesh, int torsoFirst, const Outfit& o) {
    constexpr int kBentRows = 6;
    const float step = (kTorsoTop - kTorsoBottom) / static_cast<float>(kTorsoRings);
    const int row = std::clamp(static_cast<int>(std::lround((o.neck - kTorsoBottom) / step)),
                               kBentRows, kTorsoRings - 1);
    const float top = kTorsoBottom + step * static_cast<float>(row);
    const float bottom = top - step * kBentRows;
    for (int i = 0; i < kTorsoAround; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / kTorsoAround;
        float h = o.neck;
        for (int pass = 0; pass < 3; ++pass) h = necklineAt(o, torsoPoint(angle, h));
        for (int j = row - kBentRows + 1; j <= row; ++j) {
            const float y = kTorsoBottom + step * static_cast<float>(j);
            const float bent = bottom + (y - bottom) / (top - bottom) * (h - bottom);
            mesh.vertices[static_cast<std::size_t>(torsoFirst + j * kTorsoAround + i)] =
                torsoPoint(angle, bent);
        }
    }
}

bool coveredIn(const engine::Mesh& mesh, const Outfit& o, const Region& r, const int* corners) {
    if (r.part != Part::Torso) return covered(o, r);
    glm::vec3 centre(0.0f);
    for (int k = 0; k < 3; ++k) centre += mesh.vertices[static_cast<std::size_t>(corners[k])];
    centre /= 3.0f;
    return centre.y < necklineAt(o, centre);
}

const Base& base() {
    static const Base b = [] {
        Body body = makeBody();
        engine::MeshPtr mesh = body.builder.build("WomanBody");
        FaceModelBuilder::setFaceNormals(*mesh, body.head);
        FaceModelBuilder::addFaceShapes(*mesh, body.head, FaceShapeLibrary::customerShapes());
        addChestShapes(*mesh, body.torsoFirst, body.torsoEnd);
        return Base{mesh, body.regions, body.torsoFirst};
    }();
    return b;
}

engine::MeshPtr makeOutfit(int outfit) {
    const Base& b = base();
    auto mesh = std::make_shared<engine::Mesh>(*b.mesh);
    mesh->name = "WomanBody" + std::to_string(outfit);
    const std::vector<int> all = b.mesh->triangles;
    std::vector<int> skin, clothes;
    const Outfit& o = kOutfitTable[static_cast<std::size_t>(outfit)];
    fitNeckline(*mesh, b.torsoFirst, o);
    for (std::size_t t = 0; t < b.regions.size() && t * 3 + 2 < all.size(); ++t) {
        auto& into = coveredIn(*mesh, o, b.regions[t], &all[t * 3]) ? clothes : skin;
        into.insert(into.end(), {all[t * 3], all[t * 3 + 1], all[t * 3 + 2]});
    }
    mesh->SetTriangles(skin, 0);
    mesh->SetTriangles(clothes, 1);
    return mesh;
}

}  // namespace

engine::MeshPtr BodyModelBuilder::bodyMesh(int outfit) {
    static std::array<engine::MeshPtr, kOutfits> cache;
    const int slot = outfit >= 0 && outfit < kOutfits ? outfit : 0;
    auto& mesh = cache[static_cast<std::size_t>(slot)];
    if (!mesh)
        mesh = BakedAssets::mesh("mesh/body" + std::to_string(slot),
                                 [slot] { return makeOutfit(slot); });
    return mesh;
}

// A name needs both a known start and a known ending to move anything. The offset fades with
// distance in x and y and with depth. Where the fade is 1, chest_L_big moves a point by (0.006,
// -0.008, -0.032): forward is -Z, so the third number is negated, while the second is already a
// signed y. The right side mirrors x only.
glm::vec3 BodyModelBuilder::chestDelta(std::string_view shape, glm::vec3 p) {
    const bool left = shape.starts_with("chest_L_");
    if (!left && !shape.starts_with("chest_R_")) return glm::vec3(0.0f);
    const bool big = shape.ends_with("_big");
    if (!big && !shape.ends_with("_small")) return glm::vec3(0.0f);
    if (p.z >= -0.02f) return glm::vec3(0.0f);  // the front of the chest only
    const glm::vec3 c = left ? kBreastLeft : kBreastRight;
    const float side = left ? 1.0f : -1.0f;
    // (outward, down, forward) at full weight
    const glm::vec3 amount =
        big ? glm::vec3(0.006f, -0.008f, 0.032f) : glm::vec3(-0.002f, 0.003f, -0.020f);
    const float g =
        std::exp(-(sq(p.x - c.x) + sq(p.y - c.y)) / sq(0.06f)) * smooth(-0.02f, -0.05f, p.z);
    return glm::vec3(side * amount.x, amount.y, -amount.z) * g;
}

// Runs the torso formula backwards: x is rx times the sine, so at x 0.085, y 1.19 rx is 0.152 and
// the sine about 0.56. asin stays within a quarter turn either way, which picks the front half. An
// x beyond the torso's half width is clamped and lands on the side edge.
glm::vec3 BodyModelBuilder::chestSurface(float x, float y) {
    const Section s = sectionAt(y);
    const float sine = std::clamp(x / s.rx, -1.0f, 1.0f);
    return torsoPoint(std::asin(sine), y);
}

}  // namespace assets
