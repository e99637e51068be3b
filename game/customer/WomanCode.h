/*
 * Keeps references to the customer's model and its assets beside the face values that describe her
 * current shape. The look setters take a day number, the key through which rows of the day table
 * and then of the customer table are reached with dataCode. USE_TYPE selects the kind of scene, so
 * it must hold its text before setup poses her. Guide and shape operations work on the same model
 * afterwards, and the private helpers give them shared access to meshes, material slots and
 * painted canvases.
 */
#pragma once
// The day's customer as a 3D model. `setup` dresses her from the customer
// table, poses her for the kind of scene (USE_TYPE "INTRO", "PHOTO", "PLAY",
// "RESULT") and shows the face and body shape state that the main controller
// carries between scenes; the plays then call the shape, guide and expression
// operations while they run.
//
// Blend shapes are set by name; a mesh without the named shape is left as it
// is (reported once per mesh and shape). Material changes copy the renderer's
// material list, replace one slot and write the list back.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Coroutine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// Pointers and return types need only these names here; a source file that calls into the classes
// must include their full headers.
class MainCode;
class DataCode;
class EraseCode;

class WomanCode : public engine::Component {
  public:
    // These counts equal the lengths noted beside the scene lists below, so a new asset means
    // changing both. Hair has two separate ranges: index 7 fits the 10 hair materials but lies
    // past the 5 hair objects.
    static constexpr int kHairColors = 10;
    static constexpr int kSkinColors = 5;
    static constexpr int kWearColors = 2;
    static constexpr int kHairStyles = 5;
    static constexpr int kEyes = 3;
    static constexpr int kWears = 8;
    static constexpr int kACCs = 3;
    static constexpr int kEyeLashes = 6;
    static constexpr int kAcnes = 6;
    // Equals the step range of the day table, where a step index runs from 0 to 7.
    static constexpr int kSteps = 8;

    WomanCode();

    void Awake() override;

    // ---- collaborators and mode -------------------------------------------------------
    MainCode* mainCode = nullptr;
    DataCode* dataCode = nullptr;
    std::string USE_TYPE;

    // ---- scene references (set by the scene) --------------------------------------------
    std::vector<engine::AnimatorControllerPtr> animatorController;  // [4]
    engine::ObjectHandle objectFacePainter;
    // The raw pointers start null and this class declares no destructor to release them, so their
    // targets must be kept alive elsewhere.
    engine::Animator* animator = nullptr;
    engine::PlayableDirector* playableDirector = nullptr;
    engine::SkinnedMeshRenderer* smrFace = nullptr;
    std::vector<engine::MaterialPtr> materialHairs;  // [10]
    std::vector<engine::MaterialPtr> materialSkins;  // [5]
    std::vector<engine::MaterialPtr> materialWears;  // [2]
    engine::MaterialPtr materialEyeLashesNormal;
    engine::MaterialPtr materialEyeLashesOff;
    engine::MaterialPtr materialGuide;
    engine::MaterialPtr materialGuideGreen;
    // Each picture list has a Keep list of the same length further down, and setCanvasPicture
    // takes one entry of each. Keep the two in the same order when adding a picture.
    std::vector<engine::SpritePtr> spriteSpots;                   // [3]
    std::vector<engine::SpritePtr> spriteUnwantedHair;            // [2]
    std::vector<engine::SpritePtr> spriteEyeBrow;                 // [4]
    std::vector<engine::SpritePtr> spriteEyeBrowWild;             // [4]
    std::vector<engine::SpritePtr> spriteTeeth;                   // [2]
    std::vector<engine::Texture2DPtr> texutre2DSpotsKeep;         // [3]
    std::vector<engine::Texture2DPtr> texutre2DUnwantedHairKeep;  // [2]
    std::vector<engine::Texture2DPtr> texutre2DEyeBrowKeep;       // [4]
    std::vector<engine::Texture2DPtr> texutre2DEyeBrowWildKeep;   // [4]
    std::vector<engine::Texture2DPtr> texutre2DTeethKeep;         // [2]
    std::vector<engine::ObjectHandle> objectHairs;                // [5]
    std::vector<engine::ObjectHandle> objectEyes;                 // [3]
    std::vector<engine::ObjectHandle> objectWears;                // [8]
    std::vector<engine::ObjectHandle> objectACCs;                 // [3]
    engine::ObjectHandle objectFace;
    std::vector<engine::ObjectHandle> objectLipsGuides;        // [1]
    std::vector<engine::ObjectHandle> objectNoseHeightGuides;  // [2]
    std::vector<engine::ObjectHandle> objectFaceLineGuides;    // [2]
    std::vector<engine::ObjectHandle> objectBreastGuides;      // [4]
    std::vector<engine::ObjectHandle> objectEyeLashes;         // [6]
    std::vector<engine::ObjectHandle> objectAcnes;             // [6]

    // ---- state -------------------------------------------------------------------------
    int current_wear_skin = 0;
    float face_data_param0 = 0.0f;       // frown
    float face_data_param1 = 0.0f;       // upper lip
    float face_data_param2 = 0.0f;       // joy
    float face_data_miss_param0 = 0.0f;  // open mouth
    float face_data_miss_param1 = 0.0f;  // sad brows
    float face_data_miss_param2 = 0.0f;  // mouth stretch

    // ---- look ----------------------------------------------------------------------------
    void setup();
    void setHair(int day);
    void setSkinColor(int day);
    void setEye(int day);
    void setEyeBrow(int day);
    int setWear(int day);
    // The customer table uses -1 for no accessory, so its value can't index objectACCs without a
    // check.
    void setACC(int day);
    void setEyeClose(float weight);
    void setIntro_EyeClose(float weight);
    void setNoseWide(float weight);

    // ---- shape state -------------------------------------------------------------------------
    void setParams();
    void setSpots(int day);
    void setUnwantedHair(int day);
    void setTeeth(int day);
    void setPlay1_Guide();
    void setPlay2_Guide(bool flag);
    void setPlay3_Guide();
    void setPlay4_Guide();
    void setPlay6_Guide();
    void setLipsGuideGreen(bool flag);
    void setNoseHeightGuideGreen(bool flag);
    // The index counts within objectFaceLineGuides, 0 or 1; setBreastGuideGreen has 0 to 3.
    void setFaceLineGuideGreen(int index, bool flag);
    void setBreastGuideGreen(int index, bool flag);
    void setPlay9_MouthShapes();
    void setPlayEyeLashesShapes();
    void setFaceData(bool flag, int type);
    void setFaceMissData(bool flag);
    void bakeMesh();
    // The wait is passed by value, so the coroutine holds its own copy across suspension.
    engine::Coroutine lateBakeMesh(float wait);

  private:
    // ---- set-up steps
    void resetShapeState();
    void addDayFlaws(int day);
    // Takes the play number and data value of one step; the day table gives -1 as the play number
    // of a step without a play.
    void addFlaw(int game, int data);
    void poseForScene(int day);
    void packPictures();
    static void packTexture(const engine::Texture2DPtr& texture);
    static void packTexture(const engine::SpritePtr& sprite);
    [[nodiscard]] int dayData(int day, int step) const;
    // Day and customer rows are separate indexes: hair, skin and the rest are read with the row
    // returned here, not with the day.
    [[nodiscard]] int customerRow(int day) const;
    // An exact, case-sensitive match: "PLAY" matches but "Play" doesn't, and an empty USE_TYPE
    // matches none of the four modes.
    [[nodiscard]] bool isMode(std::string_view mode) const { return USE_TYPE == mode; }

    // ---- model access
    [[nodiscard]] engine::GameObject* bodyObject() const;
    // Can't be const if it is to report through warnOnce, which adds to warned_.
    [[nodiscard]] engine::SkinnedMeshRenderer* skinOf(engine::GameObject* object,
                                                      std::string_view what);
    void setShape(engine::GameObject* object, std::string_view shape, float weight);
    void setBodyAndFaceShape(std::string_view shape, float weight);
    // Both names have the same type, so swapping small and big still compiles.
    void setPairedShapes(float value, std::string_view small, std::string_view big, bool onFace);
    void setMaterialSlot(engine::GameObject* object, int slot, const engine::MaterialPtr& material);
    [[nodiscard]] engine::GameObject* facePainterChild(std::string_view name);
    [[nodiscard]] EraseCode* canvas(std::string_view name);
    // success is a pointer where keep is a reference, so null can be passed when there is no such
    // picture.
    void setCanvasPicture(std::string_view name, const engine::SpritePtr& sprite,
                          const engine::Texture2DPtr& keep, const engine::Texture2DPtr* success);
    void setCanvasVisible(std::string_view name, bool visible);
    void showOnly(std::vector<engine::ObjectHandle>& list, int index);
    void setActive(engine::GameObject* object, bool active);

    // Reports a problem with the scene's assets once per WomanCode.
    void warnOnce(const std::string& key, const std::string& text);
    // Holds its own strings, so a key stays valid after the string_view it was built from is gone.
    std::set<std::string> warned_;
};

}  // namespace game
