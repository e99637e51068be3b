// How a clinic person is dressed: outfit, cloth and skin slots, offset, hair
// and accessory, the doctors' fixed look and the treatment gown.
#include <set>

#include "engine/core/Random.h"
#include "tests/game_clinic_people/ClinicPeopleFixture.h"

namespace {

using game::WomanIdleAgentCode;

// Gives the index of the one active object, -1 when none is active and -2 when two or more are. A
// single comparison therefore checks both which entry shows and that no other one shows beside it.
int shownIndex(const auto& objects) {
    int shown = -1;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->activeSelf()) {
            if (shown != -1) return -2;  // more than one
            shown = static_cast<int>(i);
        }
    return shown;
}

// The slot is not range-checked, so it must be below the renderer's material count. The tests read
// slot 0 for skin (or for hair on a hair object) and slot 1 for cloth.
engine::MaterialPtr slotOf(engine::GameObject* go, int slot) {
    return go->GetComponent<engine::Renderer>()->sharedMaterials()[static_cast<std::size_t>(slot)];
}

// The outfit indexes objectWears and clothMaterial indexes materialWears; offset is what the
// person's own offset must read after setBody.
struct WearCase {
    int wear;
    int outfit;
    int clothMaterial;
    float offset;
};

class PersonAppearance : public ClinicPeopleFixture {};

TEST_F(PersonAppearance, WearPicksOutfitClothAndOffset) {
    // Up to wear 9 the outfit is wear / 2 and the cloth is wear % 2, so wear 7 is outfit 3 in
    // cloth 1. Wears 10 and 11 leave that pattern: outfit 5 in cloth 0, and outfit 0 again in
    // cloth 1. The raised offset belongs to outfits 1, 3 and 4.
    const WearCase cases[] = {{0, 0, 0, 0.0f}, {1, 0, 1, 0.0f}, {2, 1, 0, 0.4f},  {3, 1, 1, 0.4f},
                              {4, 2, 0, 0.0f}, {5, 2, 1, 0.0f}, {6, 3, 0, 0.4f},  {7, 3, 1, 0.4f},
                              {8, 4, 0, 0.4f}, {9, 4, 1, 0.4f}, {10, 5, 0, 0.0f}, {11, 0, 1, 0.0f}};
    WomanIdleAgentCode* p = person(0, {0, 0, 0});
    p->TYPE = "CUSTOMER";
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.wear);
        p->setBody(c.wear, 3, 1, 2);
        EXPECT_EQ(shownIndex(p->objectWears), c.outfit);
        engine::GameObject* outfit = p->objectWears[static_cast<std::size_t>(c.outfit)];
        EXPECT_EQ(slotOf(outfit, 1), p->materialWears[static_cast<std::size_t>(c.clothMaterial)]);
        EXPECT_EQ(slotOf(outfit, 0), p->materialSkins[2]);
        // Entry 6, the gown, is hidden here but must already carry the chosen skin, because
        // setOpeBody takes no skin argument.
        EXPECT_EQ(slotOf(p->objectWears[6], 0), p->materialSkins[2]);
        EXPECT_FLOAT_EQ(p->offset, c.offset);
    }
}

TEST_F(PersonAppearance, HairStyleAndColourAndAccessory) {
    WomanIdleAgentCode* p = person(0, {0, 0, 0});
    p->TYPE = "CUSTOMER";
    for (int hair = 0; hair < 10; ++hair) {
        SCOPED_TRACE(hair);
        p->setBody(0, hair, hair % 3, 0);
        // Two hair numbers share one style but have a material each: hair 7 shows style 3 with
        // material 7.
        EXPECT_EQ(shownIndex(p->objectHairs), hair / 2);
        EXPECT_EQ(slotOf(p->objectHairs[static_cast<std::size_t>(hair / 2)], 0),
                  p->materialHairs[static_cast<std::size_t>(hair)]);
        EXPECT_EQ(shownIndex(p->objectACCs), hair % 3);
    }
    // -1 stands for no hair and no accessory, and must not stop the outfit from changing: wear 4
    // still shows outfit 2.
    p->setBody(4, -1, -1, 0);
    EXPECT_EQ(shownIndex(p->objectHairs), -1);
    EXPECT_EQ(shownIndex(p->objectACCs), -1);
    EXPECT_EQ(shownIndex(p->objectWears), 2);
}

TEST_F(PersonAppearance, DoctorsAlwaysLookTheSame) {
    for (int i = 0; i < 5; ++i) {
        WomanIdleAgentCode* p = person(i, {0, 0, 0});
        p->addWoman("DOCTOR");
        EXPECT_EQ(p->current_wear, 6);
        EXPECT_EQ(p->current_hair, 0);
        EXPECT_EQ(p->current_acc, -1);
        EXPECT_EQ(p->current_skin, 0);
        EXPECT_EQ(shownIndex(p->objectWears), 3);
        // A customer in wear 6 gets cloth material 0, as the table above shows; a doctor in the
        // same outfit 3 gets material 2.
        EXPECT_EQ(slotOf(p->objectWears[3], 1), p->materialWears[2]);
        EXPECT_EQ(shownIndex(p->objectHairs), 0);
        EXPECT_EQ(shownIndex(p->objectACCs), -1);
    }
}

TEST_F(PersonAppearance, CustomersDrawEveryLookInRange) {
    // The fixed seed makes the draws repeat from run to run. Comparing whole sets checks two
    // things at once: no draw falls outside the range, and each value in it comes up within the
    // 300 draws.
    engine::Random::InitState(7);
    std::set<int> wears, hairs, accs, skins;
    for (int i = 0; i < 300; ++i) {
        WomanIdleAgentCode* p = person(i % 64, {0, 0, 0});
        p->addWoman("CUSTOMER");
        wears.insert(p->current_wear);
        hairs.insert(p->current_hair);
        accs.insert(p->current_acc);
        skins.insert(p->current_skin);
        // Indices repeat after 64 people, so each one is removed at once, before the same index is
        // handed out again.
        engine::World::current().destroyImmediate(&p->gameObject());
    }
    EXPECT_EQ(wears, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(hairs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(accs, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(skins, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(PersonAppearance, GownThenOwnClothesAgain) {
    WomanIdleAgentCode* p = person(0, {0, 0, 0});
    p->TYPE = "CUSTOMER";
    p->current_wear = 3;
    p->current_hair = 5;
    p->current_acc = 0;
    p->current_skin = 4;
    // Dresses her from the current_ fields set by hand above: wear 3 gives outfit 1, hair 5 gives
    // style 2.
    p->invokeChangeBody();
    EXPECT_FLOAT_EQ(p->offset, 0.4f);
    p->setOpeBody();
    EXPECT_EQ(shownIndex(p->objectWears), 6);
    EXPECT_EQ(shownIndex(p->objectHairs), -1);
    EXPECT_EQ(shownIndex(p->objectACCs), -1);
    EXPECT_FLOAT_EQ(p->offset, 0.0f);
    // Works only while setOpeBody leaves the current_ fields alone, since they are the record of
    // what she wore before the gown.
    p->invokeChangeBody();
    EXPECT_EQ(shownIndex(p->objectWears), 1);
    EXPECT_EQ(shownIndex(p->objectHairs), 2);
    EXPECT_EQ(shownIndex(p->objectACCs), 0);
    EXPECT_EQ(slotOf(p->objectWears[1], 0), p->materialSkins[4]);
}

// With the gown rule switched on, a customer lies down in the gown and is in her
// own clothes again 0.6 s after she is told to get up.
TEST_F(PersonAppearance, GownOnTheBedWhenTheDataAsksForIt) {
    // The flag is inverted: 0 turns the gown on, and 1, the default, leaves her in her own
    // clothes.
    data->NO_CHANGE_OPE_BODY = 0;
    bed(0, {4, 0, 4});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    const int ownOutfit = p->current_wear <= 9 ? p->current_wear / 2 : 0;
    ASSERT_TRUE(
        stepUntil([p] { return p->status == WomanIdleAgentCode::STATUS_BED_ON_END; }, 60 * 30));
    EXPECT_EQ(shownIndex(p->objectWears), 6);
    p->setAction(1);
    step(2);
    ASSERT_EQ(p->status, WomanIdleAgentCode::STATUS_BED_OUT_END);
    // With the two frames already stepped, this check falls a little after 0.5 s and the next a
    // little after 0.7 s, one on each side of the change.
    step(static_cast<int>(0.5f / kFrame));
    EXPECT_EQ(shownIndex(p->objectWears), 6);
    step(static_cast<int>(0.2f / kFrame));
    EXPECT_EQ(shownIndex(p->objectWears), ownOutfit);
}

TEST_F(PersonAppearance, OwnClothesOnTheBedByDefault) {
    ASSERT_EQ(data->NO_CHANGE_OPE_BODY, 1);
    bed(0, {4, 0, 4});
    WomanIdleAgentCode* p = sendToBed(0, 0, "CUSTOMER", {0, 0, 0});
    const int outfit = shownIndex(p->objectWears);
    ASSERT_TRUE(
        stepUntil([p] { return p->status == WomanIdleAgentCode::STATUS_BED_ON_END; }, 60 * 30));
    EXPECT_EQ(shownIndex(p->objectWears), outfit);
    EXPECT_EQ(p->MOTION, "FLAT");
}

}  // namespace
