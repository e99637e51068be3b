#pragma once
// Paints a picture's rows in bands on the drawing threads when there are
// enough pixels to be worth waking them, else in one pass on the caller. Each
// pixel is painted from its own place alone, so the picture comes out the same
// either way.
#include <functional>

namespace assets {

class PaintBands {
  public:
    static constexpr int kRowsPerBand = 16;
    // Below this many pixels waking the threads costs more than it saves.
    static constexpr int kMinPixels = 8192;

    // Calls rows(y0, y1) for bands covering rows first..end-1 of `width` pixels;
    // rows() must write only its own rows and be safe to call from several threads.
    static void run(int first, int end, int width, const std::function<void(int, int)>& rows);
};

}  // namespace assets
