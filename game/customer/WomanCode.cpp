/*
 * Dresses and poses the day's customer for the scene that USE_TYPE names. setup() drives it: INTRO
 * and PHOTO first put the shape values in MainCode back to neutral, INTRO then adds the flaws of
 * the day's steps, and PLAY and RESULT take the values as they find them. The look comes from the
 * customer data in DataCode, and setParams() turns the MainCode values into blend shapes,
 * materials and visible canvases. Body shapes go to the outfit in current_wear_skin, so the outfit
 * has to be chosen before shapes are set.
 */
#include "game/customer/WomanCode.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/customer/PairedBlendShape.h"
#include "game/data/CellParser.h"
#include "game/data/DataCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/main/MainCode.h"

namespace game {

namespace {

using engine::GameObject;

// The order in which the canvases are reset; the order in which they lie on the skin is that of
// FacePaintOverlayCode::kLayers.
constexpr std::array<const char*, 5> kCanvasResetOrder{"EraseCode_Spots", "EraseCode_EyeBrowsL",
                                                       "EraseCode_UnwantedHair", "EraseCode_Teeth",
                                                       "EraseCode_EyeBrowsR"};
constexpr int kDayDataFirstColumn = 4;  // Data0 of the day table; Data n is 2 n further on

// Element i of a scene list, or an empty value when the list is shorter.
template <typename T>
T at(const std::vector<T>& list, int i) {
    // Callers lean on the empty value for indexes such as type - 1: type 0 gives -1, the result is
    // empty, and setActive() or setMaterialSlot() then does nothing.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : T{};
}

}  // namespace

// Gives the lists their expected lengths with empty entries, so code that walks them has to expect
// empty ones. The eyebrow lists hold both sides: 0 and 1 are the left brow's two looks, 2 and 3
// the right brow's.
WomanCode::WomanCode()
    : animatorController(4),
      materialHairs(kHairColors),
      materialSkins(kSkinColors),
      materialWears(kWearColors),
      spriteSpots(3),
      spriteUnwantedHair(2),
      spriteEyeBrow(4),
      spriteEyeBrowWild(4),
      spriteTeeth(2),
      texutre2DSpotsKeep(3),
      texutre2DUnwantedHairKeep(2),
      texutre2DEyeBrowKeep(4),
      texutre2DEyeBrowWildKeep(4),
      texutre2DTeethKeep(2),
      objectHairs(kHairStyles),
      objectEyes(kEyes),
      objectWears(kWears),
      objectACCs(kACCs),
      objectLipsGuides(1),
      objectNoseHeightGuides(2),
      objectFaceLineGuides(2),
      objectBreastGuides(4),
      objectEyeLashes(kEyeLashes),
      objectAcnes(kAcnes) {}

// Has to run before setup(), which dresses nobody while either pointer is empty.
void WomanCode::Awake() {
    // A scene opened without "main" has neither; the fields then stay empty.
    if (GameObject* main = GameObject::Find("MainCode")) mainCode = main->GetComponent<MainCode>();
    if (GameObject* data = GameObject::Find("DataCode")) dataCode = data->GetComponent<DataCode>();
}

// ---- set-up ------------------------------------------------------------------------------

void WomanCode::setup() {
    current_wear_skin = 0;
    face_data_param0 = face_data_param1 = face_data_param2 = 0.0f;
    face_data_miss_param0 = face_data_miss_param1 = face_data_miss_param2 = 0.0f;
    if (!mainCode || !dataCode) {
        warnOnce("setup", "### WomanCode: no MainCode or DataCode, the customer is not dressed");
        return;
    }
    packPictures();  // what the last scene drew goes first, before this one reads its own
    // PHOTO gets the reset but not the flaws, so it shows neutral shapes. Both steps come before
    // the set calls below because those read the values written here: setEyeBrow() reads
    // param_eye_brows, setSpots() the spot type.
    if (isMode("INTRO") || isMode("PHOTO")) resetShapeState();
    const int day = mainCode->data_current_day_index;
    if (isMode("INTRO")) addDayFlaws(day);
    setHair(day);
    setSkinColor(day);
    setEye(day);
    setEyeBrow(day);
    // setParams() and poseForScene() reach the body through this slot. Left at 0, they would shape
    // the first outfit while another one is shown.
    current_wear_skin = setWear(day);
    setACC(day);
    setSpots(day);
    setUnwantedHair(day);
    setTeeth(day);
    setParams();
    poseForScene(day);
    // In INTRO, poseForScene() resets the canvases, which unpacks the pictures it reads, so they
    // are packed once more.
    packPictures();
}

// The customer's pictures wait packed between the reads that need them (a
// reset counts, a brush writes, a drawer reads: each unpacks what it reads),
// so the variants of other days cost what their content needs.
void WomanCode::packPictures() {
    // One lambda serves both kinds of list: overload resolution picks the packTexture() for
    // sprites or the one for textures. The empty entries that the constructor creates are skipped.
    const auto packAll = [](const auto& list) {
        for (const auto& item : list)
            if (item) packTexture(item);
    };
    packAll(spriteSpots);
    packAll(spriteUnwantedHair);
    packAll(spriteEyeBrow);
    packAll(spriteEyeBrowWild);
    packAll(spriteTeeth);
    packAll(texutre2DSpotsKeep);
    packAll(texutre2DUnwantedHairKeep);
    packAll(texutre2DEyeBrowKeep);
    packAll(texutre2DEyeBrowWildKeep);
    packAll(texutre2DTeethKeep);
    for (const engine::MaterialPtr& skin : materialSkins)
        if (skin && skin->mainTexture) skin->mainTexture->pack();
}

void WomanCode::packTexture(const engine::Texture2DPtr& texture) {
    texture->pack();
}

void WomanCode::packTexture(const engine::SpritePtr& sprite) {
    if (sprite->texture()) sprite->texture()->pack();
}

// Neutral is 50 for a paired value: PairedBlendShape doubles it to 100 and both weights come out
// 0. For lashes 1 selects the normal material, and for acne 0 means hidden. The lists are assigned
// at full length, so whatever size they had before does not matter.
void WomanCode::resetShapeState() {
    MainCode& m = *mainCode;
    m.param_spots = false;
    m.param_spots_type = 0;
    m.param_eye_brows = false;
    m.param_lips = 50.0f;
    m.param_lips_type = 0;
    m.param_nose_height = 50.0f;
    m.param_nose_height_type = 0;
    m.param_face_line_left = 50.0f;
    m.param_face_line_right = 50.0f;
    m.param_face_line_type = 0;
    m.param_eye_lashes.assign(kEyeLashes, 1);
    m.param_breast_left = 50.0f;
    m.param_breast_right = 50.0f;
    m.param_breast_type = 0;
    m.param_acne.assign(kAcnes, 0);
    m.param_acne_push.assign(kAcnes, 0.0f);
    m.param_acne_out.assign(kAcnes, 1.0f);
    m.param_unwanted_hair = false;
    m.param_unwanted_hair_type = 0;
    m.param_teeth = false;
    m.param_teeth_type = 0;
}

void WomanCode::addDayFlaws(int day) {
    for (int step = 0; step < kSteps; ++step) {
        const int game = dataCode->getDataDays_Game(day, step);
        // -1 marks a step without a game. Steps run in order, so where two of them write the same
        // value the later one stands.
        if (game == -1) continue;
        addFlaw(game, dayData(day, step));
    }
}

// An unreadable Data cell counts as 1 (the getter alone cannot tell it from a 0).
int WomanCode::dayData(int day, int step) const {
    const DataCode::Table& table = dataCode->daysTable();
    // Each step takes two columns from column 4 on: step 3 of day 0 reads cell 0 + 4 + 6 = 10. The
    // sum is made in long long so that a large day cannot overflow an int before the range test
    // rejects it.
    const long long index =
        static_cast<long long>(day) * DataCode::DAYS_TABLE_ROW + kDayDataFirstColumn + 2LL * step;
    // This test has to come before the table is indexed; its last part covers a table with fewer
    // rows than DAYS_MAX.
    if (day < 0 || day >= DataCode::DAYS_MAX || step < 0 || step >= DataCode::PLAY_MAX ||
        index >= static_cast<long long>(table.size()))
        return 1;
    const DataCode::Cell& cell = table[static_cast<std::size_t>(index)];
    if (!cell || !CellParser::toInt(*cell)) return 1;
    return dataCode->getDataDays_Data(day, step);
}

// Writes one game's flaw into MainCode. A paired value goes to one end of its range: 0 gives the
// small shape a weight of 100, and 100 gives the big shape 2 * 100 - 100 = 100. For spots,
// unwanted hair and teeth, Data 0 and 1 both give type 0 and 2 gives type 1; only spots know 3, as
// type 2. Other numbers leave the type as it was.
void WomanCode::addFlaw(int game, int d) {
    MainCode& m = *mainCode;
    switch (game) {
        case 0:
            m.param_spots = true;
            if (d == 0 || d == 1)
                m.param_spots_type = 0;
            else if (d == 2)
                m.param_spots_type = 1;
            else if (d == 3)
                m.param_spots_type = 2;
            break;
        case 1:
            m.param_lips = 0.0f;
            m.param_lips_type = d;
            break;
        case 2:
            m.param_eye_brows = true;
            break;
        case 3:
            m.param_nose_height = 0.0f;
            m.param_nose_height_type = d;
            break;
        case 4:
            // The face line starts at the big end, while lips, nose and breasts start at the small
            // one.
            m.param_face_line_left = m.param_face_line_right = 100.0f;
            m.param_face_line_type = d;
            break;
        case 5:
            m.param_eye_lashes.assign(kEyeLashes, 0);
            break;
        case 6:
            m.param_breast_left = m.param_breast_right = 0.0f;
            m.param_breast_type = d;
            break;
        case 7: {
            // An entry of 1 makes setParams() show that acne object: Data 2 shows 0, 2, 3 and 5,
            // just the ones that Data 1 leaves out. For a number outside 0 to 3 the pattern stays
            // empty and the acne state is not touched.
            std::vector<int> pattern;
            if (d == 0 || d == 1) {
                engine::Debug::Log("### in0 in1");
                pattern = {0, 1, 0, 0, 1, 0};
            } else if (d == 2) {
                engine::Debug::Log("### in2");
                pattern = {1, 0, 1, 1, 0, 1};
            } else if (d == 3) {
                engine::Debug::Log("### in3");
                pattern = {1, 1, 1, 1, 1, 1};
            }
            if (!pattern.empty()) {
                m.param_acne = pattern;
                m.param_acne_push.assign(kAcnes, 0.0f);
                m.param_acne_out.assign(kAcnes, 0.0f);
            }
            break;
        }
        case 8:
            m.param_unwanted_hair = true;
            if (d == 0 || d == 1)
                m.param_unwanted_hair_type = 0;
            else if (d == 2)
                m.param_unwanted_hair_type = 1;
            break;
        case 9:
            m.param_teeth = true;
            if (d == 0 || d == 1)
                m.param_teeth_type = 0;
            else if (d == 2)
                m.param_teeth_type = 1;
            break;
        default:
            break;
    }
}

// The part of the set-up that depends on the scene: eyes, nose width, animator controller and, in
// PLAY, the guide or mouth shape of the current step. Games 0, 5, 7 and 8 have no case in the
// inner switch and get neither.
void WomanCode::poseForScene(int day) {
    const float nose_wide =
        static_cast<float>(dataCode->getDataCustomers_NoseWide(customerRow(day)));
    // Without an animator, or with an empty slot, the controller already in place stays.
    auto useController = [this](int slot) {
        if (animator && at(animatorController, slot))
            animator->setRuntimeAnimatorController(at(animatorController, slot));
    };
    if (isMode("PHOTO")) {
        setEyeClose(0.0f);
        setNoseWide(nose_wide);
        useController(0);
    } else if (isMode("INTRO")) {
        setEyeClose(0.0f);
        // INTRO alone resets the canvases, and only after setup() has given them their pictures
        // and keep textures.
        for (const char* name : kCanvasResetOrder)
            if (EraseCode* c = canvas(name)) c->ResetCanvas();
        useController(0);
        if (playableDirector) playableDirector->Play();
        // Overrides the 0 set above on the body and also reaches the lashes; objectFace keeps its
        // 0.
        setIntro_EyeClose(static_cast<float>(dataCode->getDataDays_IntroEyeClose(day)));
        setNoseWide(nose_wide);
    } else if (isMode("PLAY")) {
        setEyeClose(100.0f);
        setNoseWide(nose_wide);
        useController(2);
        switch (dataCode->getDataDays_Game(day, mainCode->current_step_index)) {
            case 1:
                setPlay1_Guide();
                break;
            case 2:
                setPlay2_Guide(true);
                break;
            case 3:
                setPlay3_Guide();
                break;
            case 4:
                setPlay4_Guide();
                break;
            case 6:
                setPlay6_Guide();
                break;
            case 9:
                setPlay9_MouthShapes();
                break;
            default:
                break;
        }
        setPlayEyeLashesShapes();
        // The collider holds a snapshot of the face, so the bake is started after the weights
        // above are set. A shape changed after the bake reaches the collider only through another
        // one.
        StartCoroutine("lateBakeMesh", lateBakeMesh(0.1f));
    } else if (isMode("RESULT")) {
        setEyeClose(0.0f);
        setNoseWide(nose_wide);
        useController(3);
    } else {
        warnOnce("mode", "### WomanCode: USE_TYPE \"" + USE_TYPE +
                             "\" is none of INTRO, PHOTO, PLAY, RESULT");
    }
}

int WomanCode::customerRow(int day) const {
    // The getDataCustomers getters take a customer and not a day, so a day number goes through
    // here first.
    return dataCode->getDataDays_Customer(day);
}

// ---- look ------------------------------------------------------------------------------------

void WomanCode::setHair(int day) {
    for (GameObject* hair : objectHairs) setActive(hair, false);
    if (isMode("PLAY")) return;
    const int h = dataCode->getDataCustomers_Hair(customerRow(day));
    // Each style has two materials: 7 gives style 7 / 2 = 3 and material 7. A number outside 0 to
    // 9 falls back to style 0 with material 0.
    const int style = h >= 0 && h <= 9 ? h / 2 : 0;
    GameObject* object = at(objectHairs, style);
    setMaterialSlot(object, 0, at(materialHairs, h >= 1 && h <= 9 ? h : 0));
    setActive(object, true);
}

void WomanCode::setSkinColor(int day) {
    const int s = dataCode->getDataCustomers_Skin(customerRow(day));
    setMaterialSlot(facePainterChild("FaceBase"), 0, at(materialSkins, s >= 1 && s <= 4 ? s : 0));
}

void WomanCode::setEye(int day) {
    for (GameObject* eye : objectEyes) setActive(eye, false);
    const int e = dataCode->getDataCustomers_Eye(customerRow(day));
    setActive(at(objectEyes, e == 1 || e == 2 ? e : 0), true);
}

void WomanCode::setEyeBrow(int day) {
    const int eye_brow = dataCode->getDataCustomers_EyeBrow(customerRow(day));
    const int i = eye_brow == 1 ? 1 : 0;
    engine::Debug::Log("#####:day     :" + std::to_string(day));
    engine::Debug::Log("#####:eye_brow:" + std::to_string(eye_brow));
    // With wild brows the canvas gets the wild picture and keep texture, and the normal keep
    // texture of the same look becomes its success texture. Without them the success texture is
    // left as it is. The right brow's entry lies two after the left one's, so look 1 uses entries
    // 1 and 3.
    if (mainCode->param_eye_brows) {
        engine::Debug::Log("#####:param_eye_brows:true");
        const engine::Texture2DPtr left_target = at(texutre2DEyeBrowKeep, i);
        const engine::Texture2DPtr right_target = at(texutre2DEyeBrowKeep, i + 2);
        setCanvasPicture("EraseCode_EyeBrowsL", at(spriteEyeBrowWild, i),
                         at(texutre2DEyeBrowWildKeep, i), &left_target);
        setCanvasPicture("EraseCode_EyeBrowsR", at(spriteEyeBrowWild, i + 2),
                         at(texutre2DEyeBrowWildKeep, i + 2), &right_target);
        engine::Debug::Log("#####:param_eye_brows:true_fix");
    } else {
        engine::Debug::Log("#####:param_eye_brows:false");
        setCanvasPicture("EraseCode_EyeBrowsL", at(spriteEyeBrow, i), at(texutre2DEyeBrowKeep, i),
                         nullptr);
        setCanvasPicture("EraseCode_EyeBrowsR", at(spriteEyeBrow, i + 2),
                         at(texutre2DEyeBrowKeep, i + 2), nullptr);
        engine::Debug::Log("#####:param_eye_brows:false_fix");
    }
    // setNew() is called once both canvases have their picture and textures; setSpots(),
    // setUnwantedHair() and setTeeth() keep the same order.
    for (const char* name : {"EraseCode_EyeBrowsL", "EraseCode_EyeBrowsR"})
        if (EraseCode* c = canvas(name)) c->setNew();
}

// Shows one outfit and returns its slot, which setup() stores as the body for later shape calls.
// PLAY uses slots 1 and 6, which the style table below leaves out.
int WomanCode::setWear(int day) {
    for (GameObject* wear : objectWears) setActive(wear, false);
    if (isMode("PLAY")) {
        const int slot = dataCode->getDataDays_Game(day, mainCode->current_step_index) == 6 ? 6 : 1;
        setActive(at(objectWears, slot), true);
        return slot;
    }
    const int w = dataCode->getDataCustomers_Wear(customerRow(day));
    static constexpr std::array<int, 5> kSlotByStyle{0, 2, 3, 4, 5};
    // The remainder picks the style and the upper half the second material: 7 gives 7 % 5 = 2, so
    // slot 3, with material 1. A number outside 0 to 9 gives slot 0 with material 0.
    const int slot = w >= 0 && w <= 9 ? kSlotByStyle[static_cast<std::size_t>(w % 5)] : 0;
    GameObject* object = at(objectWears, slot);
    setMaterialSlot(object, 1, at(materialWears, w >= 5 && w <= 9 ? 1 : 0));
    setActive(object, true);
    return slot;
}

void WomanCode::setACC(int day) {
    for (GameObject* acc : objectACCs) setActive(acc, false);
    if (isMode("PLAY")) return;
    const int a = dataCode->getDataCustomers_ACC(customerRow(day));
    // -1 leaves all the ACC objects hidden; any number other than 1 and 2 shows the first one.
    if (a == -1) return;
    setActive(at(objectACCs, a == 1 || a == 2 ? a : 0), true);
}

void WomanCode::setEyeClose(float weight) {
    setShape(bodyObject(), "eye_close", weight);
    setShape(objectFace, "eye_close", weight);
}

void WomanCode::setIntro_EyeClose(float weight) {
    setShape(bodyObject(), "eye_close", weight);
    for (GameObject* lash : objectEyeLashes) setShape(lash, "eye_close", weight);
}

void WomanCode::setNoseWide(float weight) {
    setShape(bodyObject(), "nose_big_base", weight);
}

// ---- shape state ------------------------------------------------------------------------------

void WomanCode::setParams() {
    if (!mainCode) return;
    const MainCode& m = *mainCode;
    // The brow canvases stay visible because param_eye_brows picks their picture and not whether
    // they show. The other three are hidden without their flaw, even though setSpots(),
    // setUnwantedHair() and setTeeth() have given them a picture.
    setCanvasVisible("EraseCode_Spots", m.param_spots);
    setCanvasVisible("EraseCode_EyeBrowsL", true);
    setCanvasVisible("EraseCode_UnwantedHair", m.param_unwanted_hair);
    setCanvasVisible("EraseCode_Teeth", m.param_teeth);
    setCanvasVisible("EraseCode_EyeBrowsR", true);

    setPairedShapes(m.param_lips, "lip_thin", "lip_big", true);
    setPairedShapes(m.param_nose_height, "nose_low", "nose_high", true);
    setPairedShapes(m.param_face_line_left, "face_L_thin_base", "face_L_big_base", true);
    setPairedShapes(m.param_face_line_right, "face_R_thin_base", "face_R_big_base", true);
    // With false these two pairs go to the outfit alone; the pairs above are set on objectFace as
    // well.
    setPairedShapes(m.param_breast_left, "chest_L_small", "chest_L_big", false);
    setPairedShapes(m.param_breast_right, "chest_R_small", "chest_R_big", false);

    // at() gives 0 for a missing entry, so a lash list that is too short selects
    // materialEyeLashesOff, and an acne list that is too short hides the object.
    for (int i = 0; i < kEyeLashes; ++i)
        setMaterialSlot(
            at(objectEyeLashes, i), 0,
            at(m.param_eye_lashes, i) == 1 ? materialEyeLashesNormal : materialEyeLashesOff);

    for (int j = 0; j < kAcnes; ++j) {
        GameObject* acne = at(objectAcnes, j);
        if (at(m.param_acne, j) == 1) {
            setActive(acne, true);
            setShape(acne, "push", at(m.param_acne_push, j));
            setShape(acne, "out", at(m.param_acne_out, j));
        } else {
            setActive(acne, false);
        }
    }
}

// Both shapes are written each time, so the one in use before drops to 0 when the value crosses
// 50. A value of 30 gives small 40 and big 0; 80 gives small 0 and big 60.
void WomanCode::setPairedShapes(float value, std::string_view small, std::string_view big,
                                bool onFace) {
    const PairedBlendShape::Weights w = PairedBlendShape::weights(value);
    GameObject* body = bodyObject();
    setShape(body, big, w.big);
    setShape(body, small, w.small);
    if (!onFace) return;
    setShape(objectFace, big, w.big);
    setShape(objectFace, small, w.small);
}

// The day is not needed, since the type already stands in MainCode. Types other than 1 and 2 use
// the first picture.
void WomanCode::setSpots(int /*day*/) {
    const int t = mainCode ? mainCode->param_spots_type : 0;
    const int index = t == 2 ? 2 : (t == 1 ? 1 : 0);
    setCanvasPicture("EraseCode_Spots", at(spriteSpots, index), at(texutre2DSpotsKeep, index),
                     nullptr);
    if (EraseCode* c = canvas("EraseCode_Spots")) c->setNew();
}

void WomanCode::setUnwantedHair(int /*day*/) {
    const int index = mainCode && mainCode->param_unwanted_hair_type == 1 ? 1 : 0;
    setCanvasPicture("EraseCode_UnwantedHair", at(spriteUnwantedHair, index),
                     at(texutre2DUnwantedHairKeep, index), nullptr);
    if (EraseCode* c = canvas("EraseCode_UnwantedHair")) c->setNew();
}

void WomanCode::setTeeth(int /*day*/) {
    const int index = mainCode && mainCode->param_teeth_type == 1 ? 1 : 0;
    setCanvasPicture("EraseCode_Teeth", at(spriteTeeth, index), at(texutre2DTeethKeep, index),
                     nullptr);
    if (EraseCode* c = canvas("EraseCode_Teeth")) c->setNew();
}

// ---- guides
// --------------------------------------------------------------------------------------

void WomanCode::setPlay1_Guide() {
    // Guide types count from 1 and the list from 0. Type 0 gives -1, for which showOnly() hides
    // all the guides.
    showOnly(objectLipsGuides, mainCode ? mainCode->param_lips_type - 1 : -1);
}

// The guides are children of the face painter, and FacePaintOverlayCode takes only active layers,
// so switching the objects here decides which guide lies on the skin.
void WomanCode::setPlay2_Guide(bool flag) {
    GameObject* guide0 = facePainterChild("EyeBrowsGuide0");
    GameObject* guide1 = facePainterChild("EyeBrowsGuide1");
    if (!flag || !mainCode || !dataCode) {
        setActive(guide0, false);
        setActive(guide1, false);
        return;
    }
    const bool first =
        dataCode->getDataCustomers_EyeBrow(customerRow(mainCode->data_current_day_index)) == 0;
    setActive(guide0, first);
    setActive(guide1, !first);
}

void WomanCode::setPlay3_Guide() {
    showOnly(objectNoseHeightGuides, mainCode ? mainCode->param_nose_height_type - 1 : -1);
}

void WomanCode::setPlay4_Guide() {
    for (GameObject* guide : objectFaceLineGuides) setActive(guide, false);
    const int type = mainCode ? mainCode->param_face_line_type : -1;
    // The two guides appear together, and type 0 counts like type 1 here; other types show
    // neither.
    if (type == 0 || type == 1) {
        setActive(at(objectFaceLineGuides, 0), true);
        setActive(at(objectFaceLineGuides, 1), true);
    }
}

void WomanCode::setPlay6_Guide() {
    for (GameObject* guide : objectBreastGuides) setActive(guide, false);
    // Each type owns a pair of entries: type 1 shows 0 and 1, type 2 shows 2 and 3. Type 0 gives
    // -2 and -1, for which at() returns nothing to show.
    const int t = mainCode ? mainCode->param_breast_type : 0;
    setActive(at(objectBreastGuides, 2 * t - 2), true);
    setActive(at(objectBreastGuides, 2 * t - 1), true);
}

void WomanCode::setLipsGuideGreen(bool flag) {
    setMaterialSlot(at(objectLipsGuides, 0), 0, flag ? materialGuideGreen : materialGuide);
}

void WomanCode::setNoseHeightGuideGreen(bool flag) {
    for (GameObject* guide : objectNoseHeightGuides)
        setMaterialSlot(guide, 0, flag ? materialGuideGreen : materialGuide);
}

void WomanCode::setFaceLineGuideGreen(int index, bool flag) {
    setMaterialSlot(at(objectFaceLineGuides, index), 0, flag ? materialGuideGreen : materialGuide);
}

void WomanCode::setBreastGuideGreen(int index, bool flag) {
    // The index counts within the pair of the current type: index 1 with type 2 is 1 + 4 - 2 = 3,
    // the second guide that setPlay6_Guide() shows.
    const int t = mainCode ? mainCode->param_breast_type : 0;
    setMaterialSlot(at(objectBreastGuides, index + 2 * t - 2), 0,
                    flag ? materialGuideGreen : materialGuide);
}

// ---- poses and expressions
// --------------------------------------------------------------------------

void WomanCode::setPlay9_MouthShapes() {
    // The two zeros clear shapes that setFaceData() and setFaceMissData() also drive. Those write
    // the body alone and the last writer wins, so a later call there can change Mouth_Top_Lip_Up
    // on the body while objectFace stays as set here.
    setBodyAndFaceShape("Wide", 0.0f);
    setBodyAndFaceShape("Mouth_Lips_Open", 0.0f);
    setBodyAndFaceShape("Mouth_Bottom_Lip_Down", 100.0f);
    setBodyAndFaceShape("Mouth_Top_Lip_Up", 100.0f);
    setBodyAndFaceShape("A38_Mouth_Smile_Left", 30.0f);
    setBodyAndFaceShape("A39_Mouth_Smile_Right", 30.0f);
    setBodyAndFaceShape("A44_Mouth_Upper_Up_Left", 75.0f);
    setBodyAndFaceShape("A45_Mouth_Upper_Up_Right", 75.0f);
}

void WomanCode::setPlayEyeLashesShapes() {
    for (GameObject* lash : objectEyeLashes) setShape(lash, "eye_close", 100.0f);
}

// Moves the expression on by one frame, so it has to be called every frame, with flag false too,
// for the face to ease back. The values reach their caps in about 0.14 s (100 / 700 and 50 / 350)
// and 0.5 s (100 / 200), and fall back in about 0.33 s, 0.2 s and 1 s. The clamps keep a long
// frame from passing either end.
void WomanCode::setFaceData(bool flag, int type) {
    const float dt = engine::Time::deltaTime;
    if (flag) {
        face_data_param0 = std::min(face_data_param0 + 700.0f * dt, 100.0f);
        face_data_param1 = std::min(face_data_param1 + 350.0f * dt, 50.0f);
        face_data_param2 = std::min(face_data_param2 + 200.0f * dt, 100.0f);
    } else {
        face_data_param0 = std::max(face_data_param0 - 300.0f * dt, 0.0f);
        face_data_param1 = std::max(face_data_param1 - 250.0f * dt, 0.0f);
        face_data_param2 = std::max(face_data_param2 - 100.0f * dt, 0.0f);
    }
    GameObject* body = bodyObject();
    // All three values move whatever the type, but only the shapes of the given type are written.
    // Shapes of another type keep their last weight until a call names that type.
    switch (type) {
        case 0:
            setShape(body, "A02_Brow_Down_Left", face_data_param0);
            setShape(body, "A03_Brow_Down_Right", face_data_param0);
            setShape(body, "Mouth_Top_Lip_Up", face_data_param1);
            break;
        case 1:
            setShape(body, "A02_Brow_Down_Left", face_data_param0);
            setShape(body, "A03_Brow_Down_Right", face_data_param0);
            break;
        case 2:
            setShape(body, "Wide", face_data_param2);
            setShape(body, "Mouth_Smile", face_data_param2);
            break;
        default:
            break;
    }
}

// Works like setFaceData() but with its own values and one fixed set of shapes. From 0, the first
// value fills in 0.3 s (30 / 100) and the other two in 0.5 s; Blow_sad takes a full second to fade
// (100 / 100).
void WomanCode::setFaceMissData(bool flag) {
    const float dt = engine::Time::deltaTime;
    if (flag) {
        face_data_miss_param0 = std::min(face_data_miss_param0 + 100.0f * dt, 30.0f);
        face_data_miss_param1 = std::min(face_data_miss_param1 + 200.0f * dt, 100.0f);
        face_data_miss_param2 = std::min(face_data_miss_param2 + 100.0f * dt, 50.0f);
    } else {
        face_data_miss_param0 = std::max(face_data_miss_param0 - 100.0f * dt, 0.0f);
        face_data_miss_param1 = std::max(face_data_miss_param1 - 100.0f * dt, 0.0f);
        face_data_miss_param2 = std::max(face_data_miss_param2 - 100.0f * dt, 0.0f);
    }
    GameObject* body = bodyObject();
    setShape(body, "Mouth_Lips_Open", face_data_miss_param0);
    setShape(body, "Blow_sad", face_data_miss_param1);
    setShape(body, "A50_Mouth_Stretch_Left", face_data_miss_param2);
    setShape(body, "A51_Mouth_Stretch_Right", face_data_miss_param2);
}

void WomanCode::bakeMesh() {
    // Goes through the collider component on the face's object, which bakes on request whether or
    // not its own timer is on.
    CreateSkinedMeshCollider3* collider =
        smrFace ? smrFace->gameObject().GetComponent<CreateSkinedMeshCollider3>() : nullptr;
    if (!collider) {
        warnOnce("bake", "### WomanCode: the face has no CreateSkinedMeshCollider3 to bake");
        return;
    }
    collider->bakeMesh();
}

engine::Coroutine WomanCode::lateBakeMesh(float wait) {
    co_await engine::WaitForSeconds(wait);
    bakeMesh();
}

// ---- model access
// ----------------------------------------------------------------------------------

GameObject* WomanCode::bodyObject() const {
    // The outfit in use stands for the body. An empty slot gives null, which skinOf() reports.
    return at(objectWears, current_wear_skin);
}

engine::SkinnedMeshRenderer* WomanCode::skinOf(GameObject* object, std::string_view what) {
    // The argument what serves the warning only: without an object there is no name to report, so
    // the wanted shape identifies the problem.
    if (!object) {
        warnOnce("none:" + std::string(what),
                 "### WomanCode: no object for \"" + std::string(what) + "\"");
        return nullptr;
    }
    // The mesh may sit on a child, so the object itself is tried first and then its children.
    auto* skin = object->GetComponent<engine::SkinnedMeshRenderer>();
    if (!skin) skin = object->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!skin)
        warnOnce("skin:" + object->name,
                 "### WomanCode: \"" + object->name + "\" has no skinned mesh");
    return skin;
}

void WomanCode::setShape(GameObject* object, std::string_view shape, float weight) {
    engine::SkinnedMeshRenderer* skin = skinOf(object, shape);
    if (!skin) return;
    const int index = skin->GetBlendShapeIndex(shape);
    // The object is not null here, since skinOf() returns null for a null one. The key joins
    // object and shape, so each missing pair is reported once.
    if (index < 0) {
        warnOnce(object->name + "/" + std::string(shape), "### WomanCode: \"" + object->name +
                                                              "\" has no blend shape \"" +
                                                              std::string(shape) + "\"");
        return;
    }
    skin->SetBlendShapeWeight(index, weight);
}

void WomanCode::setBodyAndFaceShape(std::string_view shape, float weight) {
    setShape(bodyObject(), shape, weight);
    setShape(objectFace, shape, weight);
}

void WomanCode::setMaterialSlot(GameObject* object, int slot, const engine::MaterialPtr& material) {
    // A null object is passed over without a warning, unlike in setShape().
    if (!object) return;
    auto* renderer = object->GetComponent<engine::Renderer>();
    if (!renderer) renderer = object->GetComponentInChildren<engine::Renderer>(true);
    if (!renderer) {
        warnOnce("renderer:" + object->name,
                 "### WomanCode: \"" + object->name + "\" has no renderer");
        return;
    }
    // The list is copied, changed in one place and handed back whole, so the other slots keep
    // their materials. An empty material is stored as given.
    std::vector<engine::MaterialPtr> list = renderer->materials();
    if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) {
        warnOnce(
            "slot:" + object->name + std::to_string(slot),
            "### WomanCode: \"" + object->name + "\" has no material slot " + std::to_string(slot));
        return;
    }
    list[static_cast<std::size_t>(slot)] = material;
    renderer->setMaterials(std::move(list));
}

GameObject* WomanCode::facePainterChild(std::string_view name) {
    // The child is looked up by name on each call and no pointer to it is held.
    GameObject* child = objectFacePainter ? objectFacePainter->FindChild(name) : nullptr;
    if (!child)
        warnOnce("painter:" + std::string(name),
                 "### WomanCode: the face painter has no child \"" + std::string(name) + "\"");
    return child;
}

EraseCode* WomanCode::canvas(std::string_view name) {
    GameObject* child = facePainterChild(name);
    // A child without an EraseCode gives null with no warning, so callers test the result.
    return child ? child->GetComponent<EraseCode>() : nullptr;
}

void WomanCode::setCanvasPicture(std::string_view name, const engine::SpritePtr& sprite,
                                 const engine::Texture2DPtr& keep,
                                 const engine::Texture2DPtr* success) {
    GameObject* child = facePainterChild(name);
    if (!child) return;
    if (auto* renderer = child->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* erase = child->GetComponent<EraseCode>()) {
        erase->keep_texture = keep;
        // A null success leaves success_texture alone, while a pointer to an empty texture clears
        // it.
        if (success) erase->success_texture = *success;
    }
}

void WomanCode::setCanvasVisible(std::string_view name, bool visible) {
    GameObject* child = facePainterChild(name);
    if (!child) return;
    // Only the renderer is switched and the object's active state is untouched;
    // FacePaintOverlayCode skips a layer whose renderer is off.
    if (auto* renderer = child->GetComponent<engine::SpriteRenderer>()) renderer->enabled = visible;
}

void WomanCode::showOnly(std::vector<engine::ObjectHandle>& list, int index) {
    for (GameObject* object : list) setActive(object, false);
    setActive(at(list, index), true);
}

void WomanCode::setActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void WomanCode::warnOnce(const std::string& key, const std::string& text) {
    // The second member is true only when the key is new, so a call repeated every frame logs its
    // problem once. The key decides and not the text: two problems under one key give one warning.
    if (warned_.insert(key).second) engine::Debug::LogWarning(text);
}

}  // namespace game
