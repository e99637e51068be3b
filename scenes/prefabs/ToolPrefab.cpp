/*
 * Builds a treatment tool as a named object with one skinned mesh child for each skin, all of the
 * same model but in different colours. Build and skinPath share one naming rule, so a path from
 * skinPath finds the child that Build made. Kind 3, the pliers, is the special case: its skins sit
 * one level deeper and get jaw clips.
 */
#include "scenes/prefabs/ToolPrefab.h"

#include <algorithm>
#include <array>

#include "assets/gen/ToolModels.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace scenes {

namespace {

using engine::GameObject;

// Indexed by tool kind. Kinds 1 and 6 share the name "cylinder", so their skins have equal names.
constexpr std::array<const char*, 10> kSkinNames{"laser",      "cylinder", "shaver",   "pliers",
                                                 "drill",      "tweezers", "cylinder", "pusher",
                                                 "faceshaver", "blush"};
constexpr float kPliersClipSeconds = 0.15f;

engine::Color skinColor(int index) {
    static constexpr std::array<engine::Color32, ToolPrefab::kSkins> kColors{
        {{190, 195, 205, 255}, {212, 175, 55, 255}, {235, 120, 170, 255}}};
    return engine::Color::from32(kColors[static_cast<std::size_t>(std::clamp(index, 0, 2))]);
}

// Jaws shut (close) or open over the clip, on the skin's own mesh.
void addPliersClips(GameObject* skin, int index) {
    auto* animation = skin->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    const std::string suffix = index == 0 ? "" : "2";
    auto pose = [](bool closing) {
        return [closing](GameObject& go, float time) {
            auto* renderer = go.GetComponent<engine::SkinnedMeshRenderer>();
            if (!renderer) return;
            const float t = std::clamp(time / kPliersClipSeconds, 0.0f, 1.0f);
            // Closing and opening mirror each other: at 0.075 seconds both give 50, and at the end
            // closing holds 100 and opening 0.
            renderer->SetBlendShapeWeight("close", 100.0f * (closing ? t : 1.0f - t));
        };
    };
    animation->AddClip("anim_pliers_close" + suffix, kPliersClipSeconds, pose(true));
    animation->AddClip("anim_pliers_open" + suffix, kPliersClipSeconds, pose(false));
}

}  // namespace

std::string ToolPrefab::skinPath(int kind, int index) {
    if (kind < 0 || kind >= static_cast<int>(kSkinNames.size())) return {};
    const std::string name = std::string("skin_") + kSkinNames[static_cast<std::size_t>(kind)] +
                             "_" + std::to_string(index);
    return kind == 3 ? "body/" + name : name;
}

GameObject* ToolPrefab::Build(int kind, GameObject* parent, const std::string& name) {
    GameObject* tool = GameObject::Create(name, parent);
    // An unknown kind yields the bare object, with no children.
    if (kind < 0 || kind >= assets::ToolModels::kKinds) return tool;
    GameObject* holder = kind == 3 ? GameObject::Create("body", tool) : tool;
    for (int i = 0; i < kSkins; ++i) {
        const std::string path = skinPath(kind, i);
        // Keeps the part after the last slash: "body/skin_pliers_1" gives "skin_pliers_1". With no
        // slash, npos + 1 wraps to 0 and the whole name is kept.
        GameObject* skin = GameObject::Create(path.substr(path.find_last_of('/') + 1), holder);
        auto* renderer = skin->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->setSharedMesh(assets::ToolModels::tool(kind));
        renderer->setSharedMaterials({engine::Material::Create(skin->name, skinColor(i))});
        if (kind == 3) addPliersClips(skin, i);
    }
    return tool;
}

}  // namespace scenes
