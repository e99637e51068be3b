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
    // Draw with OpenGL ES 3.0 (desktop GL 3.3 core where ES is missing), vsync on; when no
    // context can be made the window draws with the software rasterizer (glMessage() says why).
    bool gl = false;
};

}  // namespace engine
