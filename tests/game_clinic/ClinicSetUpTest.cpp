// The clinic's first frame: a fresh save's opening tutorial, a rebuild from
// saved fields, the zones' acceptance rules and the zones themselves.
#include <memory>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/MeshFilter.h"
#include "tests/game_clinic/ClinicFixture.h"

using ClinicTest = clinic_test::ClinicFixture;

namespace clinic_test {
namespace {

// All four beds show their "Under" part, but only bed 1 has a price and an arrow. Control then
// comes back with nothing bought, and the clinic must still stay empty.
TEST_F(ClinicTest, FreshSaveSellsOnlyBedOneAndShowsItFirst) {
    enter();
    ASSERT_FALSE(HasFatalFailure());
    for (int b = 0; b < 4; ++b) {
        EXPECT_FALSE(on(bedPart(b, "Body"))) << b;
        EXPECT_TRUE(on(bedPart(b, "Under"))) << b;
        EXPECT_EQ(on(bedPart(b, "Money")), b == 1) << b;
        EXPECT_EQ(on(bedPart(b, "Arrow")), b == 1) << b;
    }
    EXPECT_EQ(textOf(bedPart(1, "Money/base/TMP")), money(bedPrice(1)));
    EXPECT_FALSE(on(floorPart(0, "Point"))) << "floor 1 is not for sale before floor 0's beds";
    EXPECT_FALSE(on(idle().objectFloor[1]));
    EXPECT_FALSE(on(idle().objectOfficeZone));
    EXPECT_FALSE(on(idle().objectUICover));
    EXPECT_TRUE(doctor().focus) << "the camera shows bed 1 first";
    EXPECT_EQ(doctor().focus_type, game::WomanMyselfCode::FOCUS_TUTORIAL);
    EXPECT_FALSE(doctor().active);
    ASSERT_TRUE(waitForControl()) << "the opening focus never gave control back";
    EXPECT_TRUE(idle().action_flag);
    // Customers get five seconds in which they could come. Checked straight after the focus, an
    // empty clinic would prove little.
    seconds(5.0f);
    EXPECT_FALSE(idle().add_customer_active);
    EXPECT_EQ(people(), 0) << "no customer before bed 1 is bought";
}

// Follows the order of the first purchase: the bed is paid and the focus starts, then customers
// are switched on while the focus still runs, and control returns last. Each wait has its own
// limit, so a step that never comes fails here and does not hang the test.
TEST_F(ClinicTest, BuyingBedOneBringsCustomersOnlyAfterItsFocus) {
    enter([](game::MainCode& m) { m.data_money = 1000; });
    ASSERT_TRUE(waitForControl());
    idle().hitBed(true, 1);
    ASSERT_TRUE(stepUntil([] { return main().data_idle_first_bed_open == 1; }, 120));
    // Ends the hit by hand, because this test called hitBed itself and no collider will leave the
    // zone; -1 stands for no bed.
    idle().hitBed(false, -1);
    EXPECT_EQ(doctor().focus_type, game::WomanMyselfCode::FOCUS_FIRST_BED);
    EXPECT_EQ(main().data_idle_bed_open_on[1], 1);
    // The part payment goes back to 0 once the bed is bought, so this field only holds money for a
    // bed still being paid off.
    EXPECT_EQ(main().data_idle_bed_open_money[1], 0);
    for (int b : {0, 2, 3}) EXPECT_TRUE(on(bedPart(b, "Money"))) << b;
    EXPECT_EQ(people(), 0);
    ASSERT_TRUE(stepUntil([] { return idle().add_customer_active; }, 60 * 10));
    EXPECT_TRUE(doctor().focus) << "customers come while the camera still looks";
    ASSERT_TRUE(stepUntil([] { return people() > 0; }, 60));
    EXPECT_TRUE(waitForControl());
}

TEST_F(ClinicTest, ReopeningRebuildsFromTheSavedFields) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        m.data_idle_floor_open_on[1] = 1;
        // Bed 4 is the first bed of floor 1 (4 / 4 = 1, 4 % 4 = 0). With 100 already paid, its
        // sign must ask for the price less 100, not the full price.
        m.data_idle_bed_open_money[4] = 100;
        // A floor's payment is stored under the floor its sign stands on: the 500 here is taken
        // off the sign on floor 1, while floor 2 is still closed.
        m.data_idle_floor_open_money[1] = 500;
        m.data_idle_bonus_status[0] = 1;
        m.data_idle_office_open = 1;
        m.data_idle_office_first = 1;
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(doctor().focus) << "a rebuilt clinic opens without a focus";
    EXPECT_TRUE(idle().add_customer_active);
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(on(bedPart(b, "Body"))) << b;
    for (int b = 4; b < 8; ++b) EXPECT_FALSE(on(bedPart(b, "Body"))) << b;
    EXPECT_EQ(idle().bed_money[4], 100);
    EXPECT_EQ(textOf(bedPart(4, "Money/base/TMP")), money(bedPrice(4) - 100));
    EXPECT_TRUE(on(idle().objectFloor[1]));
    EXPECT_FALSE(on(idle().objectFloor[2]));
    EXPECT_FALSE(on(floorPart(0, "Stoper")));
    EXPECT_TRUE(on(floorPart(1, "Stoper"))) << "the highest open floor closes the way up";
    EXPECT_TRUE(on(floorPart(1, "Money")));
    EXPECT_EQ(textOf(floorPart(1, "Money/base/FLOOR_TMP")),
              money(data().getDataIdleInfo_FloorOpenMoney(1) - 500));
    // These two checks read each object's own active flag, so the answer does not depend on
    // whether its parents are showing. A bonus with status 1 has lost its money and one left at 0
    // still has it.
    EXPECT_FALSE(self(idle().objectBonus[0]->FindChild("moneys")));
    EXPECT_TRUE(self(idle().objectBonus[1]->FindChild("moneys")));
    EXPECT_TRUE(on(idle().objectOfficeZone));
    EXPECT_FALSE(idle().open_office_look) << "a visited office needs no arrow";
}

// Props of one shape share one mesh across the building, and the meshes go
// with the scene, the figures' too: none is kept after the visit.
TEST_F(ClinicTest, PropsShareMeshesThatGoWithTheScene) {
    enter();
    ASSERT_FALSE(HasFatalFailure());
    auto meshOf = [](engine::GameObject* go) {
        auto* filter = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
        return filter ? filter->sharedMesh() : nullptr;
    };
    // Weak pointers watch the meshes without keeping them alive. A shared pointer held here would
    // make the last check fail by itself.
    std::vector<std::weak_ptr<engine::Mesh>> held;
    for (const char* part : {"Angry", "Ope/icon_ope_gage", "Ope/icon_ope_gage/Fill",
                             "Ope/icon_ope_gage_finish", "Body", "Stock/money0", "Arrow"}) {
        const engine::MeshPtr first = meshOf(bedPart(0, part));
        ASSERT_NE(first, nullptr) << part;
        // Walks the beds until it meets an empty slot, so the bed array must hold a null after its
        // last bed.
        for (int b = 1; bed(b); ++b)
            EXPECT_EQ(meshOf(bedPart(b, part)), first) << part << ", bed " << b;
        held.push_back(first);
    }
    // Entries 1 and 2 are the gauge and its fill, in the order of the part list above. Changing
    // that list means changing these indexes too.
    EXPECT_EQ(held[1].lock(), held[2].lock()) << "the gauge and its fill are one quad";
    engine::GameObject* figureRoot = doctor().objectWoman;
    ASSERT_NE(figureRoot, nullptr);
    // The argument true takes in inactive children, so a hidden part of the figure is watched as
    // well.
    const auto figure = figureRoot->GetComponentsInChildren<engine::MeshFilter>(true);
    EXPECT_GE(figure.size(), 5u) << "the doctor's legs, arms, head, coat, hair";
    for (const engine::MeshFilter* filter : figure) held.push_back(filter->sharedMesh());
    open("photo");
    seconds(0.5f);
    // The clinic has been left by now, so a cache that still owned one of these meshes would show
    // up as a pointer that has not expired.
    for (const auto& mesh : held) EXPECT_TRUE(mesh.expired());
}

// Floor 6 is the last one. The purse is filled so that money left untouched after half a second
// means the offer was refused, not that it was too dear.
TEST_F(ClinicTest, TopFloorNeverOffersAFurtherFloor) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        for (int f = 0; f <= 6; ++f) m.data_idle_floor_open_on[f] = 1;
        m.data_money = 1000000;
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(on(floorPart(6, "Stoper")));
    EXPECT_FALSE(on(floorPart(6, "Point")));
    EXPECT_FALSE(on(floorPart(6, "Arrow")));
    idle().hitFloorOpen(true, 6);
    step(30);
    EXPECT_EQ(main().data_money, 1000000);
}

// One row of the acceptance table: `save` sets the unlock state and may be empty, `hit` enters a
// zone, and `accepted` reads the flag that entering should or should not have set.
struct HitCase {
    const char* name;
    SaveEdit save;
    std::function<void(game::IdleCode&)> hit;
    std::function<bool(game::IdleCode&)> accepted;
    bool expected;
};

TEST_F(ClinicTest, ZonesAcceptWhatTheUnlockStateAllows) {
    auto bedHit = [](int b) { return [b](game::IdleCode& i) { i.hitBed(true, b); }; };
    auto bedOn = [](game::IdleCode& i) { return i.hit_bed; };
    auto floorHit = [](int f) { return [f](game::IdleCode& i) { i.hitFloorOpen(true, f); }; };
    auto floorOn = [](game::IdleCode& i) { return i.hit_floor_open; };
    const HitCase cases[] = {
        {"tutorial, bed 0", {}, bedHit(0), bedOn, false},
        {"tutorial, bed 1", {}, bedHit(1), bedOn, true},
        {"tutorial, bed 4", {}, bedHit(4), bedOn, false},
        {"after the first bed, bed 2", firstBedBought, bedHit(2), bedOn, true},
        {"floor 0 before its four beds", firstBedBought, floorHit(0), floorOn, false},
        {"floor 0 once its four beds are bought", floorZeroBought, floorHit(0), floorOn, true},
        {"floor 1 any time", firstBedBought, floorHit(1), floorOn, true},
    };
    // The game boots once for the whole table, and each case reopens the clinic on the fields it
    // has just set.
    start();
    ASSERT_FALSE(HasFatalFailure());
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only these two flags are put back between cases. The beds marked in
        // data_idle_bed_open_on stay marked for the cases that follow, so a new row whose result
        // depends on single beds must set them itself.
        main().data_idle_first_bed_open = 0;
        main().data_idle_first_floor_all_bed_open = 0;
        if (c.save) c.save(main());
        open("idle");
        c.hit(idle());
        EXPECT_EQ(c.accepted(idle()), c.expected);
        // Leaving must clear the flags whether or not the hit was accepted, and the bed index must
        // fall back to -1.
        idle().hitBed(false, -1);
        idle().hitFloorOpen(false, -1);
        EXPECT_FALSE(idle().hit_bed);
        EXPECT_EQ(idle().hit_bed_index, -1);
        EXPECT_FALSE(idle().hit_floor_open);
    }
}

// The real zones: the doctor's collider entering and leaving a bed's trigger.
TEST_F(ClinicTest, ZonesReactToTheDoctorOnly) {
    // Once the first bed is bought bed 2 is on sale, so its zone has a reason to accept the
    // doctor.
    enter(firstBedBought);
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* myself = find("Myself");
    ASSERT_NE(myself, nullptr);
    const glm::vec3 home = myself->transform().position();
    myself->transform().setPosition(bed(2)->transform().position() + glm::vec3(0.0f, 0.1f, 0.0f));
    // A few frames let the physics notice the overlap and call the trigger; moving the object does
    // not set the flag by itself.
    step(3);
    EXPECT_TRUE(idle().hit_bed);
    EXPECT_EQ(idle().hit_bed_index, 2);
    myself->transform().setPosition(home);
    step(3);
    EXPECT_FALSE(idle().hit_bed);
    // Someone else on the bed is nobody the bed listens to.
    engine::GameObject* other = idle().prefabWoman();
    // This figure stands where the doctor was accepted a moment ago, so the only difference is who
    // is there.
    other->transform().setPosition(bed(2)->transform().position());
    step(3);
    EXPECT_FALSE(idle().hit_bed);
    EXPECT_GE(logCount("hit...in"), 1);
    EXPECT_GE(logCount("hit...out"), 1);
}

}  // namespace
}  // namespace clinic_test

namespace clinic_test {
namespace {

// Both settings are read as float so that one loop can check them, although the vibration setting
// is converted from another type.
struct SwitchCase {
    const char* on;
    const char* off;
    std::function<float()> value;
};

// The button on show tells the present state, and pressing it flips that state: pressing "On"
// stores 0 and brings up "Off". Reopening the clinic in between shows that the choice outlives the
// scene. Each case ends switched on again.
TEST_F(ClinicTest, SoundAndVibrationSwitchesToggleAndSave) {
    enter(firstBedBought);
    ASSERT_FALSE(HasFatalFailure());
    const SwitchCase cases[] = {
        {"Canvas/ButtonSoundOn", "Canvas/ButtonSoundOff", [] { return main().data_volume; }},
        {"Canvas/ButtonVibOn", "Canvas/ButtonVibOff",
         [] { return static_cast<float>(main().data_vib); }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.on);
        EXPECT_TRUE(shown(c.on));
        EXPECT_FALSE(shown(c.off));
        press(c.on);
        EXPECT_FLOAT_EQ(c.value(), 0.0f);
        EXPECT_FALSE(shown(c.on));
        EXPECT_TRUE(shown(c.off));
        open("idle");
        EXPECT_TRUE(shown(c.off)) << "the choice was saved and shown again";
        press(c.off);
        EXPECT_FLOAT_EQ(c.value(), 1.0f);
        EXPECT_TRUE(shown(c.on));
    }
    // The default of -1 tells a missing key apart from a stored value, so this passes only if the
    // volume was really written.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("data_volume", -1.0f), 1.0f);
}

}  // namespace
}  // namespace clinic_test
