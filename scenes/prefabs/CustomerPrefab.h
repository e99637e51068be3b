#pragma once
// The customer model: the object tree a scene that shows the day's customer
// holds, with WomanCode and every reference it uses wired, built from the
// meshes and pictures made in assets/gen.
//
//   <root "Woman">              WomanCode, Animator, PlayableDirector
//     Model                     (the intro timeline slides this in)
//       Body/Wear0..Wear7       the outfits (objectWears): skinned body meshes
//       Body/BreastGuide0..3    objectBreastGuides
//       Head                    head-local space of FaceLayout; the face looks down -Z
//         make_face             objectFace / smrFace: the face collider (mesh collider with
//                               texture coordinates, CreateSkinedMeshCollider3); not drawn
//         Eyes0..2, Hair0..4, ACC0..2, EyeLash0..5, Acne0..5 (each with Position, Pus, Pus/model)
//         LipsGuide0, NoseHeightGuide0..1, FaceLineGuide0..1 (0 left, 1 right)
//         objectOn0..5          eyelash target spots (trigger spheres)
//         FaceLineL, FaceLineR  jaw areas (trigger boxes)
//     FacePainter               objectFacePainter, far below the model, on the paint layer,
//                               with FaceTexturePainterCode and FacePaintOverlayCode:
//       FaceBase, EraseCode_Spots, EraseCode_EyeBrowsL, EraseCode_UnwantedHair,
//       EraseCode_Teeth, EraseCode_EyeBrowsR, EyeBrowsGuide0, EyeBrowsGuide1, PaintCamera
//
// The body and face meshes show the painted skin: the face base with the
// visible canvases laid over it as overlay layers (FacePaintOverlayCode).
// Left and right are the customer's own (left at +X, the viewer's right).
// Trigger areas sit on the "Ignore Raycast" layer so tool rays reach the face.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/customer/CreateSkinedMeshCollider3.h"
#include "game/customer/WomanCode.h"
#include "game/facepainters/EraseCode.h"
#include "game/facepainters/FaceTexturePainterCode.h"

namespace scenes {

class CustomerPrefab {
  public:
    // Layer of the face painter's objects: scene cameras should leave it out.
    static constexpr int kPaintLayer = 9;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kPaintTextureSize = 1024;
    // Where the face painter sits below the root (out of every scene camera's view).
    static constexpr glm::vec3 kPainterOffset{0.0f, -20.0f, 0.0f};

    struct Parts {
        engine::GameObject* root = nullptr;
        game::WomanCode* womanCode = nullptr;
        engine::GameObject* model = nullptr;
        engine::GameObject* head = nullptr;
        engine::GameObject* face = nullptr;  // "make_face"
        engine::SkinnedMeshRenderer* smrFace = nullptr;
        engine::MeshCollider* faceCollider = nullptr;
        game::CreateSkinedMeshCollider3* faceBaker = nullptr;
        engine::GameObject* facePainter = nullptr;
        // A painter on the face painter object, with its canvases and paint camera
        // wired and `active` off; a play sets its handle, markers and ERASE_INDEX.
        game::FaceTexturePainterCode* painter = nullptr;
        engine::Camera* paintCamera = nullptr;
        engine::RenderTexturePtr paintTexture;
        // In the canvas slot order: Spots, EyeBrowsL, UnwantedHair, Teeth, EyeBrowsR.
        std::array<game::EraseCode*, 5> eraseCode{};
        std::array<engine::GameObject*, 6> eyeLashTargets{};  // "objectOn0".."objectOn5"
        std::array<engine::GameObject*, 2> faceLineAreas{};   // "FaceLineL", "FaceLineR"

        // World position of a face point (texture coordinate uv) in the rest pose.
        [[nodiscard]] glm::vec3 facePoint(glm::vec2 uv) const;
        // The same point as the face collider's shape weights have moved it.
        [[nodiscard]] glm::vec3 posedFacePoint(glm::vec2 uv) const;
        // World outward normal there (rest pose).
        [[nodiscard]] glm::vec3 faceNormal(glm::vec2 uv) const;
    };

    // Builds the model under `parent` (the scene root when null) with WomanCode's
    // USE_TYPE set to useType. Components wake once the whole tree is built.
    static Parts Build(engine::GameObject* parent, const std::string& useType,
                       const std::string& name = "Woman");
};

}  // namespace scenes
