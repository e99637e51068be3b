// The tool-tip contact components on trigger colliders: contacts found on the
// physics steps reach the plays by the other object's name.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/plays/AcneTriggerCode.h"
#include "game/plays/EyeLashesGetTriggerCode.h"
#include "game/plays/EyeLashesOnTriggerCode.h"
#include "game/plays/FaceLineTriggerCode.h"
#include "game/plays/Play4_FaceLineCode.h"
#include "game/plays/Play5_EyeLashesCode.h"
#include "game/plays/Play7_AcneCode.h"

using engine::GameObject;

namespace {

engine::SphereCollider* ball(const char* name, glm::vec3 at, bool trigger) {
    auto* c = GameObject::Create(name)->AddComponent<engine::SphereCollider>();
    c->transform().localPosition = at;
    c->radius = 0.1f;
    c->isTrigger = trigger;
    return c;
}

// The play controllers sit on inactive objects: only the contact calls reach them.
template <typename Play>
Play* idlePlay(const char* name) {
    auto* o = GameObject::Create(name);
    o->SetActive(false);
    return o->AddComponent<Play>();
}

class ToolContactsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tip = ball("tip", {0, 0, 0}, true);
        acne = idlePlay<game::Play7_AcneCode>("Play7");
        lashes = idlePlay<game::Play5_EyeLashesCode>("Play5");
        faceLine = idlePlay<game::Play4_FaceLineCode>("Play4");
        tip->gameObject().AddComponent<game::AcneTriggerCode>()->acneCode = acne;
        tip->gameObject().AddComponent<game::EyeLashesGetTriggerCode>()->eyeLashesCode = lashes;
        tip->gameObject().AddComponent<game::EyeLashesOnTriggerCode>()->eyeLashesCode = lashes;
        tip->gameObject().AddComponent<game::FaceLineTriggerCode>()->faceLineCode = faceLine;
        for (auto& c : acne->cut) c = 0;
        acne->mode = 0;
        acne->acne = 0;
        lashes->mode = 0;
        lashes->grab = false;
        lashes->hit_index = -1;
        faceLine->hit = -1;
    }
    // Put the tool tip at x and let three physics steps pass.
    void tipAt(float x) {
        tip->transform().localPosition = {x, 0, 0};
        world.step(0.06f);
    }

    engine::World world;
    engine::SphereCollider* tip = nullptr;
    game::Play7_AcneCode* acne = nullptr;
    game::Play5_EyeLashesCode* lashes = nullptr;
    game::Play4_FaceLineCode* faceLine = nullptr;
};

TEST_F(ToolContactsTest, PimplesByName) {
    ball("Acne3", {5, 0, 0}, false);
    ball("Acne6", {10, 0, 0}, false);  // no such pimple
    ball("xAcne1", {15, 0, 0}, false);
    tipAt(5);
    EXPECT_EQ(acne->mode, 1);
    EXPECT_EQ(acne->acne, 3);
    tipAt(10);
    EXPECT_EQ(acne->mode, 0) << "left Acne3";
    tipAt(15);
    EXPECT_EQ(acne->mode, 0);
    EXPECT_EQ(acne->acne, 3);
}

TEST_F(ToolContactsTest, LashesAndTheirPlaces) {
    ball("objectEyeLashes2", {5, 0, 0}, false);
    ball("objectOn5", {10, 0, 0}, false);
    tipAt(5);
    EXPECT_TRUE(lashes->grab);
    EXPECT_EQ(lashes->hit_index, 2);
    EXPECT_EQ(lashes->mode, 1);
    tipAt(20);
    EXPECT_FALSE(lashes->grab) << "left the tray lash";
    lashes->grab = true;  // the play closes the tweezers on the lash it carries
    tipAt(10);
    EXPECT_EQ(lashes->mode, 2) << "over a lash place while carrying";
    tipAt(20);
    EXPECT_EQ(lashes->mode, 0);
}

TEST_F(ToolContactsTest, FaceLineIsReassertedEveryStep) {
    ball("FaceLineR", {5, 0, 0}, false);
    tipAt(5);
    EXPECT_EQ(faceLine->hit, 1);
    faceLine->hit = -1;  // another contact's exit cleared it
    world.step(0.02f);
    EXPECT_EQ(faceLine->hit, 1);
    tipAt(10);
    EXPECT_EQ(faceLine->hit, -1);
}

}  // namespace
