/*
 * Checks the generated face and body geometry, and that rays aimed at the face meet the pictures
 * painted on it. The customer tests build a scene through the fixture, aim a ray at a texture
 * coordinate with hitFace and compare the coordinate, distance or normal that comes back. Shape
 * values go from main through setParams to the renderers, and reach the collider when a bake gives
 * it a new mesh, so the order set, apply, bake, cast matters. The grid and outfit tests need no
 * scene and read the builders' data directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/CanvasPictures.h"
#include "assets/gen/FaceGrid.h"
#include "assets/gen/FaceLayout.h"
#include "assets/gen/FaceModelBuilder.h"
#include "assets/gen/SeededRandom.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/game_customer/CustomerFixture.h"

namespace {

using assets::FaceLayout;
using Side = FaceLayout::Side;

// A ray from a play camera's side of the face (in front of it, looking +Z) through a face point.
bool hitFace(const scenes::CustomerPrefab::Parts& parts, glm::vec2 uv, engine::RaycastHit& hit) {
    // The ray starts 0.5 in front of the face point and is 1.0 long, so it still finds a surface
    // that a shape has moved up to 0.5 either way.
    const glm::vec3 target = parts.facePoint(uv);
    const bool ok =
        engine::Physics::Raycast(engine::Ray(target - glm::vec3(0, 0, 0.5f), {0, 0, 1}), hit, 1.0f);
    // Another collider in front of the face makes this false although hit has been filled, so
    // callers read hit only after a true result.
    return ok && hit.collider == parts.faceCollider;
}

bool opaqueAt(const engine::Texture2D& t, glm::vec2 uv) {
    // Scaling and truncating picks the pixel that contains the point: 0.5 on a 100 pixel width
    // gives pixel 50. A coordinate of exactly 1 would give 100, one past the last pixel, so uv has
    // to stay below 1.
    const glm::vec2 size{t.width(), t.height()};
    return t.GetPixel32(static_cast<int>(uv.x * size.x), static_cast<int>(uv.y * size.y)).a != 0;
}

}  // namespace

TEST(FaceGridTest, FaceIsAFewThousandTrianglesAllFacingTheCamera) {
    const assets::FaceGrid& grid = assets::FaceGrid::shared();
    EXPECT_GT(grid.triangleCount(), 2000);
    EXPECT_LT(grid.triangleCount(), 5000);
    int facing = 0, degenerate = 0;
    // The triangle list holds three indices into uv per triangle, and surface turns each of those
    // coordinates into a position.
    for (std::size_t i = 0; i < grid.triangles.size(); i += 3) {
        const glm::vec3 a =
            FaceLayout::surface(grid.uv[static_cast<std::size_t>(grid.triangles[i])]);
        const glm::vec3 b =
            FaceLayout::surface(grid.uv[static_cast<std::size_t>(grid.triangles[i + 1])]);
        const glm::vec3 c =
            FaceLayout::surface(grid.uv[static_cast<std::size_t>(grid.triangles[i + 2])]);
        const glm::vec3 n = glm::cross(b - a, c - a);
        // A cross product with hardly any length has no usable direction, so this is asked before
        // the sign of z.
        if (glm::length(n) < 1e-10f)
            ++degenerate;  // the folded teeth band
        else if (n.z < 0.0f)
            ++facing;  // towards a camera in front of her
    }
    // A triangle turned away from the camera is counted in neither number, so a single one makes
    // the sum fall short.
    EXPECT_EQ(facing + degenerate, grid.triangleCount());
}

using FaceModelTest = CustomerFixture;

TEST_F(FaceModelTest, FrontRayHitsTheFaceWhereTheCanvasesPutItsParts) {
    build("PLAY");
    engine::RaycastHit hit;
    // Texture coordinates come back where they were aimed.
    for (glm::vec2 uv : {glm::vec2{0.5f, 0.5f},
                         {0.27f, 0.43f},
                         {0.73f, 0.44f},
                         {0.5f, 0.80f},
                         {0.5f, 0.14f},
                         FaceLayout::jawUV(Side::Left)}) {
        ASSERT_TRUE(hitFace(parts, uv, hit)) << uv.x << "," << uv.y;
        EXPECT_NEAR(hit.textureCoord.x, uv.x, 0.01f);
        EXPECT_NEAR(hit.textureCoord.y, uv.y, 0.01f);
        EXPECT_LT(hit.normal.z, 0.0f) << "the face looks at the camera";
    }
    // The customer's left brow is at +X and on the left brow's picture only.
    const glm::vec2 brow = assets::CanvasPictures::browLine(Side::Left, 0, 0.5f);
    ASSERT_TRUE(hitFace(parts, brow, hit));
    EXPECT_GT(hit.point.x, parts.head->transform().position().x);
    const auto& pictures = assets::CanvasPictures::shared();
    EXPECT_TRUE(opaqueAt(*pictures.eyeBrow[0].keep, hit.textureCoord));
    // The same coordinate is opaque on picture 0 and clear on picture 2, which belongs to the
    // other brow. A mirrored mapping would swap the two answers.
    EXPECT_FALSE(opaqueAt(*pictures.eyeBrow[2].keep, hit.textureCoord));
}

TEST_F(FaceModelTest, EveryPaintedPixelIsReachableByAToolRay) {
    build("PLAY");  // eyes closed, as in every treatment
    const auto& p = assets::CanvasPictures::shared();
    // The fixed seed draws the same pixels on each run, so a failure can be repeated.
    assets::SeededRandom rng(5);
    for (const engine::Texture2DPtr& picture :
         {p.spots[0].keep, p.spots[1].keep, p.spots[2].keep, p.unwantedHair[0].keep,
          p.unwantedHair[1].keep, p.eyeBrowWild[0].keep, p.eyeBrowWild[3].keep}) {
        SCOPED_TRACE(picture->name);
        int checked = 0;
        // Clear pixels cost a try but do not count. The limit on tries ends the loop on a nearly
        // empty picture, and the count check after it then fails.
        for (int tries = 0; checked < 60 && tries < 200000; ++tries) {
            const int x = rng.range(0, picture->width());
            const int y = rng.range(0, picture->height());
            if (picture->GetPixel32(x, y).a == 0) continue;
            // Half a pixel is added to aim at the pixel's centre: pixel 0 of a 100 pixel width
            // becomes 0.005, not the edge at 0.
            const glm::vec2 uv =
                (glm::vec2(x, y) + 0.5f) / glm::vec2(picture->width(), picture->height());
            engine::RaycastHit hit;
            ASSERT_TRUE(hitFace(parts, uv, hit)) << x << "," << y;
            EXPECT_LT(glm::length(hit.textureCoord - uv), 0.02f) << x << "," << y;
            ++checked;
        }
        EXPECT_EQ(checked, 60);
    }
}

TEST_F(FaceModelTest, TreatmentsMoveTheSurfaceTheRaysHitOnceBaked) {
    // 50 gives weight 0 to both shapes of a pair, so the distances measured below belong to the
    // unshaped face.
    main->param_nose_height = 50;  // neutral shapes to start from
    main->param_lips = 50;
    main->param_face_line_left = 50;
    build("PLAY");
    step(10);  // lateBakeMesh bakes the closed eyes in after 0.1 s
    engine::RaycastHit hit;
    const glm::vec2 bridge{0.5f, 0.50f};
    const glm::vec2 lips{0.5f, 0.33f};
    const glm::vec2 jaw = FaceLayout::jawUV(Side::Left);
    ASSERT_TRUE(hitFace(parts, bridge, hit));
    // The next ray overwrites hit, so the distance is copied out first.
    const float bridge_before = hit.distance;
    ASSERT_TRUE(hitFace(parts, lips, hit));
    const float lips_before = hit.distance;
    ASSERT_TRUE(hitFace(parts, jaw, hit));
    const float jaw_before = hit.distance;
    const glm::vec2 eye{FaceLayout::eyeU(Side::Right), FaceLayout::kEyeV};
    EXPECT_TRUE(hitFace(parts, eye, hit)) << "closed lids cover the eye";

    main->param_nose_height = 100;
    main->param_lips = 100;
    main->param_face_line_left = 100;
    woman->setParams();
    // setParams changes the renderer's weights while the collider keeps its last baked mesh, so
    // the distance has to be unchanged until bakeMesh.
    ASSERT_TRUE(hitFace(parts, bridge, hit));
    EXPECT_FLOAT_EQ(hit.distance, bridge_before) << "the collider waits for a bake";
    woman->bakeMesh();
    ASSERT_TRUE(hitFace(parts, bridge, hit));
    EXPECT_LT(hit.distance, bridge_before - 0.004f) << "a higher bridge comes towards the tool";
    ASSERT_TRUE(hitFace(parts, lips, hit));
    EXPECT_LT(hit.distance, lips_before - 0.002f);
    ASSERT_TRUE(hitFace(parts, jaw, hit));
    EXPECT_NE(hit.distance, jaw_before);

    // Going from 100 to 0 passes neutral and drives the opposite shape, so the bridge must end up
    // farther away than it was at 50, not merely back there.
    main->param_nose_height = 0;
    woman->setParams();
    woman->bakeMesh();
    ASSERT_TRUE(hitFace(parts, bridge, hit));
    EXPECT_GT(hit.distance, bridge_before + 0.003f);
}

TEST_F(FaceModelTest, TeethShowOnlyWhenTheTeethPlayOpensTheMouth) {
    setDay(0, 0, {{9, "1"}}, 0);
    build("INTRO");
    // The old customer is switched off so that its collider cannot take the rays meant for the
    // next one.
    parts.root->SetActive(false);
    main->current_step_index = 0;
    const auto& stain = *assets::CanvasPictures::shared().teeth[0].keep;
    const glm::vec2 teeth{0.5f, 0.295f};
    // Confirms the premise first: the stain picture is opaque inside the teeth band, so the last
    // check of this test can mean something.
    ASSERT_TRUE(opaqueAt(stain, teeth));

    build("RESULT");  // mouth closed
    engine::RaycastHit hit;
    ASSERT_TRUE(hitFace(parts, {0.5f, 0.31f}, hit));
    EXPECT_FALSE(hit.textureCoord.y > FaceLayout::kBandBottomV + 0.002f &&
                 hit.textureCoord.y < FaceLayout::kBandTopV - 0.002f)
        << "closed lips hide the band";
    parts.root->SetActive(false);

    build("PLAY");
    step(10);
    // The ray below starts 0.006 under this raised point, which is 0.002 under the lip's place
    // with the mouth closed (0.004 - 0.006), and so enters the opening.
    const glm::vec3 upper_lip = parts.facePoint({0.5f, FaceLayout::kBandTopV}) +
                                glm::vec3(0.0f, 0.004f, 0.0f);  // it rose with the open mouth
    ASSERT_TRUE(engine::Physics::Raycast(
        engine::Ray(upper_lip - glm::vec3(0, 0.006f, 0.5f), {0, 0, 1}), hit, 1.0f));
    EXPECT_EQ(hit.collider, parts.faceCollider);
    EXPECT_GT(hit.textureCoord.y, FaceLayout::kBandBottomV);
    EXPECT_LT(hit.textureCoord.y, FaceLayout::kBandTopV);
    EXPECT_TRUE(opaqueAt(stain, hit.textureCoord)) << "the stain sits on the teeth that show";
}

TEST_F(FaceModelTest, ColliderBakeFollowsItsSettings) {
    build("RESULT");
    game::CreateSkinedMeshCollider3& baker = *parts.faceBaker;
    baker.use_uv = false;
    baker.bakeMesh();
    EXPECT_TRUE(parts.faceCollider->sharedMesh()->uv.empty());
    // Each bake hands the collider a mesh of its own, so comparing pointers is enough to tell
    // whether a bake has happened.
    EXPECT_NE(parts.faceCollider->sharedMesh(), parts.smrFace->sharedMesh()) << "a new mesh";
    baker.use_uv = true;
    baker.auto_ = true;
    baker.interval = 0.5f;
    // Start runs after the settings are changed, so the automatic baking begins with the new
    // interval.
    baker.Start();
    auto first = parts.faceCollider->sharedMesh();
    step(1);  // bakes at once
    EXPECT_NE(parts.faceCollider->sharedMesh(), first);
    EXPECT_FALSE(parts.faceCollider->sharedMesh()->uv.empty());
    auto second = parts.faceCollider->sharedMesh();
    step(20);
    EXPECT_EQ(parts.faceCollider->sharedMesh(), second) << "not again before the interval";
    // The first 20 frames stay inside the 0.5 s interval, and these 15 more carry the time past
    // it.
    step(15);
    EXPECT_NE(parts.faceCollider->sharedMesh(), second);
}

TEST(BodyModelTest, OutfitsShareTheSurfaceAndDifferInClothes) {
    const auto street = assets::BodyModelBuilder::bodyMesh(0);
    const auto gown = assets::BodyModelBuilder::bodyMesh(6);
    // Each outfit bends a few torso rows onto its own neckline; everywhere
    // else the surface is the same, and so are the shapes on it.
    ASSERT_EQ(street->vertices.size(), gown->vertices.size());
    int bent = 0;
    for (std::size_t i = 0; i < street->vertices.size(); ++i) {
        const glm::vec3 a = street->vertices[i];
        const glm::vec3 b = gown->vertices[i];
        // The comparison is exact on purpose: a vertex away from the necklines must be identical
        // in both outfits, not just close.
        if (a == b) continue;
        ++bent;
        EXPECT_GT(std::min(a.y, b.y), 1.10f) << "vertex " << i << " away from the necklines";
        EXPECT_LT(std::max(a.y, b.y), 1.40f) << "vertex " << i << " away from the necklines";
        EXPECT_LT(glm::length(a - b), 0.03f) << "vertex " << i;
    }
    // The bound is 2 outfits times 6 rows times 48 vertices, 576 in all, since either outfit may
    // bend its own rows.
    EXPECT_LE(bent, 2 * 6 * 48) << "only the six rows under each neckline bend";
    EXPECT_EQ(street->subMeshCount(), 2);
    EXPECT_NE(street->GetTriangles(1).size(), gown->GetTriangles(1).size());
    // A missing shape has index -1, so 0 or more means the mesh carries that name.
    for (const char* shape :
         {"chest_L_big", "chest_R_small", "lip_big", "eye_close", "Blow_sad", "nose_big_base"})
        EXPECT_GE(street->GetBlendShapeIndex(shape), 0) << shape;
    const auto face = assets::FaceModelBuilder::faceMesh();
    for (const char* shape :
         {"Mouth_Top_Lip_Up", "face_R_big_base", "A29_Mouth_Funnel", "nose_R_big_06", "face_7"})
        EXPECT_GE(face->GetBlendShapeIndex(shape), 0) << shape;
}
