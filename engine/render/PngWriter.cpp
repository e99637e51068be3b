/*
 * Repacks bottom-up Color32 pixels into the top-down byte rows of a PNG and passes them to
 * stb_image_write. The library's implementation is compiled into this unit by the define below,
 * which must appear in only one source file or the linker finds duplicate symbols.
 */
#include "engine/render/PngWriter.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool PngWriter::write(const std::string& path, int width, int height, const Color32* pixels,
                      bool keepAlpha) {
    // The caller must supply at least width * height pixels; the length cannot be checked from the
    // pointer.
    if (width <= 0 || height <= 0 || !pixels) return false;
    const int channels = keepAlpha ? 4 : 3;
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height) *
                                    static_cast<std::size_t>(channels));
    // PNG rows run top to bottom.
    std::size_t o = 0;
    // Starting at the last row performs the flip: a 2 x 2 picture stored as pixels 0, 1, 2, 3 is
    // written as 2, 3, 0, 1.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)];
            rows[o++] = c.r;
            rows[o++] = c.g;
            rows[o++] = c.b;
            if (keepAlpha) rows[o++] = c.a;
        }
    // The rows are packed without padding, so the stride is width * channels, for example 9 bytes
    // for 3 RGB pixels.
    return stbi_write_png(path.c_str(), width, height, channels, rows.data(), width * channels) !=
           0;
}

bool PngWriter::write(const std::string& path, const Texture2D& texture, bool keepAlpha) {
    return write(path, texture.width(), texture.height(), texture.GetPixels32().data(), keepAlpha);
}

}  // namespace engine
