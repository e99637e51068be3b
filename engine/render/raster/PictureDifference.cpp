/*
 * Visits each pixel position once, sets it aside as an edge or compares it, and gathers the count,
 * worst and mean difference on the way.
 */
#include "engine/render/raster/PictureDifference.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

int channelDifference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool onEdge(const FrameBuffer& f, int x, int y, int step) {
    const Color32 c = f.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Neighbours outside the picture are skipped, so a corner pixel is judged by three of
            // them.
            if (nx < 0 || ny < 0 || nx >= f.width() || ny >= f.height()) continue;
            if (channelDifference(c, f.pixel(nx, ny)) > step) return true;
        }
    return false;
}

}  // namespace

PictureDifference PictureDifference::of(const FrameBuffer& a, const FrameBuffer& b, int tolerance,
                                        int edgeStep) {
    PictureDifference d;
    // With unequal sizes no pixel is compared, and overFraction() then gives 1.0, a complete
    // mismatch.
    if (a.width() != b.width() || a.height() != b.height()) {
        d.sizesDiffer = true;
        return d;
    }
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (onEdge(a, x, y, edgeStep) || onEdge(b, x, y, edgeStep)) {
                ++d.edges;
                continue;
            }
            const Color32 pa = a.pixel(x, y), pb = b.pixel(x, y);
            const int diff = channelDifference(pa, pb);
            ++d.compared;
            // The mean averages the three channels while largest and over take the worst one:
            // differences of 30, 0 and 0 add 10 to the sum but count as 30 against the tolerance.
            sum += (std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b)) / 3.0;
            d.largest = std::max(d.largest, diff);
            if (diff > tolerance) ++d.over;
        }
    d.mean = d.compared > 0 ? sum / static_cast<double>(d.compared) : 0.0;
    return d;
}

}  // namespace engine
