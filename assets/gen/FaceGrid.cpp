/*
 * Samples the face's texture square into columns and rows and turns them into vertices, triangles
 * and a border loop. The constructor runs its steps in a fixed order: the samples first, then two
 * index tables, below and above, which differ only at the split eye vertices, then the triangles
 * and the ring, which read those tables. The grid is built on the first call of shared() and
 * handed out as const, so its users can rely on one vertex order.
 */
#include "assets/gen/FaceGrid.h"

#include <algorithm>
#include <cmath>

#include "assets/gen/FaceLayout.h"

namespace assets {

namespace {

constexpr int kColumnSteps = 40;
constexpr float kRowStep = 0.02f;
// The nose is narrow: its columns are twice as dense, so the ridge and the
// wings get a rounded profile instead of a three-column box.
constexpr float kNoseFromU = 0.4f;
constexpr float kNoseToU = 0.6f;
constexpr int kNoseSplit = 2;

// Uniform rows give way to hand-placed ones around the eyes and the mouth.
struct Zone {
    float from;
    float to;
    std::vector<float> rows;
};

std::vector<Zone> zones() {
    using L = FaceLayout;
    // The edges of the teeth band need rows of their own, because FaceLayout::geometricUV bends
    // there. The rows beside the eye row must clear the lid curves, which reach from 0.56 - 0.02 =
    // 0.54 up to 0.56 + 0.03 = 0.59 and so stay between 0.528 and 0.605.
    return {
        {0.515f, 0.65f, {0.528f, L::kEyeV, 0.605f, L::kLidFoldTopV}},
        {0.195f,
         0.36f,
         {L::kLowerLipBottomV, 0.2325f, L::kBandBottomV, 0.265f, L::kTeethGapV, 0.295f,
          L::kBandTopV, 0.3275f, L::kUpperLipTopV}},
    };
}

bool isEyeRow(float v) {
    return std::abs(v - FaceLayout::kEyeV) < 1e-6f;
}

// The eye whose opening covers u, if any.
bool insideEye(float u, FaceLayout::Side& side) {
    for (FaceLayout::Side s : FaceLayout::kSides) {
        // The eye corners fall on columns: the right eye spans 0.3125 - 0.0875 = 0.225 to 0.4,
        // which are steps 9 and 16 of 0.025. The margin keeps a rounded corner out of the opening,
        // so it stays a single vertex and the gap closes there.
        if (std::abs(FaceLayout::eyeT(s, u)) < 1.0f - 1e-5f) {
            side = s;
            return true;
        }
    }
    return false;
}

}  // namespace

const FaceGrid& FaceGrid::shared() {
    static const FaceGrid grid;
    return grid;
}

FaceGrid::FaceGrid() {
    buildSamples();
    std::vector<std::vector<int>> below;
    std::vector<std::vector<int>> above;
    buildVertices(below, above);
    buildTriangles(below, above);
    buildRing(below, above);
}

void FaceGrid::buildSamples() {
    const float step = 1.0f / static_cast<float>(kColumnSteps);
    for (int i = 0; i <= kColumnSteps; ++i) {
        const float u = static_cast<float>(i) * step;
        columns.push_back(u);
        // Steps 16 to 23 each get one extra column halfway, such as 0.4125 after 0.4. The
        // tolerance absorbs the rounding of u at both ends of the nose.
        if (u < kNoseFromU - 1e-6f || u >= kNoseToU - 1e-6f || i == kColumnSteps) continue;
        for (int k = 1; k < kNoseSplit; ++k)
            columns.push_back(u + step * static_cast<float>(k) / static_cast<float>(kNoseSplit));
    }
    const std::vector<Zone> special = zones();
    const int steps = static_cast<int>(std::lround(1.0f / kRowStep));
    for (int j = 0; j <= steps; ++j) {
        const float v = static_cast<float>(j) * kRowStep;
        const bool covered = std::any_of(special.begin(), special.end(),
                                         [v](const Zone& z) { return v >= z.from && v <= z.to; });
        if (!covered) rows.push_back(v);
    }
    // The zones are appended after the uniform rows, and the triangles join neighbouring entries,
    // so the sort has to follow.
    for (const Zone& z : special) rows.insert(rows.end(), z.rows.begin(), z.rows.end());
    std::sort(rows.begin(), rows.end());
}

void FaceGrid::buildVertices(std::vector<std::vector<int>>& below,
                             std::vector<std::vector<int>>& above) {
    below.assign(rows.size(), std::vector<int>(columns.size(), -1));
    above = below;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const float u = columns[i];
            // Only a placeholder: insideEye sets it when it returns true, and it is read in that
            // case alone.
            FaceLayout::Side side{};
            if (isEyeRow(rows[j]) && insideEye(u, side)) {
                below[j][i] = static_cast<int>(uv.size());
                uv.emplace_back(u, FaceLayout::lowerLidV(side, u));
                above[j][i] = static_cast<int>(uv.size());
                uv.emplace_back(u, FaceLayout::upperLidV(side, u));
            } else {
                below[j][i] = above[j][i] = static_cast<int>(uv.size());
                uv.emplace_back(u, rows[j]);
            }
        }
    }
}

void FaceGrid::buildTriangles(const std::vector<std::vector<int>>& below,
                              const std::vector<std::vector<int>>& above) {
    // Cell corners: bottom row j uses the copies above it, top row j + 1 the
    // copies below it. (p00, p01, p10) turns clockwise seen from -Z.
    for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
        for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
            const int p00 = above[j][i];
            const int p10 = above[j][i + 1];
            const int p01 = below[j + 1][i];
            const int p11 = below[j + 1][i + 1];
            triangles.insert(triangles.end(), {p00, p01, p10, p10, p01, p11});
        }
    }
}

void FaceGrid::buildRing(const std::vector<std::vector<int>>& below,
                         const std::vector<std::vector<int>>& above) {
    const std::size_t last_row = rows.size() - 1;
    const std::size_t last_col = columns.size() - 1;
    // Runs along the bottom, up the right side, back along the top and down the left. Each loop
    // leaves its last corner to the next one, so no vertex comes twice, and a user must join the
    // end to the start.
    for (std::size_t i = 0; i < last_col; ++i) ring.push_back(above[0][i]);
    for (std::size_t j = 0; j < last_row; ++j) ring.push_back(above[j][last_col]);
    for (std::size_t i = last_col; i > 0; --i) ring.push_back(below[last_row][i]);
    for (std::size_t j = last_row; j > 0; --j) ring.push_back(below[j][0]);
}

}  // namespace assets
