#pragma once
// How far two pictures of the same frame differ (one renderer against the
// other): per-pixel channel differences counted only away from edges, where
// anti-aliasing and the two rasterizers' coverage rules may move a pixel's
// colour a long way. A pixel is on an edge when, in either picture, one of
// its eight neighbours differs from it by more than `edgeStep` in a channel.
#include "engine/render/raster/FrameBuffer.h"

namespace engine {

struct PictureDifference {
    long compared = 0;  // pixels away from edges
    long edges = 0;     // pixels left out as edges
    long over = 0;      // compared pixels with a channel differing by more than the tolerance
    int largest = 0;    // the largest channel difference among compared pixels
    double mean = 0.0;  // mean channel difference (0..255) over compared pixels
    bool sizesDiffer = false;

    static constexpr int kEdgeStep = 40;

    [[nodiscard]] static PictureDifference of(const FrameBuffer& a, const FrameBuffer& b,
                                              int tolerance, int edgeStep = kEdgeStep);
    [[nodiscard]] double overFraction() const {
        return compared > 0 ? static_cast<double>(over) / static_cast<double>(compared) : 1.0;
    }
};

}  // namespace engine
