// The tools' ray probes and the smooth look-at, on simple colliders.
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/plays/LaserRayCode.h"
#include "game/plays/LookAtSmoothXYCode.h"
#include "game/plays/PliersRayCode.h"

using engine::GameObject;

namespace {

// A slab 0.02 thick centred on `at`, so its top face lies 0.01 above at.y and it reaches 0.5 to
// either side in x and z. Tests that need another shape overwrite size afterwards.
engine::BoxCollider* slab(const char* name, glm::vec3 at) {
    auto* box = GameObject::Create(name)->AddComponent<engine::BoxCollider>();
    box->transform().localPosition = at;
    box->size = {1.0f, 0.02f, 1.0f};
    return box;
}

TEST(ToolProbes, PliersKeepTheirLastHitWhenTheRayMisses) {
    engine::World world;
    slab("nose", {0, 0, 0});
    auto* probe = GameObject::Create("probe")->AddComponent<game::PliersRayCode>();
    probe->transform().localPosition = {0.2f, 0.15f, 0.1f};  // 0.14 above the top face
    world.step(1.0f / 60);
    // The probe reports the point where the ray meets the top face, half of the 0.02 thickness
    // above the origin.
    EXPECT_NEAR(probe->pos.y, 0.01f, 1e-5f);
    EXPECT_NEAR(probe->pos.x, 0.2f, 1e-5f);
    // The top face is now 0.49 below the probe, so the ray ends short and pos must stay as it was.
    probe->transform().localPosition = {0.2f, 0.5f, 0.1f};  // out of reach of the 0.2 ray
    world.step(1.0f / 60);
    EXPECT_NEAR(probe->pos.y, 0.01f, 1e-5f) << "kept";
    // The height alone would be within reach here (0.09 above the face level), but x = 2.0 is past
    // the slab's edge at 0.5, so this is a miss to the side.
    probe->transform().localPosition = {2.0f, 0.1f, 0.0f};  // beside the nose
    world.step(1.0f / 60);
    EXPECT_NEAR(probe->pos.x, 0.2f, 1e-5f) << "kept";
}

TEST(ToolProbes, LaserSeesOnlyTheFace) {
    engine::World world;
    // The laser looks backwards (-Z); the slabs stand across the Z axis.
    auto* face = slab("make_face", {0, 0, -0.1f});
    face->size = {1.0f, 1.0f, 0.02f};
    auto* other = slab("cheek_guide", {5, 0, -0.1f});
    // Same shape and same distance as the face, so in the second case only the name can make the
    // result differ.
    other->size = {1.0f, 1.0f, 0.02f};
    auto* laser = GameObject::Create("laser")->AddComponent<game::LaserRayCode>();
    struct Case {
        glm::vec3 at;
        bool flag;
    };
    // One laser goes through all the cases in order. The first raises the flag, so the later ones
    // also prove that it drops again: another object, a near face 0.59 away instead of 0.09, and a
    // ray passing above the slab's edge at y = 0.5.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{5, 0, 0}, false}, Case{{0, 0, 0.5f}, false},
                          Case{{0, 3, 0}, false}}) {
        laser->transform().localPosition = c.at;
        world.step(1.0f / 60);
        EXPECT_EQ(laser->flag, c.flag) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST(LookAtSmoothXY, TurnsPartwayTowardsTheTargetInTheXYPlane) {
    engine::World world;
    auto* base = GameObject::Create("base");
    auto* target = GameObject::Create("target");
    target->transform().localPosition = {0, 2, 0};
    auto* look = GameObject::Create("arm")->AddComponent<game::LookAtSmoothXYCode>();
    look->baseTransform = &base->transform();
    look->lookTransform = &target->transform();
    // The target is straight up from the base, so the finished pose has its forward axis on +Y and
    // its up axis on +Z.
    const glm::quat wanted = engine::Quaternion::LookRotation({0, 1, 0}, {0, 0, 1});
    const float start = engine::Quaternion::Angle(look->transform().rotation(), wanted);
    world.step(1.0f / 60);
    const float first = engine::Quaternion::Angle(look->transform().rotation(), wanted);
    // The two bounds together rule out both a snap to the target in one frame and no turn at all.
    EXPECT_GT(first, 1.0f) << "a part of the turn per frame";
    EXPECT_LT(first, start - 1.0f);
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60);
    EXPECT_LT(engine::Quaternion::Angle(look->transform().rotation(), wanted), 0.5f);

    // A target on top of the base leaves the rotation alone.
    const glm::quat before = look->transform().rotation();
    // Only 0.005 separates target and base. The direction would now be +X, far from the settled
    // +Y, so any turn at all would break the exact comparison below.
    target->transform().localPosition = {0.005f, 0, 0};
    world.step(1.0f / 60);
    EXPECT_EQ(look->transform().rotation(), before);
}

}  // namespace
