/*
 * Checks how a mesh renderer hands out its materials: as a copied list, as shared pointers, or as
 * an instance private to that renderer. The slot tests share a fixture with two renderers that
 * both hold skin in slot 0, so a change leaking from one to the other would show. The remaining
 * tests cover a bare material's named properties and a renderer with nothing assigned.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class MaterialSlotsTest : public ::testing::Test {
  protected:
    // Declared first, so it exists before the renderers below are created and is destroyed after
    // the other members.
    World world;
    MaterialPtr skin = Material::Create("skin", Color{1, 0.8f, 0.7f, 1});
    MaterialPtr cloth = Material::Create("cloth");
    MaterialPtr red = Material::Create("red", Color{1, 0, 0, 1});
    MeshRenderer* body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    MeshRenderer* other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
    void SetUp() override {
        body->setMaterials({skin, cloth});
        other->setMaterials({skin});
    }
};

TEST_F(MaterialSlotsTest, ListIsACopyUntilWrittenBack) {
    auto list = body->materials();
    list[1] = red;
    EXPECT_EQ(body->sharedMaterials()[1], cloth);  // the copy alone changed
    body->setMaterials(list);
    EXPECT_EQ(body->sharedMaterials()[1], red);
    EXPECT_EQ(body->sharedMaterial(), skin);
    EXPECT_EQ(body->materialCount(), 2);
}

TEST_F(MaterialSlotsTest, OwnInstanceKeepsChangesToThisRenderer) {
    // The first call clones slot 0 and puts the clone in the slot, which is why sharedMaterial()
    // reads 0.25 afterwards while the skin asset has no such property.
    MaterialPtr mine = body->material();
    ASSERT_NE(mine, skin);
    EXPECT_EQ(mine->name, "skin");
    mine->SetFloat("_FillAmount", 0.25f);
    EXPECT_EQ(body->material(), mine);  // made once
    EXPECT_FLOAT_EQ(body->sharedMaterial()->GetFloat("_FillAmount"), 0.25f);
    EXPECT_FALSE(skin->HasProperty("_FillAmount"));
    EXPECT_FALSE(other->sharedMaterial()->HasProperty("_FillAmount"));
    // Assigning a shared material replaces the instance; the next use makes a new one.
    body->setSharedMaterial(red);
    EXPECT_EQ(body->sharedMaterial(), red);
    EXPECT_NE(body->material(), red);
}

TEST(MaterialTest, NamedPropertiesAndMainSlots) {
    Material m("m");
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.SetColor("_Color", Color{0, 1, 0, 1});
    m.SetTexture("_MainTex", tex);
    m.SetColor("_EmissionColor", Color{1, 1, 0, 1});
    m.SetInt("_Mode", 3);
    // The names _Color and _MainTex reach the same storage as the plain color and mainTexture
    // members.
    EXPECT_EQ(m.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(m.mainTexture, tex);
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Unset"), 0.0f);
    EXPECT_EQ(m.GetTexture("_Unset"), nullptr);
    Material copy = m;
    copy.SetFloat("_Mode", 1);
    EXPECT_EQ(m.GetInt("_Mode"), 3);
}

TEST(MaterialTest, EmptyRendererHasNoMaterial) {
    World world;
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // Asking for an own instance of an empty slot must give null, not clone something that is
    // absent.
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->mesh(), nullptr);
}

}  // namespace
