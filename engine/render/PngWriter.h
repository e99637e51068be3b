#pragma once
// Writes pictures as PNG files (screenshots, test output). Pixels come as the
// engine keeps them: row 0 at the bottom.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PngWriter {
  public:
    // Returns false when the file cannot be written. Without keepAlpha the
    // picture is stored opaque (RGB), as a screen shows it.
    static bool write(const std::string& path, int width, int height, const Color32* pixels,
                      bool keepAlpha = false);
    static bool write(const std::string& path, const Texture2D& texture, bool keepAlpha = true);
};

}  // namespace engine
