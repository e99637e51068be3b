#pragma once
// A treatment tool with its three skins, as each play scene holds it: an
// object with three children named after the play's skin table, each a
// skinned mesh of the tool (assets::ToolModels) in its skin's colours. The
// syringes' skins carry "push", the tweezers' "Key 1"; the pliers' skins sit
// under "body" and carry the clips "anim_pliers_close" / "anim_pliers_open"
// (skin 0) or "anim_pliers_close2" / "anim_pliers_open2" (skins 1 and 2).
// All three skins start active; the play shows the one the shop selected.
#include <string>

#include "engine/scene/GameObject.h"

namespace scenes {

class ToolPrefab {
  public:
    static constexpr int kSkins = 3;

    // "skin_laser_0", "skin_cylinder_2", "body/skin_pliers_1", ...; empty for an unknown kind.
    [[nodiscard]] static std::string skinPath(int kind, int index);
    // The tool of play kind 0..9 (another kind builds the laser's model with no skins).
    static engine::GameObject* Build(int kind, engine::GameObject* parent, const std::string& name);
};

}  // namespace scenes
