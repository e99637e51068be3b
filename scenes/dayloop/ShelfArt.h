#pragma once
// The item box drawn as a wooden cabinet: each shelf gets its board under
// the slots, a back panel behind them and posts at its ends, as children of
// the shelf, so the cabinet follows wherever a scene puts the box.
namespace engine {
class GameObject;
}

namespace scenes::dayloop {

class ShelfArt {
  public:
    // Boards of one shelf; `top` also closes the cabinet above it.
    static void dress(engine::GameObject& shelf, bool top);

    // The cabinet's measures in world units, about the shelf's origin
    // (the slots' centre line).
    static constexpr float kBoardTop = -0.42f;
    static constexpr float kBoardThickness = 0.10f;
    static constexpr float kBackZ = 0.35f;
};

}  // namespace scenes::dayloop
