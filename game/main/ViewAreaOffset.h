#pragma once
// Insets of a screen rectangle, in canvas units, set in the scene.

namespace game {

struct ViewAreaOffset {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

}  // namespace game
