/*
 * Builds tool kinds 0 to 9 and checks that each has three skins with a skinned mesh renderer and,
 * where the table names one, the needed blend shape, then plays a pliers clip to see its shape
 * close fully.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "scenes/prefabs/ToolPrefab.h"

TEST(ToolPrefabTest, EveryToolHasThreeSkinsWithTheShapesItsPlayDrives) {
    engine::World world;
    struct Case {
        int kind;
        const char* skin0;
        const char* shape;  // nullptr: none needed
    };
    for (const Case& c :
         {Case{0, "skin_laser_0", nullptr}, Case{1, "skin_cylinder_0", "push"},
          Case{2, "skin_shaver_0", nullptr}, Case{3, "body/skin_pliers_0", "close"},
          Case{4, "skin_drill_0", nullptr}, Case{5, "skin_tweezers_0", "Key 1"},
          Case{6, "skin_cylinder_0", "push"}, Case{7, "skin_pusher_0", nullptr},
          Case{8, "skin_faceshaver_0", nullptr}, Case{9, "skin_blush_0", nullptr}}) {
        SCOPED_TRACE(c.kind);
        // Only the path of skin 0 is spelled out; skins 1 and 2 take theirs from skinPath and are
        // proven by finding the child.
        EXPECT_EQ(scenes::ToolPrefab::skinPath(c.kind, 0), c.skin0);
        engine::GameObject* tool = scenes::ToolPrefab::Build(c.kind, nullptr, "Tool");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* skin = tool->FindChild(scenes::ToolPrefab::skinPath(c.kind, i));
            ASSERT_NE(skin, nullptr) << i;
            auto* renderer = skin->GetComponent<engine::SkinnedMeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            if (c.shape) {
                // A missing shape has index -1, so 0 or more means the mesh owns it.
                EXPECT_GE(renderer->GetBlendShapeIndex(c.shape), 0);
            }
        }
    }
    engine::GameObject* pliers = scenes::ToolPrefab::Build(3, nullptr, "Pliers");
    auto* clips = pliers->FindChild("body/skin_pliers_1")->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips->Play("anim_pliers_close2"));
    // Twenty frames of 1/60 s give the clip a third of a second to bring the weight to 100.
    for (int i = 0; i < 20; ++i) world.step(1.0f / 60.0f);
    auto* renderer =
        pliers->FindChild("body/skin_pliers_1")->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(renderer->GetBlendShapeIndex("close")), 100.0f);
    // Kind 12 lies past the last tool and yields an empty path.
    EXPECT_EQ(scenes::ToolPrefab::skinPath(12, 0), "");
}
