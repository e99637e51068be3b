/*
 * Splits row painting by pixel count: 64 rows of 128 pixels, exactly kMinPixels, already go to the
 * shared drawing threads.
 */
#include "assets/gen/PaintBands.h"

#include "engine/render/raster/RasterThreads.h"

namespace assets {

void PaintBands::run(int first, int end, int width, const std::function<void(int, int)>& rows) {
    if (end <= first || width <= 0) return;
    if ((end - first) * width < kMinPixels) {
        rows(first, end);
        return;
    }
    engine::RasterThreads::shared().runBands(first, end, kRowsPerBand, rows);
}

}  // namespace assets
