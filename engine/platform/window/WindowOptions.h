#pragma once
// How the game window opens.
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Glowfix";
    // Size in window units; 0 x 0 fits the 640 x 1136 portrait layout into the display.
    int width = 0;
    int height = 0;
    bool resizable = true;
};

}  // namespace engine
