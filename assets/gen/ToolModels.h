#pragma once
// The treatment tools as simple meshes made in code, one per play kind (0
// spots laser, 1 lips syringe, 2 brow shaver, 3 pliers, 4 drill, 5 tweezers,
// 6 breast syringe, 7 pusher, 8 face shaver, 9 teeth brush). Each points down
// +Z with its working tip at the origin and its handle towards -Z (the
// camera's side). The syringes carry "push" (plunger in), the tweezers
// "Key 1" (tips closed) and the pliers "close" (jaws shut), all 0..100.
#include "engine/render/Mesh.h"

namespace assets {

class ToolModels {
  public:
    static constexpr int kKinds = 10;
    // Built once per kind and shared; a kind outside 0..9 gives the laser.
    [[nodiscard]] static engine::MeshPtr tool(int kind);
};

}  // namespace assets
