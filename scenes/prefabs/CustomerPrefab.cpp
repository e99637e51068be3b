/*
 * Builds the customer's whole object tree in code and returns pointers to its main pieces.
 * CustomerPrefab::Build creates the root with its WomanCode, then passes that component, one
 * CustomerMaterials set and a Parts record through the helpers, which hang objects on the head,
 * body or painter and store references as they go. The order matters in places: the paint texture
 * has to exist before the face painter's camera is set up, and the tree is finished before the
 * world batch ends. Afterwards the queries on Parts turn face texture coordinates into world
 * positions and normals through the head's transform.
 */
#include "scenes/prefabs/CustomerPrefab.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/CanvasPictures.h"
#include "assets/gen/CustomerPartsBuilder.h"
#include "assets/gen/CustomerTextures.h"
#include "assets/gen/FaceLayout.h"
#include "assets/gen/FaceModelBuilder.h"
#include "assets/gen/FaceShapeLibrary.h"
#include "assets/gen/SimpleMeshes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/customer/FacePaintOverlayCode.h"
#include "scenes/prefabs/CustomerMaterials.h"

namespace scenes {

namespace {

using assets::CanvasPictures;
using assets::CustomerPartsBuilder;
using assets::FaceLayout;
using engine::GameObject;
using engine::MaterialPtr;
using game::WomanCode;
using Side = FaceLayout::Side;

// Sideways start of the arrival, in the root's local space. The slide runs from this x down to 0,
// the place where Build puts the model.
constexpr float kArriveFrom = 0.6f;
constexpr double kArriveSeconds = 1.2;

// The position is local to the parent. The layer is not touched here, so callers that need a
// special layer set it afterwards.
GameObject* child(const std::string& name, GameObject* parent, glm::vec3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = at;
    return go;
}

engine::SkinnedMeshRenderer* addSkin(GameObject* go, engine::MeshPtr mesh,
                                     std::vector<MaterialPtr> materials) {
    auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
    skin->setSharedMesh(std::move(mesh));
    skin->setSharedMaterials(std::move(materials));
    return skin;
}

// Returns the renderer so that a caller can go on to set its drawing order, as FaceBase does.
engine::MeshRenderer* addMesh(GameObject* go, engine::MeshPtr mesh, MaterialPtr material) {
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterials({std::move(material)});
    return renderer;
}

// Walks only the children that exist at the time of the call, so it has to run after the last
// child has been added. Objects attached later keep their own layer.
void setLayer(GameObject* go, int layer) {
    go->layer = layer;
    for (GameObject* c : go->children()) setLayer(c, layer);
}

// ---- animation -------------------------------------------------------------------------

// A slow breath: the model rises and falls a little.
engine::AnimationClip::Sampler breathing() {
    // One sine cycle lasts 2 pi / 2.4, about 2.62 seconds, close to the 2.6 given to the states
    // that use it. At time 2.6 the height is about 0.9998, so starting again from 1.0 makes no
    // visible jump. The feet-to-head scale moves by 0.4 percent at most.
    return [](GameObject& root, float time) {
        if (GameObject* model = root.FindChild("Model"))
            model->transform().localScale = {1.0f, 1.0f + 0.004f * std::sin(time * 2.4f), 1.0f};
    };
}

// The list order is an interface: Build starts the animator on entry 0, WomanIntro. Each
// controller gets its own idle state first and then the same three outcome states, so an outcome
// can be reached by name whichever controller is set.
std::vector<engine::AnimatorControllerPtr> makeControllers() {
    struct Def {
        const char* controller;
        const char* state;
        bool breathe;
    };
    const Def defs[4] = {{"WomanIntro", "intro_idle", true},
                         {"WomanIdle", "idle", true},
                         {"WomanPlay", "play_lie", false},
                         {"WomanResult", "result_idle", true}};
    std::vector<engine::AnimatorControllerPtr> list;
    for (const Def& d : defs) {
        auto c = engine::AnimatorController::Create(d.controller);
        // The lying pose of WomanPlay gets an empty sampler, so that state leaves the model's
        // scale alone. Its outcome states still breathe.
        c->addState(d.state, 2.6f, true,
                    d.breathe ? breathing() : engine::AnimationClip::Sampler{});
        // The outcome poses the result and photo screens cross-fade to.
        for (const char* outcome : {"SUCCESS", "SUCCESS_TEETH", "FAILED"})
            c->addState(outcome, 2.6f, true, breathing());
        list.push_back(c);
    }
    return list;
}

// The home screen's arrival: the model slides in from the side and stops.
void addArrival(engine::PlayableDirector* director) {
    // Until something plays the director, the model stays at x 0, already in its final place.
    director->playOnAwake = false;
    director->duration = kArriveSeconds;
    director->extrapolationMode = engine::DirectorWrapMode::Hold;
    // Looks the model up by name on each call instead of capturing a pointer, and does nothing if
    // it is not there. Only x is written, so the model's y and z are kept.
    director->tracks.push_back([](GameObject& root, double time) {
        GameObject* model = root.FindChild("Model");
        if (!model) return;
        // Times outside the clip are clamped, so holding past the end leaves the model at exactly
        // x 0.
        const float t = static_cast<float>(std::clamp(time / kArriveSeconds, 0.0, 1.0));
        // Quadratic ease-out: fast at first, slowing to a stop. At 0.6 seconds t is 0.5 and ease
        // is 0.75, so x is 0.6 * 0.25 = 0.15, with three quarters of the way covered in half the
        // time.
        const float ease = 1.0f - (1.0f - t) * (1.0f - t);
        model->transform().localPosition.x = kArriveFrom * (1.0f - ease);
    });
}

// ---- the body and head ----------------------------------------------------------------------

void buildWears(GameObject* body, WomanCode& w, const CustomerMaterials& m) {
    for (int i = 0; i < WomanCode::kWears; ++i) {
        GameObject* wear = child("Wear" + std::to_string(i), body);
        // Outfits 1, 6 and 7 take a gown material of their own; the others all start with the
        // first wear material.
        MaterialPtr clothes = m.wears[0];
        if (i == 1) clothes = m.gowns[0];
        if (i == 6) clothes = m.gowns[1];
        if (i == 7) clothes = m.gowns[2];
        // The painted skin is the same material object for each outfit and for the face, so what
        // the overlay does to it shows whichever outfit is active.
        addSkin(wear, assets::BodyModelBuilder::bodyMesh(i), {m.paintedSkin, clothes});
        // Exactly one outfit starts active; two at once would draw two bodies in the same place.
        wear->SetActive(i == 0);
        w.objectWears[static_cast<std::size_t>(i)] = wear;
    }
}

void buildFace(GameObject* head, WomanCode& w, const CustomerMaterials& m,
               CustomerPrefab::Parts& parts) {
    GameObject* face = child("make_face", head);
    // The renderer and the collider share this one mesh. The renderer has to stay on the object
    // although it is switched off, because posedFacePoint reads the blend shape weights from it.
    engine::MeshPtr mesh = assets::FaceModelBuilder::faceMesh();
    engine::SkinnedMeshRenderer* skin = addSkin(face, mesh, {m.paintedSkin});
    // The body's head is what shows; this twin only carries the collider.
    skin->enabled = false;
    auto* collider = face->AddComponent<engine::MeshCollider>();
    collider->setSharedMesh(mesh);
    auto* baker = face->AddComponent<game::CreateSkinedMeshCollider3>();
    baker->use_uv = true;
    baker->auto_ = false;
    w.objectFace = face;
    w.smrFace = skin;
    parts.face = face;
    parts.smrFace = skin;
    parts.faceCollider = collider;
    parts.faceBaker = baker;
}

void buildHeadParts(GameObject* head, WomanCode& w, const CustomerMaterials& m) {
    for (int i = 0; i < WomanCode::kEyes; ++i) {
        GameObject* eyes = child("Eyes" + std::to_string(i), head);
        addMesh(eyes, CustomerPartsBuilder::eyeballs(), m.eyes[static_cast<std::size_t>(i)]);
        // The first pair of eyes and, below, the first hair style start visible, while accessories
        // all start hidden.
        eyes->SetActive(i == 0);
        w.objectEyes[static_cast<std::size_t>(i)] = eyes;
    }
    for (int i = 0; i < WomanCode::kHairStyles; ++i) {
        GameObject* hair = child("Hair" + std::to_string(i), head);
        // The styles differ in mesh only; each starts with the first hair colour.
        addSkin(hair, CustomerPartsBuilder::hair(i), {m.hairs[0]});
        hair->SetActive(i == 0);
        w.objectHairs[static_cast<std::size_t>(i)] = hair;
    }
    for (int i = 0; i < WomanCode::kACCs; ++i) {
        GameObject* acc = child("ACC" + std::to_string(i), head);
        addMesh(acc, CustomerPartsBuilder::accessory(i),
                m.accessories[static_cast<std::size_t>(i)]);
        acc->SetActive(false);
        w.objectACCs[static_cast<std::size_t>(i)] = acc;
    }
    for (int i = 0; i < WomanCode::kEyeLashes; ++i) {
        GameObject* lash = child("EyeLash" + std::to_string(i), head);
        // Unlike the eyes and hair, no lash is switched off here, so all of them start active with
        // the normal lash material.
        addSkin(lash, CustomerPartsBuilder::eyeLash(i), {m.eyeLashesNormal});
        w.objectEyeLashes[static_cast<std::size_t>(i)] = lash;
    }
}

// A pimple stands on the skin with its +Y along the face's normal.
void buildAcnes(GameObject* head, WomanCode& w, const CustomerMaterials& m) {
    for (int i = 0; i < WomanCode::kAcnes; ++i) {
        const glm::vec2 uv = FaceLayout::acneUV(i);
        GameObject* acne = child("Acne" + std::to_string(i), head, FaceLayout::surface(uv));
        acne->transform().localRotation =
            engine::Quaternion::FromToRotation({0.0f, 1.0f, 0.0f}, FaceLayout::normal(uv));
        // The children below are placed in the pimple's own units, so this scale multiplies their
        // offsets: Position ends up 1.5 times kPimpleScale from the skin, along the normal.
        acne->transform().localScale = glm::vec3(CustomerPartsBuilder::kPimpleScale);
        addSkin(acne, CustomerPartsBuilder::pimple(), {m.pimple});
        auto* contact = acne->AddComponent<engine::SphereCollider>();
        contact->isTrigger = true;
        contact->radius = 1.2f;
        // Same offset as the Pus child, so the trigger sphere is centred on the pus and not on the
        // pimple's base.
        contact->center = {0.0f, 0.4f, 0.0f};
        child("Position", acne, {0.0f, 1.5f, 0.0f});
        GameObject* pus = child("Pus", acne, {0.0f, 0.4f, 0.0f});
        auto* body = pus->AddComponent<engine::Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the pus stays on its pimple
        // until code moves it.
        body->isKinematic = true;
        GameObject* model = child("model", pus);
        addMesh(model, CustomerPartsBuilder::pus(), m.pus);
        // Only the mesh child is hidden; the Pus object with its body stays active within the
        // pimple.
        model->SetActive(false);
        // Comes after Position, Pus and model have been added, so that the whole pimple gets the
        // layer.
        setLayer(acne, CustomerPrefab::kIgnoreRaycastLayer);
        acne->SetActive(false);
        w.objectAcnes[static_cast<std::size_t>(i)] = acne;
    }
}

GameObject* guideObject(const std::string& name, GameObject* parent, engine::MeshPtr mesh,
                        const CustomerMaterials& m) {
    GameObject* guide = child(name, parent);
    addMesh(guide, std::move(mesh), m.guide);
    guide->SetActive(false);
    return guide;
}

// Face guides hang from the head and breast guides from the body, so each follows the part it
// marks. In the breast loop i % 2 picks the side and i / 2 the variant: index 3 is the right guide
// of variant 1.
void buildGuides(GameObject* head, GameObject* body, WomanCode& w, const CustomerMaterials& m) {
    w.objectLipsGuides[0] = guideObject("LipsGuide0", head, CustomerPartsBuilder::lipsGuide(), m);
    for (int i = 0; i < 2; ++i)
        w.objectNoseHeightGuides[static_cast<std::size_t>(i)] =
            guideObject("NoseHeightGuide" + std::to_string(i), head,
                        CustomerPartsBuilder::noseHeightGuide(i), m);
    w.objectFaceLineGuides[0] =
        guideObject("FaceLineGuide0", head, CustomerPartsBuilder::faceLineGuide(Side::Left), m);
    w.objectFaceLineGuides[1] =
        guideObject("FaceLineGuide1", head, CustomerPartsBuilder::faceLineGuide(Side::Right), m);
    // A pair per breast variant: left, then right.
    for (int i = 0; i < 4; ++i)
        w.objectBreastGuides[static_cast<std::size_t>(i)] = guideObject(
            "BreastGuide" + std::to_string(i), body,
            CustomerPartsBuilder::breastGuide(i % 2 == 0 ? Side::Left : Side::Right, i / 2), m);
}

void buildContactAreas(GameObject* head, CustomerPrefab::Parts& parts) {
    // Each index fills a slot of eyeLashTargets, which has six, so kLashCount must not exceed
    // that.
    for (int i = 0; i < FaceLayout::kLashCount; ++i) {
        GameObject* on =
            child("objectOn" + std::to_string(i), head, CustomerPartsBuilder::lashTarget(i));
        auto* sphere = on->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.004f;
        on->layer = CustomerPrefab::kIgnoreRaycastLayer;
        parts.eyeLashTargets[static_cast<std::size_t>(i)] = on;
    }
    for (Side side : FaceLayout::kSides) {
        const glm::vec2 uv = FaceLayout::jawUV(side);
        // The centre is sunk 0.004 below the skin, against the normal. The thinnest half size of
        // the box is 0.015, so it still stands at least 0.011 out of the surface, where a tool can
        // touch it. The box keeps the head's axes and is not turned to the normal.
        GameObject* area = child(side == Side::Left ? "FaceLineL" : "FaceLineR", head,
                                 FaceLayout::surface(uv) - FaceLayout::normal(uv) * 0.004f);
        auto* box = area->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.03f, 0.06f, 0.03f};
        area->layer = CustomerPrefab::kIgnoreRaycastLayer;
        parts.faceLineAreas[side == Side::Left ? 0 : 1] = area;
    }
}

// ---- the face painter ------------------------------------------------------------------------

struct CanvasDef {
    const char* name;
    const CanvasPictures::Picture* picture;
    const CanvasPictures::Picture* target;  // the picture the canvas is scored against
    // Local z on the painter. PaintCamera sits at z -1, so a more negative depth is nearer to it.
    float depth;
};

// Sets up one erasable layer. Its own picture supplies the sprite and the keep texture, while the
// target supplies the texture that counts as success, so the two can differ.
game::EraseCode* buildCanvas(GameObject* painter, const CanvasDef& def, int order) {
    GameObject* go = child(def.name, painter, {0.0f, 0.0f, def.depth});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = def.picture->sprite;
    renderer->sortingOrder = order;
    auto* erase = go->AddComponent<game::EraseCode>();
    erase->keep_texture = def.picture->keep;
    erase->success_texture = def.target->keep;
    // What a play erased stays until the home screen resets the canvases.
    erase->first_reset = false;
    return erase;
}

// Stores each sprite and its keep texture under the same index. The pairs have to stay aligned,
// because a canvas needs both from the same picture.
void wirePictures(WomanCode& w, const CanvasPictures& p) {
    for (std::size_t i = 0; i < 3; ++i) {
        w.spriteSpots[i] = p.spots[i].sprite;
        w.texutre2DSpotsKeep[i] = p.spots[i].keep;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        w.spriteUnwantedHair[i] = p.unwantedHair[i].sprite;
        w.texutre2DUnwantedHairKeep[i] = p.unwantedHair[i].keep;
        w.spriteTeeth[i] = p.teeth[i].sprite;
        w.texutre2DTeethKeep[i] = p.teeth[i].keep;
    }
    // Brow pictures cover both sides in one array: buildFacePainter starts the left canvas on
    // entry 0 and the right one on entry 2.
    for (std::size_t i = 0; i < 4; ++i) {
        w.spriteEyeBrow[i] = p.eyeBrow[i].sprite;
        w.texutre2DEyeBrowKeep[i] = p.eyeBrow[i].keep;
        w.spriteEyeBrowWild[i] = p.eyeBrowWild[i].sprite;
        w.texutre2DEyeBrowWildKeep[i] = p.eyeBrowWild[i].keep;
    }
}

// Expects parts.paintTexture to be set already, and fills the painter, camera and canvas fields of
// parts.
void buildFacePainter(GameObject* root, WomanCode& w, const CustomerMaterials& m,
                      CustomerPrefab::Parts& parts) {
    const CanvasPictures& pictures = CanvasPictures::shared();
    GameObject* painter = child("FacePainter", root, CustomerPrefab::kPainterOffset);
    // Lies behind the canvases in both ways that count: z 0.05 is farther from the camera than
    // their 0 to -0.003, and the sorting order -1 is below their 1 to 5.
    GameObject* base = child("FaceBase", painter, {0.0f, 0.0f, 0.05f});
    addMesh(base, assets::SimpleMeshes::quad(), m.skins[0])->sortingOrder = -1;

    // The row number decides the slot in Parts::eraseCode and also the sorting order, which is the
    // row plus one: Teeth is slot 3 with order 4. Moving a row therefore changes both what draws
    // on top and which canvas an index means. At the start each canvas is its own target.
    const CanvasDef canvases[5] = {
        {"EraseCode_Spots", &pictures.spots[0], &pictures.spots[0], 0.0f},
        {"EraseCode_EyeBrowsL", &pictures.eyeBrow[0], &pictures.eyeBrow[0], -0.002f},
        {"EraseCode_UnwantedHair", &pictures.unwantedHair[0], &pictures.unwantedHair[0], -0.001f},
        {"EraseCode_Teeth", &pictures.teeth[0], &pictures.teeth[0], -0.003f},
        {"EraseCode_EyeBrowsR", &pictures.eyeBrow[2], &pictures.eyeBrow[2], -0.002f},
    };
    for (int i = 0; i < 5; ++i)
        parts.eraseCode[static_cast<std::size_t>(i)] = buildCanvas(painter, canvases[i], i + 1);
    // Guides sit in front of the nearest canvas, at -0.004 against -0.003, and order 10 also puts
    // them above the canvases' 1 to 5.
    for (int i = 0; i < CanvasPictures::kBrowShapes; ++i) {
        GameObject* guide =
            child("EyeBrowsGuide" + std::to_string(i), painter, {0.0f, 0.0f, -0.004f});
        auto* renderer = guide->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = pictures.browGuides[static_cast<std::size_t>(i)];
        renderer->sortingOrder = 10;
        guide->SetActive(false);
    }

    GameObject* eye = child("PaintCamera", painter, {0.0f, 0.0f, -1.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    camera->nearClipPlane = 0.01f;
    // The clip range 0.01 to 3 has to contain the layers, which lie between 0.996 (guides) and
    // 1.05 (FaceBase) from the camera.
    camera->farClipPlane = 3.0f;
    camera->depth = -10.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Parts of the texture that nothing covers get the same skin tone index as the base starts
    // with, so they do not stand out.
    camera->backgroundColor = engine::Color::from32(assets::CustomerTextures::skinTone(0));
    // A mask with only bit 9 set, so the camera draws the painter's objects and not the rest of
    // the scene.
    camera->cullingMask = 1 << CustomerPrefab::kPaintLayer;
    camera->targetTexture = parts.paintTexture;

    auto* overlay = painter->AddComponent<game::FacePaintOverlayCode>();
    overlay->objectFacePainter = painter;
    overlay->material = m.paintedSkin;
    auto* code = painter->AddComponent<game::FaceTexturePainterCode>();
    // Has to follow the canvas loop; taken earlier, the array would still hold null pointers.
    code->eraseCode = parts.eraseCode;
    code->paintCamera = camera;
    code->active = false;
    // Runs once all children exist. An object missed here would be left out of the camera's mask
    // and so out of the paint texture.
    setLayer(painter, CustomerPrefab::kPaintLayer);

    w.objectFacePainter = painter;
    wirePictures(w, pictures);
    parts.facePainter = painter;
    parts.painter = code;
    parts.paintCamera = camera;
}

// Build's CustomerMaterials is a local, so WomanCode gets its own copies of the pointers and can
// go on using the same material objects after Build returns.
void wireMaterials(WomanCode& w, const CustomerMaterials& m) {
    w.materialHairs.assign(m.hairs.begin(), m.hairs.end());
    w.materialSkins.assign(m.skins.begin(), m.skins.end());
    w.materialWears.assign(m.wears.begin(), m.wears.end());
    w.materialEyeLashesNormal = m.eyeLashesNormal;
    w.materialEyeLashesOff = m.eyeLashesOff;
    w.materialGuide = m.guide;
    w.materialGuideGreen = m.guideGreen;
}

}  // namespace

// Without a head the answer is the world origin, not an error.
glm::vec3 CustomerPrefab::Parts::facePoint(glm::vec2 uv) const {
    return head ? head->transform().TransformPoint(FaceLayout::surface(uv)) : glm::vec3(0.0f);
}

// Falls back to the rest pose when the head, the face renderer or its mesh is missing.
glm::vec3 CustomerPrefab::Parts::posedFacePoint(glm::vec2 uv) const {
    if (!head || !smrFace || !smrFace->sharedMesh()) return facePoint(uv);
    glm::vec3 local = FaceLayout::surface(uv);
    const engine::Mesh& mesh = *smrFace->sharedMesh();
    for (int i = 0; i < mesh.blendShapeCount(); ++i) {
        const float w = smrFace->GetBlendShapeWeight(i);
        // Weights are percentages: a weight of 40 adds 0.4 of the shape's offset at this point.
        // Offsets are summed in head space, before the head's transform is applied, and shapes at
        // zero are skipped.
        if (w != 0.0f)
            local += assets::FaceShapeLibrary::delta(mesh.GetBlendShapeName(i), uv) * (w / 100.0f);
    }
    return head->transform().TransformPoint(local);
}

// Normalised after the transform so that callers can rely on unit length. Without a head it
// returns -Z, the way the face looks.
glm::vec3 CustomerPrefab::Parts::faceNormal(glm::vec2 uv) const {
    return head ? glm::normalize(head->transform().TransformDirection(FaceLayout::normal(uv)))
                : glm::vec3(0.0f, 0.0f, -1.0f);
}

CustomerPrefab::Parts CustomerPrefab::Build(GameObject* parent, const std::string& useType,
                                            const std::string& name) {
    engine::World& world = engine::World::current();
    world.beginBatch();  // every field is set before anything wakes
    Parts parts;
    parts.root = GameObject::Create(name, parent);
    WomanCode& w = *parts.root->AddComponent<WomanCode>();
    w.USE_TYPE = useType;
    parts.womanCode = &w;
    w.animator = parts.root->AddComponent<engine::Animator>();
    w.animatorController = makeControllers();
    w.animator->setRuntimeAnimatorController(w.animatorController[0]);
    w.playableDirector = parts.root->AddComponent<engine::PlayableDirector>();
    addArrival(w.playableDirector);

    // The breathing and arrival samplers find this object by the name "Model"; under another name
    // both would silently do nothing.
    parts.model = child("Model", parts.root);
    GameObject* body = child("Body", parts.model);
    // FaceLayout points are relative to this object, so face parts parented to it need no further
    // offset.
    parts.head = child("Head", parts.model, assets::BodyModelBuilder::kHeadCentre);

    // The paint camera's target (it draws when someone reads it); the skin
    // shows the same picture through FacePaintOverlayCode.
    parts.paintTexture = engine::RenderTexture::Create(kPaintTextureSize, kPaintTextureSize);
    parts.paintTexture->name = "FacePaint";
    // One set serves all the helpers. That sharing is what links the overlay's painted skin to the
    // face and the outfits.
    const CustomerMaterials materials;
    buildFacePainter(parts.root, w, materials, parts);
    wireMaterials(w, materials);
    buildWears(body, w, materials);
    buildFace(parts.head, w, materials, parts);
    buildHeadParts(parts.head, w, materials);
    buildAcnes(parts.head, w, materials);
    buildGuides(parts.head, body, w, materials);
    buildContactAreas(parts.head, parts);
    // Components wake from here on, so new references belong above this line.
    world.endBatch();
    return parts;
}

}  // namespace scenes
