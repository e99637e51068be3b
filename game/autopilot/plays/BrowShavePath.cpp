/*
 * Plans brush paths over two square masks of one size, with larger y meaning higher up. The masks
 * are reduced to the hair's box and the target's row span per column, and clearanceAt widens those
 * spans by the brush and the gap. sparing() combs the near side up to these limits, crosses over,
 * and combs the far side on its way back, while through() follows the target's middle. Both work
 * in pixels, which toUv() converts for the caller, and no state is kept between calls.
 */
#include "game/autopilot/plays/BrowShavePath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/render/Texture2D.h"

namespace game {
namespace {

using Masks = BrowShavePath::Masks;

// Both ends are included, so a box without pixels is marked by x1 lying below x0.
struct Box {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    [[nodiscard]] bool empty() const { return x1 < x0; }
};

Box boundsOf(const std::vector<std::uint8_t>& mask, int size) {
    // Starts inside out, so the first set pixel fixes all four sides and a blank mask stays empty.
    Box b{size, -1, size, -1};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (mask[static_cast<std::size_t>(y * size + x)]) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// The rows of the target in each column: lowest and highest, or none.
struct Column {
    int low = -1;
    int high = -1;
    [[nodiscard]] bool any() const { return high >= 0; }
};

std::vector<Column> targetColumns(const Masks& m) {
    std::vector<Column> columns(static_cast<std::size_t>(m.size));
    for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x)
            if (m.target[static_cast<std::size_t>(y * m.size + x)]) {
                Column& c = columns[static_cast<std::size_t>(x)];
                // Rows come in rising order, so the first hit is the lowest and the last one the
                // highest. Holes within a column are lost in the span.
                if (c.low < 0) c.low = y;
                c.high = y;
            }
    return columns;
}

// Where a brush centre in column x may go without its square coming within
// the gap of the target: above `above` and below `below`; free columns have none.
struct Clearance {
    bool free = true;
    int above = 0;
    int below = 0;
};

Clearance clearanceAt(const std::vector<Column>& columns, int x) {
    // The reach is 14. A target column at x 100 with rows 50 to 60 limits centres from x 86 to 114
    // to row 75 and up or row 35 and down; at row 75 the brush's lowest row is 65, leaving rows 61
    // to 64 clear.
    constexpr int reach = BrowShavePath::kBrushHalf + BrowShavePath::kGap;
    Clearance c;
    const int size = static_cast<int>(columns.size());
    for (int k = std::max(0, x - reach); k <= std::min(size - 1, x + reach); ++k) {
        const Column& col = columns[static_cast<std::size_t>(k)];
        if (!col.any()) continue;
        if (c.free) {
            c.free = false;
            c.above = col.high + reach + 1;
            c.below = col.low - reach - 1;
        } else {
            // The strictest limit among the columns under the widened brush wins.
            c.above = std::max(c.above, col.high + reach + 1);
            c.below = std::min(c.below, col.low - reach - 1);
        }
    }
    return c;
}

glm::vec2 at(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Masks BrowShavePath::read(const engine::Texture2D& hair, const engine::Texture2D& target) {
    Masks m;
    // Both masks are later indexed with one size, so a mismatch returns size 0, which empty()
    // reports.
    if (hair.width() != hair.height() || target.width() != hair.width() ||
        target.height() != hair.height())
        return m;
    m.size = hair.width();
    hair.opaqueMask(m.hair);
    target.opaqueMask(m.target);
    return m;
}

std::vector<glm::vec2> BrowShavePath::sparing(const Masks& m, glm::vec2 from) {
    std::vector<glm::vec2> path;
    if (m.empty()) return path;
    const Box hair = boundsOf(m.hair, m.size);
    if (hair.empty()) return path;
    const std::vector<Column> columns = targetColumns(m);

    // Columns from the end nearest the start to the far one.
    std::vector<int> order;
    // Running one step past the end and clamping puts the last column on the hair's edge: hair
    // from 10 to 50 gives 10, 26, 42 and 50. The step of 16 is less than the brush's side of 21,
    // so strips overlap.
    for (int x = hair.x0; x < hair.x1 + kColumnStep; x += kColumnStep)
        order.push_back(std::min(x, hair.x1));
    if (std::abs(from.x - static_cast<float>(hair.x1)) <
        std::abs(from.x - static_cast<float>(hair.x0)))
        std::reverse(order.begin(), order.end());
    const int outward = order.size() > 1 && order.back() < order.front() ? -1 : 1;

    // Rows above and below all the hair, where the brush travels between columns.
    const int top = std::min(m.size - 1, hair.y1 + kBrushHalf + 2);
    // The travel rows are clamped to the canvas, so hair close to an edge gets less than the usual
    // margin.
    const int bottom = std::max(0, hair.y0 - kBrushHalf - 2);
    const bool startAbove = from.y >= static_cast<float>(hair.y0 + hair.y1) * 0.5f;
    const int near = startAbove ? top : bottom;
    const int far = startAbove ? bottom : top;

    path.push_back(at(static_cast<int>(from.x), near));
    for (const int x : order) {
        const Clearance c = clearanceAt(columns, x);
        path.push_back(at(x, near));
        // With no target in reach one stroke clears the whole column, which is why the way back
        // skips it.
        if (c.free) {
            path.push_back(at(x, far));
        } else {
            const int limit = startAbove ? c.above : c.below;
            // A limit at or past the travel row leaves no room for a stroke, so the brush just
            // passes along.
            if (startAbove ? limit < near : limit > near) path.push_back(at(x, limit));
        }
        path.push_back(at(x, near));
    }
    // Round the far end through a column clear of the target.
    int cross = order.back();
    // Tries columns 8 pixels apart, moving outward. With the last column at 200 and the target
    // ending at 210, it tries 200, 208, 216 and 224 and settles on 232, the first whose reach
    // misses the target.
    while (cross >= 0 && cross < m.size && !clearanceAt(columns, cross).free)
        cross += outward * kColumnStep / 2;
    cross = std::clamp(cross, 0, m.size - 1);
    path.push_back(at(cross, near));
    path.push_back(at(cross, far));
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Clearance c = clearanceAt(columns, *it);
        if (c.free) continue;
        // The limits swap sides, as the brush now comes at the target from the opposite row.
        const int limit = startAbove ? c.below : c.above;
        path.push_back(at(*it, far));
        if (startAbove ? limit > far : limit < far) path.push_back(at(*it, limit));
        path.push_back(at(*it, far));
    }
    return path;
}

std::vector<glm::vec2> BrowShavePath::through(const Masks& m, glm::vec2 from) {
    std::vector<glm::vec2> path;
    if (m.empty()) return path;
    const std::vector<Column> columns = targetColumns(m);
    std::vector<int> xs;
    for (int x = 0; x < m.size; ++x)
        if (columns[static_cast<std::size_t>(x)].any()) xs.push_back(x);
    if (xs.empty()) return path;
    if (std::abs(from.x - static_cast<float>(xs.back())) <
        std::abs(from.x - static_cast<float>(xs.front())))
        std::reverse(xs.begin(), xs.end());
    // Every sixth column is enough to follow the shape. The last one is added after the loop so
    // the path reaches the end: 14 columns give indices 0, 6, 12 and then 13.
    for (std::size_t i = 0; i < xs.size(); i += 6) {
        const Column& c = columns[static_cast<std::size_t>(xs[i])];
        path.push_back(at(xs[i], (c.low + c.high) / 2));
    }
    const Column& last = columns[static_cast<std::size_t>(xs.back())];
    path.push_back(at(xs.back(), (last.low + last.high) / 2));
    return path;
}

std::vector<glm::vec2> BrowShavePath::toUv(const std::vector<glm::vec2>& pixels, int size) {
    std::vector<glm::vec2> uv;
    uv.reserve(pixels.size());
    const float s = static_cast<float>(size);
    for (const glm::vec2 p : pixels) uv.emplace_back((p.x + 0.5f) / s, (p.y + 0.5f) / s);
    return uv;
}

}  // namespace game
