/*
 * Checks how a customer's row, the day's plays and the scene kind become visible state: active
 * objects, materials, blend shape weights and canvas pictures. The tests fill the tables with
 * setCustomer and setDay, call build for a scene kind, then read what woman, main and parts hold.
 * Building INTRO writes the day's flaws into main, and a later PLAY build works from them, so the
 * guide test builds INTRO first. Where one test builds several scenes, the old root is switched
 * off before the next build.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "game/customer/PairedBlendShape.h"
#include "game/facepainters/EraseCode.h"
#include "tests/game_customer/CustomerFixture.h"

namespace {

using game::PairedBlendShape;

// The object must have a renderer with more than i materials, because neither is checked here.
engine::MaterialPtr slot(engine::GameObject* go, int i) {
    return go->GetComponent<engine::Renderer>()->materials()[static_cast<std::size_t>(i)];
}

// The name must be that of an existing child of the face painter. A wrong name is dereferenced as
// null and does not fail as a normal expectation.
engine::SpriteRenderer* canvasRenderer(const scenes::CustomerPrefab::Parts& p, const char* name) {
    return p.facePainter->FindChild(name)->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

TEST(PairedBlendShapeTest, ValueSplitsIntoSmallAndBigShape) {
    struct Case {
        float p, small, big;
    };
    // 50 is neutral, and each step away from it counts double on one side: 25 gives small (50 -
    // 25) * 2 = 50, 75 gives big (75 - 50) * 2 = 50, and 50.5 gives big 1. The two weights are
    // never both above zero in these cases.
    for (const Case& c : {Case{0, 100, 0}, Case{25, 50, 0}, Case{50, 0, 0}, Case{75, 0, 50},
                          Case{100, 0, 100}, Case{50.5f, 0, 1}}) {
        const PairedBlendShape::Weights w = PairedBlendShape::weights(c.p);
        EXPECT_FLOAT_EQ(w.small, c.small) << c.p;
        EXPECT_FLOAT_EQ(w.big, c.big) << c.p;
    }
}

using WomanCodeTest = CustomerFixture;

TEST_F(WomanCodeTest, ParamsDriveBodyAndFaceButBreastsOnlyTheBody) {
    build("RESULT");
    main->param_lips = 75;
    main->param_nose_height = 0;
    main->param_face_line_left = 100;
    main->param_face_line_right = 25;
    main->param_breast_left = 100;
    main->param_breast_right = 0;
    main->param_eye_lashes = {1, 0, 1, 0, 1, 1};
    // The 2 at index 2 tells "exactly 1" apart from "not zero": that pimple has to stay hidden.
    main->param_acne = {1, 0, 2, 0, 0, 1};
    main->param_acne_push = {40, 0, 0, 0, 0, 10};
    main->param_acne_out = {5, 0, 0, 0, 0, 60};
    // Assigning the values on main changes nothing visible by itself. This call turns them into
    // weights, materials and active objects.
    woman->setParams();

    struct Pair {
        const char* small;
        const char* big;
        float expect_small, expect_big;
    };
    for (const Pair& p : {Pair{"lip_thin", "lip_big", 0, 50}, Pair{"nose_low", "nose_high", 100, 0},
                          Pair{"face_L_thin_base", "face_L_big_base", 0, 100},
                          Pair{"face_R_thin_base", "face_R_big_base", 50, 0}}) {
        EXPECT_FLOAT_EQ(bodyWeight(p.small), p.expect_small) << p.small;
        EXPECT_FLOAT_EQ(bodyWeight(p.big), p.expect_big) << p.big;
        EXPECT_FLOAT_EQ(faceWeight(p.small), p.expect_small) << p.small;
        EXPECT_FLOAT_EQ(faceWeight(p.big), p.expect_big) << p.big;
    }
    // The breasts follow the same split: left 100 is fully the big shape, right 0 is fully the
    // small one.
    EXPECT_FLOAT_EQ(bodyWeight("chest_L_big"), 100);
    EXPECT_FLOAT_EQ(bodyWeight("chest_R_small"), 100);
    EXPECT_EQ(parts.smrFace->GetBlendShapeIndex("chest_L_big"), -1) << "the face has no chest";

    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(slot(woman->objectEyeLashes[static_cast<std::size_t>(i)], 0),
                  main->param_eye_lashes[static_cast<std::size_t>(i)] == 1
                      ? woman->materialEyeLashesNormal
                      : woman->materialEyeLashesOff);
    // Only entries of exactly 1 show a pimple, and only those get their shapes.
    const std::vector<bool> shown = {true, false, false, false, false, true};
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_EQ(woman->objectAcnes[j]->activeSelf(), shown[j]) << j;
    auto* pimple = woman->objectAcnes[5]->GetComponent<engine::SkinnedMeshRenderer>();
    // Index 5 has different push and out values, 10 and 60, so swapped shapes would show.
    EXPECT_FLOAT_EQ(weight(pimple, "push"), 10);
    EXPECT_FLOAT_EQ(weight(pimple, "out"), 60);
    EXPECT_FLOAT_EQ(
        weight(woman->objectAcnes[2]->GetComponent<engine::SkinnedMeshRenderer>(), "push"), 0);
}

TEST_F(WomanCodeTest, ReactionExpressionsMoveAtTheirRatesAndStopAtTheirLimits) {
    build("PLAY");
    // The expressions advance by rate times frame time. The test sets 0.1 s itself and calls the
    // methods directly, so the numbers below are for one call: 70, 35 and 20 mean 700, 350 and 200
    // per second.
    engine::Time::deltaTime = 0.1f;
    woman->setFaceData(true, 0);
    EXPECT_FLOAT_EQ(woman->face_data_param0, 70);
    EXPECT_FLOAT_EQ(woman->face_data_param1, 35);
    EXPECT_FLOAT_EQ(woman->face_data_param2, 20);
    EXPECT_FLOAT_EQ(bodyWeight("A02_Brow_Down_Left"), 70);
    EXPECT_FLOAT_EQ(bodyWeight("A03_Brow_Down_Right"), 70);
    EXPECT_FLOAT_EQ(bodyWeight("Mouth_Top_Lip_Up"), 35);
    // The type changes but the three values carry on from the call above. Five more steps would
    // reach 420, 210 and 120 at those rates, so the limits 100, 50 and 100 are what is seen.
    for (int i = 0; i < 5; ++i) woman->setFaceData(true, 2);
    EXPECT_FLOAT_EQ(woman->face_data_param0, 100);
    EXPECT_FLOAT_EQ(woman->face_data_param1, 50);
    EXPECT_FLOAT_EQ(woman->face_data_param2, 100);
    EXPECT_FLOAT_EQ(bodyWeight("Wide"), 100);
    EXPECT_FLOAT_EQ(bodyWeight("Mouth_Smile"), 100);
    EXPECT_FLOAT_EQ(faceWeight("Mouth_Smile"), 0) << "expressions stay off the collider's face";

    // Another type still moves the values but shows nothing.
    woman->setFaceData(false, 7);
    EXPECT_FLOAT_EQ(woman->face_data_param0, 70);
    EXPECT_FLOAT_EQ(woman->face_data_param1, 25);
    EXPECT_FLOAT_EQ(woman->face_data_param2, 90);
    EXPECT_FLOAT_EQ(bodyWeight("Wide"), 100);
    // Twenty falling calls are more than enough from 70 and 90 (3 and 9 would do), so this also
    // shows that the values stop at 0 and do not go negative.
    for (int i = 0; i < 20; ++i) woman->setFaceData(false, 1);
    EXPECT_FLOAT_EQ(woman->face_data_param0, 0);
    EXPECT_FLOAT_EQ(woman->face_data_param2, 0);
    EXPECT_FLOAT_EQ(bodyWeight("A02_Brow_Down_Left"), 0);

    // The miss expression has its own three values, untouched by setFaceData. They rise by 10, 20
    // and 10 a call.
    woman->setFaceMissData(true);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param0, 10);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param1, 20);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param2, 10);
    // With the first call this makes eleven steps, which would be 110, 220 and 110 without the
    // limits of 30, 100 and 50.
    for (int i = 0; i < 10; ++i) woman->setFaceMissData(true);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param0, 30);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param1, 100);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param2, 50);
    EXPECT_FLOAT_EQ(bodyWeight("Mouth_Lips_Open"), 30);
    EXPECT_FLOAT_EQ(bodyWeight("Blow_sad"), 100);
    EXPECT_FLOAT_EQ(bodyWeight("A50_Mouth_Stretch_Left"), 50);
    EXPECT_FLOAT_EQ(bodyWeight("A51_Mouth_Stretch_Right"), 50);
    // Here the second value falls by 10 though it rises by 20, so the way down is not simply the
    // way up reversed.
    woman->setFaceMissData(false);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param0, 20);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param1, 90);
    EXPECT_FLOAT_EQ(woman->face_data_miss_param2, 40);
}

TEST_F(WomanCodeTest, SetupDressesAndPosesForEachSceneKind) {
    // Hair 5 (style 2, colour 5), eye 2, wear 7 (slot 3, second colour), ACC 1, NoseWide 40.
    setCustomer(3, {5, 2, 2, 0, 7, 1, 40});
    // The last argument is how far the eyes are closed on the home screen: the 60 comes back as
    // the INTRO weights of the body and the lashes.
    setDay(0, 3, {{6, "1"}, {5, "0"}}, 60);
    struct Case {
        const char* mode;
        bool hair, acc;
        int wear;
        // The eyelids live on three meshes that are set separately. In INTRO the face stays at 0
        // while body and lashes take 60; in PLAY the three close together, so that no mesh shows
        // an open eye under another's lid.
        float body_eye, face_eye, lash_eye;
        const char* controller;
        bool timeline;
    };
    for (const Case& c : {Case{"INTRO", true, true, 3, 60, 0, 60, "WomanIntro", true},
                          Case{"PHOTO", true, true, 3, 0, 0, 0, "WomanIntro", false},
                          Case{"PLAY", false, false, 6, 100, 100, 100, "WomanPlay", false},
                          Case{"RESULT", true, true, 3, 0, 0, 0, "WomanResult", false}}) {
        SCOPED_TRACE(c.mode);
        main->current_step_index = 0;  // the breast play
        build(c.mode);
        EXPECT_EQ(woman->objectHairs[2]->activeSelf(), c.hair);
        EXPECT_EQ(woman->objectACCs[1]->activeSelf(), c.acc);
        EXPECT_EQ(woman->current_wear_skin, c.wear);
        // One outfit may be active at a time, so the other seven are checked to be off as well.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(woman->objectWears[static_cast<std::size_t>(i)]->activeSelf(), i == c.wear);
        EXPECT_TRUE(woman->objectEyes[2]->activeSelf());
        EXPECT_FLOAT_EQ(bodyWeight("eye_close"), c.body_eye);
        EXPECT_FLOAT_EQ(faceWeight("eye_close"), c.face_eye);
        // The lashes are separate objects with their own eye_close shape. One of the six stands
        // for the rest.
        EXPECT_FLOAT_EQ(
            weight(woman->objectEyeLashes[4]->GetComponent<engine::SkinnedMeshRenderer>(),
                   "eye_close"),
            c.lash_eye);
        EXPECT_FLOAT_EQ(bodyWeight("nose_big_base"), 40);
        EXPECT_EQ(woman->animator->runtimeAnimatorController()->name, c.controller);
        // INTRO and PHOTO use the same animator controller, so the running timeline is what tells
        // them apart.
        EXPECT_EQ(woman->playableDirector->isRunning(), c.timeline);
        if (c.hair) {
            EXPECT_EQ(slot(woman->objectHairs[2], 0), woman->materialHairs[5]);
        }
        // Wear 7 means slot 3 in the second colour, so material 1 goes into the outfit's second
        // slot. In PLAY the customer wears slot 6 and this does not apply.
        if (c.wear == 3) {
            EXPECT_EQ(slot(woman->objectWears[3], 1), woman->materialWears[1]);
        }
        EXPECT_EQ(slot(parts.facePainter->FindChild("FaceBase"), 0), woman->materialSkins[2]);
        parts.root->SetActive(false);
    }
}

TEST_F(WomanCodeTest, StreetWearAndOutOfRangeValuesFallBackToVariantZero) {
    struct Case {
        int wear, slot, colour;
    };
    // The wear number picks both slot and colour: 1 gives slot 2 in colour 0, 9 gives slot 5 in
    // colour 1, and 5 is slot 0 again in colour 1. 12 is out of range and falls back to slot 0,
    // colour 0.
    for (const Case& c :
         {Case{0, 0, 0}, Case{5, 0, 1}, Case{1, 2, 0}, Case{9, 5, 1}, Case{12, 0, 0}}) {
        // Hair 42, skin 9, eye 7 and ACC 6 are out of range together, so one bad value must not
        // stop the others from falling back.
        setCustomer(0, {42, 9, 7, 0, c.wear, 6, 0});
        build("PHOTO");
        EXPECT_EQ(woman->current_wear_skin, c.slot) << c.wear;
        EXPECT_EQ(slot(woman->objectWears[static_cast<std::size_t>(c.slot)], 1),
                  woman->materialWears[static_cast<std::size_t>(c.colour)]);
        EXPECT_TRUE(woman->objectHairs[0]->activeSelf()) << "hair 42 falls back to style 0";
        EXPECT_EQ(slot(woman->objectHairs[0], 0), woman->materialHairs[0]);
        EXPECT_TRUE(woman->objectEyes[0]->activeSelf());
        EXPECT_TRUE(woman->objectACCs[0]->activeSelf()) << "ACC 6 falls back to 0";
        EXPECT_EQ(slot(parts.facePainter->FindChild("FaceBase"), 0), woman->materialSkins[0]);
        parts.root->SetActive(false);
    }
    // -1 is not treated as out of range like the 6 above: it means no accessory, while 6 shows
    // accessory 0.
    setCustomer(0, {0, 0, 0, 0, 0, -1, 0});
    build("INTRO");
    for (engine::GameObject* acc : woman->objectACCs)
        EXPECT_FALSE(acc->activeSelf()) << "an empty ACC cell shows none";
}

TEST_F(WomanCodeTest, HomeScreenGivesTheDayItsFlaws) {
    using Check = std::function<void(const game::MainCode&)>;
    struct Case {
        std::vector<Step> steps;
        Check check;
    };
    const std::vector<int> none = {0, 0, 0, 0, 0, 0};
    const std::vector<Case> cases = {
        {{{0, "0"}},
         [](const game::MainCode& m) {
             EXPECT_TRUE(m.param_spots);
             // The type is an index, not the cell's number: across these cases "0" gives 0, "2"
             // gives 1 and "3" gives 2. An unknown "9" leaves the type that an earlier step had
             // set.
             EXPECT_EQ(m.param_spots_type, 0);
         }},
        {{{0, "2"}}, [](const game::MainCode& m) { EXPECT_EQ(m.param_spots_type, 1); }},
        {{{0, "3"}}, [](const game::MainCode& m) { EXPECT_EQ(m.param_spots_type, 2); }},
        {{{0, "3"}, {0, "9"}},
         [](const game::MainCode& m) { EXPECT_EQ(m.param_spots_type, 2) << "9 keeps it"; }},
        {{{1, "2"}},
         [](const game::MainCode& m) {
             // Lips start from 0 where the finished look has 50, so there is something to fill.
             // Unlike spots, the type is the cell's number itself.
             EXPECT_EQ(m.param_lips, 0);
             EXPECT_EQ(m.param_lips_type, 2);
         }},
        {{{1, ""}},
         [](const game::MainCode& m) {
             EXPECT_EQ(m.param_lips_type, 1) << "unreadable Data is 1";
         }},
        {{{1, "x"}}, [](const game::MainCode& m) { EXPECT_EQ(m.param_lips_type, 1); }},
        {{{2, "0"}}, [](const game::MainCode& m) { EXPECT_TRUE(m.param_eye_brows); }},
        {{{3, "2"}},
         [](const game::MainCode& m) {
             // The nose starts at 0 as the lips do, and it too takes its type straight from the
             // cell.
             EXPECT_EQ(m.param_nose_height, 0);
             EXPECT_EQ(m.param_nose_height_type, 2);
         }},
        {{{4, "1"}},
         [](const game::MainCode& m) {
             // The face line is the one that starts at 100: this flaw is worked downwards, while
             // lips, nose and breasts start at 0.
             EXPECT_EQ(m.param_face_line_left, 100);
             EXPECT_EQ(m.param_face_line_right, 100);
             EXPECT_EQ(m.param_face_line_type, 1);
         }},
        {{{5, "0"}}, [none](const game::MainCode& m) { EXPECT_EQ(m.param_eye_lashes, none); }},
        {{{6, "2"}},
         [](const game::MainCode& m) {
             EXPECT_EQ(m.param_breast_left, 0);
             EXPECT_EQ(m.param_breast_right, 0);
             EXPECT_EQ(m.param_breast_type, 2);
         }},
        {{{7, "1"}},
         [none](const game::MainCode& m) {
             // Variants 1 and 2 split the six pimples between them: indices 1 and 4 here, 0, 2, 3
             // and 5 for variant 2. Variant 3 shows the whole six.
             EXPECT_EQ(m.param_acne, (std::vector<int>{0, 1, 0, 0, 1, 0}));
             // The out values go to 0 for a day with pimples. The finished look has them at 1, as
             // variant 4 shows.
             EXPECT_EQ(m.param_acne_out, std::vector<float>(6, 0.0f));
         }},
        {{{7, "2"}},
         [](const game::MainCode& m) {
             EXPECT_EQ(m.param_acne, (std::vector<int>{1, 0, 1, 1, 0, 1}));
         }},
        {{{7, "3"}},
         [](const game::MainCode& m) { EXPECT_EQ(m.param_acne, std::vector<int>(6, 1)); }},
        {{{7, "4"}},
         [none](const game::MainCode& m) {
             EXPECT_EQ(m.param_acne, none);
             EXPECT_EQ(m.param_acne_out, std::vector<float>(6, 1.0f)) << "the finished look stays";
         }},
        {{{8, "2"}},
         [](const game::MainCode& m) {
             // Unwanted hair has two pictures, so "2" gives type 1. A following "3" does not
             // change it.
             EXPECT_TRUE(m.param_unwanted_hair);
             EXPECT_EQ(m.param_unwanted_hair_type, 1);
         }},
        {{{8, "2"}, {8, "3"}},
         [](const game::MainCode& m) { EXPECT_EQ(m.param_unwanted_hair_type, 1); }},
        {{{9, "2"}, {9, "1"}},
         [](const game::MainCode& m) {
             // Steps are applied in order and a later one of the same kind wins: "2" would leave
             // type 1, then "1" puts it back to 0.
             EXPECT_TRUE(m.param_teeth);
             EXPECT_EQ(m.param_teeth_type, 0);
         }},
        {{{12, "1"}},
         [](const game::MainCode& m) {
             // 12 is not a play kind, so it adds no flaw. The lips still go from 33 to 50, because
             // the finished look is set before the steps are applied.
             EXPECT_FALSE(m.param_spots);
             EXPECT_EQ(m.param_lips, 50);
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        setDay(0, 0, cases[i].steps, 0);
        main->param_lips = 33;  // anything: the home screen starts from the finished look
        build("INTRO");
        cases[i].check(*main);
        parts.root->SetActive(false);
    }
    // The photo scene shows the finished look whatever the day holds.
    setDay(0, 0, {{0, "3"}, {7, "3"}, {9, "2"}}, 0);
    // main still holds the flaws left by the last case, so this also proves that PHOTO clears
    // them.
    build("PHOTO");
    EXPECT_FALSE(main->param_spots);
    EXPECT_EQ(main->param_acne, none);
    EXPECT_FALSE(main->param_teeth);
    EXPECT_EQ(main->param_eye_lashes, std::vector<int>(6, 1));
    EXPECT_FALSE(canvasRenderer(parts, "EraseCode_Spots")->enabled);
    // The brow canvas stays visible without a brow play because it also draws the neat brows. The
    // spots canvas has nothing to show then.
    EXPECT_TRUE(canvasRenderer(parts, "EraseCode_EyeBrowsL")->enabled);
}

TEST_F(WomanCodeTest, CanvasPicturesFollowTheDay) {
    setCustomer(0, {0, 0, 0, 1, 0, -1, 0});  // brow shape 1
    setDay(0, 0, {{2, "0"}, {0, "2"}, {8, "2"}, {9, "2"}}, 0);
    build("INTRO");
    // The canvases are addressed by position: 0 spots, 1 left brow, 2 unwanted hair, 3 teeth, 4
    // right brow.
    auto* left = parts.eraseCode[1];
    auto* right = parts.eraseCode[4];
    EXPECT_EQ(canvasRenderer(parts, "EraseCode_EyeBrowsL")->sprite, woman->spriteEyeBrowWild[1]);
    // Two pictures steer a brow canvas: the wild brow is what it starts from, and the neat brow of
    // the same shape is what counts as success.
    EXPECT_EQ(left->keep_texture, woman->texutre2DEyeBrowWildKeep[1]);
    EXPECT_EQ(left->success_texture, woman->texutre2DEyeBrowKeep[1]);
    // Left and right brows share one list, with the right ones two places further on: brow shape 1
    // is index 1 on the left and 3 on the right.
    EXPECT_EQ(right->erase_sprite, woman->spriteEyeBrowWild[3]) << "setNew took the new sprite";
    EXPECT_EQ(right->success_texture, woman->texutre2DEyeBrowKeep[3]);
    EXPECT_EQ(parts.eraseCode[0]->erase_sprite, woman->spriteSpots[1]);
    EXPECT_EQ(parts.eraseCode[2]->keep_texture, woman->texutre2DUnwantedHairKeep[1]);
    EXPECT_EQ(parts.eraseCode[3]->erase_sprite, woman->spriteTeeth[1]);
    // The home screen reset every canvas to its new picture.
    for (auto* canvas : parts.eraseCode) {
        // A score above 0 shows that the painted pixels were counted again for the new picture.
        EXPECT_GT(canvas->default_non_alpha_score, 0);
        // The contents are compared because erase_texture is the working picture, and after a
        // reset it must match keep_texture pixel for pixel.
        EXPECT_EQ(canvas->erase_texture->GetPixels32(), canvas->keep_texture->GetPixels32());
    }
    for (const char* name : {"EraseCode_Spots", "EraseCode_UnwantedHair", "EraseCode_Teeth"})
        EXPECT_TRUE(canvasRenderer(parts, name)->enabled) << name;

    parts.root->SetActive(false);
    setDay(0, 0, {{0, "0"}}, 0);
    build("INTRO");
    EXPECT_EQ(parts.eraseCode[1]->erase_sprite, woman->spriteEyeBrow[1])
        << "neat brows without a brow play";
    EXPECT_EQ(parts.eraseCode[4]->keep_texture, woman->texutre2DEyeBrowKeep[3]);
}

TEST_F(WomanCodeTest, PlayModeShowsTheGuideOfTheCurrentPlay) {
    struct Case {
        int game;
        const char* variant;
        std::function<void(game::WomanCode&, const scenes::CustomerPrefab::Parts&)> check;
    };
    // Takes the on/off state of a guide list as plain booleans, so a case can compare the whole
    // list, including guides that must stay hidden.
    auto active = [](const std::vector<engine::ObjectHandle>& list) {
        std::vector<bool> out;
        for (engine::GameObject* go : list) out.push_back(go->activeSelf());
        return out;
    };
    const std::vector<Case> cases = {
        {1, "1",
         [&](game::WomanCode& w, auto&) {
             EXPECT_EQ(active(w.objectLipsGuides), std::vector<bool>{true});
         }},
        {1, "0",
         [&](game::WomanCode& w, auto&) {
             EXPECT_EQ(active(w.objectLipsGuides), std::vector<bool>{false});
         }},
        {3, "2",
         [&](game::WomanCode& w, auto&) {
             // The variant picks one of the two nose guides: "2" shows the second and leaves the
             // first off.
             EXPECT_EQ(active(w.objectNoseHeightGuides), (std::vector<bool>{false, true}));
         }},
        {4, "1",
         [&](game::WomanCode& w, auto&) {
             EXPECT_EQ(active(w.objectFaceLineGuides), (std::vector<bool>{true, true}));
         }},
        {4, "2",
         [&](game::WomanCode& w, auto&) {
             // For the face line the variant decides for both sides together: "1" shows the pair,
             // "2" hides it.
             EXPECT_EQ(active(w.objectFaceLineGuides), (std::vector<bool>{false, false}));
         }},
        {6, "2",
         [&](game::WomanCode& w, auto&) {
             // The breast guides are two pairs in one list, and "2" shows the second pair, indices
             // 2 and 3.
             EXPECT_EQ(active(w.objectBreastGuides), (std::vector<bool>{false, false, true, true}));
         }},
        {2, "0",
         [&](game::WomanCode& w, const scenes::CustomerPrefab::Parts& p) {
             EXPECT_TRUE(p.facePainter->FindChild("EyeBrowsGuide0")->activeSelf());
             EXPECT_FALSE(p.facePainter->FindChild("EyeBrowsGuide1")->activeSelf());
             // The brow guide can also be taken away during the play, without building the scene
             // again.
             w.setPlay2_Guide(false);
             EXPECT_FALSE(p.facePainter->FindChild("EyeBrowsGuide0")->activeSelf());
         }},
        {9, "1",
         [&](game::WomanCode&, auto&) {
             // The open mouth goes to body and face alike, unlike the reaction expressions, which
             // stay off the face. The collider is baked from the face, so without this the closed
             // lips would keep the rays from the teeth.
             EXPECT_FLOAT_EQ(bodyWeight("Mouth_Bottom_Lip_Down"), 100);
             EXPECT_FLOAT_EQ(faceWeight("Mouth_Top_Lip_Up"), 100);
             EXPECT_FLOAT_EQ(faceWeight("A45_Mouth_Upper_Up_Right"), 75);
             EXPECT_FLOAT_EQ(bodyWeight("A38_Mouth_Smile_Left"), 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + "/" + c.variant);
        setDay(0, 0, {{c.game, c.variant}}, 0);
        build("INTRO");  // the day's flaws, as the home screen leaves them
        parts.root->SetActive(false);
        // Sets the play back to the day's first step, which is the one this case has put there.
        main->current_step_index = 0;
        build("PLAY");
        c.check(*woman, parts);
        parts.root->SetActive(false);
    }

    // Guide colours follow the play's band test.
    setDay(0, 0, {{6, "1"}}, 0);
    build("INTRO");
    parts.root->SetActive(false);
    build("PLAY");
    // The index addresses a single guide, so its neighbour must keep the ordinary material.
    woman->setBreastGuideGreen(1, true);
    EXPECT_EQ(slot(woman->objectBreastGuides[1], 0), woman->materialGuideGreen);
    EXPECT_EQ(slot(woman->objectBreastGuides[0], 0), woman->materialGuide);
    // The nose setter colours its whole list, and does so even though this day has no nose play.
    woman->setNoseHeightGuideGreen(true);
    for (engine::GameObject* g : woman->objectNoseHeightGuides)
        EXPECT_EQ(slot(g, 0), woman->materialGuideGreen);
}

TEST_F(WomanCodeTest, MissingShapesAndObjectsAreSkippedAndReportedOnce) {
    build("RESULT");
    // A face mesh without any of the named shapes, and an empty outfit slot.
    auto bare = std::make_shared<engine::Mesh>();
    // One triangle and no blend shapes: each named shape that setParams and setEyeClose look for
    // on the face is missing.
    bare->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    bare->triangles = {0, 1, 2};
    parts.smrFace->setSharedMesh(bare);
    woman->objectLipsGuides[0] = nullptr;
    // Cleared after the build, so the count below sees nothing but the messages of the loop.
    engine::Debug::clearCaptured();
    for (int i = 0; i < 3; ++i) {
        woman->setParams();
        woman->setEyeClose(50);
        // The single lips guide is null now, and both the guide call and the colour call have to
        // step over it.
        woman->setPlay1_Guide();
        woman->setLipsGuideGreen(true);
    }
    int lip_reports = 0;
    // The quotes are part of the search, so a message about a longer shape name does not count.
    // Three passes must still leave one line.
    for (const std::string& line : engine::Debug::captured())
        if (line.find("\"lip_big\"") != std::string::npos) ++lip_reports;
    EXPECT_EQ(lip_reports, 1);
    EXPECT_FLOAT_EQ(bodyWeight("eye_close"), 50) << "the body still takes its shapes";

    // The index is far beyond the eight outfits. The calls that look up the current outfit must
    // report this and carry on.
    woman->current_wear_skin = 99;  // no such outfit
    woman->setFaceData(true, 0);
    woman->setNoseWide(10);
    EXPECT_TRUE(engine::Debug::capturedContains("### WomanCode: no object"));
}

TEST_F(WomanCodeTest, SceneWithoutMainObjectsIsLeftUndressed) {
    // The objects are switched off before the prefab is built, so its setup finds neither of them.
    main->gameObject().SetActive(false);
    data->gameObject().SetActive(false);
    parts = scenes::CustomerPrefab::Build(nullptr, "PLAY");
    parts.womanCode->setup();
    // With mainCode null, setParams has no values to apply and must return without touching it.
    parts.womanCode->setParams();
    EXPECT_EQ(parts.womanCode->mainCode, nullptr);
    EXPECT_TRUE(engine::Debug::capturedContains("no MainCode or DataCode"));
}

TEST_F(WomanCodeTest, SkinShowsTheFaceBaseWithTheVisibleCanvasesOverIt) {
    setCustomer(0, {0, 3, 0, 0, 0, -1, 0});
    setDay(0, 0, {{0, "1"}, {9, "2"}}, 0);
    build("INTRO");
    // The overlays are compared after one frame has run on the finished build.
    step();
    const engine::MaterialPtr skin = body()->sharedMaterials()[0];
    // The face takes the very same material object as the body's first slot, so an overlay set on
    // it shows on both.
    EXPECT_EQ(parts.smrFace->sharedMaterials()[0], skin);
    EXPECT_EQ(skin->mainTexture, woman->materialSkins[3]->mainTexture);
    auto layer = [&](const char* name) { return canvasRenderer(parts, name)->sprite->texture(); };
    // Visible canvases fill the overlay slots without gaps. With unwanted hair hidden, teeth come
    // third in index and the last slot has to be empty, so no picture is left there.
    const std::vector<engine::Texture2DPtr> expected = {
        layer("EraseCode_Spots"), layer("EraseCode_EyeBrowsL"), layer("EraseCode_EyeBrowsR"),
        layer("EraseCode_Teeth"), nullptr};  // no unwanted hair on this day
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(skin->GetTexture("_Overlay" + std::to_string(i)), expected[i]) << i;
}
