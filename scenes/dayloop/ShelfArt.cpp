/*
 * Dresses one shelf object with box-shaped parts: board, front lip, back panel, two posts and, for
 * the top shelf, a lid. The measures are worked out from the slot and shelf spacing, so the
 * cabinet grows with the box layout. The front is towards -z and the back panel stands at +z.
 */
#include "scenes/dayloop/ShelfArt.h"

#include <glm/vec3.hpp>
#include <string>

#include "assets/gen/SimpleMeshes.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/dayloop/BoxCode.h"
#include "scenes/dayloop/ItemBoxPrefab.h"

namespace scenes::dayloop {

namespace {

using engine::GameObject;

constexpr float kPost = 0.12f;
constexpr float kDepth = 0.70f;

float innerWidth() {
    return kSlotSpacing * static_cast<float>(game::BoxCode::SLOTS_PER_SHELF);
}

const engine::MaterialPtr& wood() {
    // Made on the first call and then shared by the parts of all shelves.
    static const engine::MaterialPtr m =
        engine::Material::Create("ShelfWood", engine::Color{0.78f, 0.55f, 0.36f, 1.0f});
    return m;
}

const engine::MaterialPtr& woodEdge() {
    static const engine::MaterialPtr m =
        engine::Material::Create("ShelfWoodEdge", engine::Color{0.62f, 0.40f, 0.25f, 1.0f});
    return m;
}

const engine::MaterialPtr& backPanel() {
    static const engine::MaterialPtr m =
        engine::Material::Create("ShelfBack", engine::Color{0.99f, 0.91f, 0.84f, 1.0f});
    return m;
}

void part(const std::string& name, GameObject& shelf, glm::vec3 centre, glm::vec3 size,
          const engine::MaterialPtr& material) {
    GameObject* go = GameObject::Create(name, &shelf);
    go->transform().localPosition = centre;
    go->AddComponent<engine::MeshFilter>()->setSharedMesh(
        assets::SimpleMeshes::box(size, "ShelfPart"));
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
}

}  // namespace

void ShelfArt::dress(GameObject& shelf, bool top) {
    // Five slots of 0.9 give 4.5 inside; a post at each end makes the board 4.74 wide.
    const float width = innerWidth() + 2.0f * kPost;
    const float boardY = kBoardTop - kBoardThickness * 0.5f;
    const float height = kShelfSpacing;
    const float middleY = kBoardTop + height * 0.5f;
    part("ShelfBoard", shelf, {0.0f, boardY, 0.0f}, {width, kBoardThickness, kDepth}, wood());
    // A darker lip along the board's front edge reads as its thickness.
    part("ShelfLip", shelf, {0.0f, boardY, -kDepth * 0.5f}, {width, kBoardThickness * 1.2f, 0.04f},
         woodEdge());
    part("ShelfBack", shelf, {0.0f, middleY, kBackZ}, {width, height, 0.04f}, backPanel());
    // Each post is centred half a post beyond the slots, at x = 2.31 either side, so its outer
    // face at 2.37 is flush with the board's end.
    for (float side : {-1.0f, 1.0f})
        part(side < 0.0f ? "ShelfPostL" : "ShelfPostR", shelf,
             {side * (innerWidth() + kPost) * 0.5f, middleY, 0.0f}, {kPost, height, kDepth},
             wood());
    // A lower shelf needs no lid: the board of the shelf above has its top at 1.2 - 0.42 = 0.78,
    // exactly where this shelf's back and posts end. The top shelf's lid rests on that same
    // height.
    if (top)
        part("ShelfTop", shelf, {0.0f, kBoardTop + height + kBoardThickness * 0.5f, 0.0f},
             {width, kBoardThickness, kDepth}, wood());
}

}  // namespace scenes::dayloop
