/*
 * Turns clip-space triangles into pixels in two phases. While a pass is open, each triangle is
 * culled and clipped against the view volume, cut into a fan, snapped to 1/16 pixel and stored as
 * edge equations plus attribute gradients; nothing is drawn yet. flush() then splits the viewport
 * into bands of rows, and every band walks the whole queue in order, so blending and depth results
 * follow queue order. Bands share the queue, materials and target, but write separate rows and so
 * need no locks. The order of calls is begin(), addMaterial(), drawTriangle(), flush(); another
 * round may follow without a new begin().
 */
#include "engine/render/raster/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster/RasterThreads.h"
#include "engine/render/raster/TextureSampler.h"

namespace engine {
namespace {

constexpr int kSubPixel = 16;  // fixed-point steps per pixel
constexpr int kBandRows = 32;
// Clipping a convex polygon by one plane adds at most one corner, so a triangle cut by all six
// planes has at most 3 + 6 = 9.
constexpr int kMaxClipVertices = 16;

// C++ division rounds toward zero, which is wrong for negative coordinates: -7 / 16 gives 0, but
// the floor is -1. The quotient is lowered only when there is a remainder and the signs differ.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) --q;
    return q;
}

std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return -floorDiv(-n, d);
}

// Signed distance to the six planes of the view volume; inside when >= 0.
float planeDistance(int plane, const glm::vec4& p) {
    // Planes come in pairs per axis, for the volume -w <= x, y, z <= w. A point with x = 3, w = 2
    // gets 5 from plane 0 and -1 from plane 1, so it lies outside the latter.
    switch (plane) {
        case 0:
            return p.w + p.x;
        case 1:
            return p.w - p.x;
        case 2:
            return p.w + p.y;
        case 3:
            return p.w - p.y;
        case 4:
            return p.w + p.z;
        default:
            return p.w - p.z;
    }
}

int outcode(const glm::vec4& p) {
    int code = 0;
    for (int plane = 0; plane < 6; ++plane)
        if (planeDistance(plane, p) < 0.0f) code |= 1 << plane;
    return code;
}

// Blends in clip space, before the division by w, where uv and colour are still linear along an
// edge.
RasterVertex lerp(const RasterVertex& a, const RasterVertex& b, float t) {
    return {a.clip + (b.clip - a.clip) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// One Sutherland-Hodgman step: keeps the part of the polygon inside `plane`.
int clipPolygon(int plane, const RasterVertex* in, int count, RasterVertex* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const RasterVertex& a = in[i];
        const RasterVertex& b = in[(i + 1) % count];
        const float da = planeDistance(plane, a.clip), db = planeDistance(plane, b.clip);
        if (da >= 0.0f && n < kMaxClipVertices) out[n++] = a;
        // The ends lie on different sides, so da - db cannot be 0. With da = 3 and db = -1 the new
        // corner is at t = 0.75. A corner exactly on the plane may come out twice; the resulting
        // empty triangle is dropped in queue().
        if ((da >= 0.0f) != (db >= 0.0f) && n < kMaxClipVertices)
            out[n++] = lerp(a, b, da / (da - db));
    }
    return n;
}

std::int64_t orient(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                    std::int64_t px, std::int64_t py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

// Triangles still queued from an earlier pass are discarded, not drawn. The surface's colour and
// depth memory must stay valid until flush(), which is when it is written.
void SoftwareRasterizer::begin(RenderSurface target, PixelRect viewport) {
    target_ = target;
    const int x0 = std::max(0, viewport.x), y0 = std::max(0, viewport.y);
    const int x1 = std::min(target.width, viewport.x + viewport.width);
    const int y1 = std::min(target.height, viewport.y + viewport.height);
    viewport_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    materials_.clear();
    triangles_.clear();
}

// Indices restart at 0 with each begin(), so one kept from an earlier pass may name a different
// material.
int SoftwareRasterizer::addMaterial(const RasterMaterial& material) {
    // Packed pictures unpack here, on the caller's thread, before the drawing threads read them.
    if (material.main.texture) material.main.texture->prepareRead();
    for (int i = 0; i < material.overlayCount; ++i)
        material.overlays[static_cast<std::size_t>(i)].texture->prepareRead();
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

void SoftwareRasterizer::drawTriangle(const RasterVertex& a, const RasterVertex& b,
                                      const RasterVertex& c, int material, CullMode cull) {
    if (viewport_.empty() || target_.empty()) return;
    if (material < 0 || material >= static_cast<int>(materials_.size())) return;
    const RasterVertex corners[3] = {a, b, c};
    clipAndQueue(corners, 3, material, cull);
}

// ---- clipping and set-up ---------------------------------------------------------------

void SoftwareRasterizer::clipAndQueue(const RasterVertex* in, int count, int material,
                                      CullMode cull) {
    const int c0 = outcode(in[0].clip), c1 = outcode(in[1].clip), c2 = outcode(in[2].clip);
    if (c0 & c1 & c2) return;  // wholly outside one plane
    RasterVertex bufferA[kMaxClipVertices], bufferB[kMaxClipVertices];
    const RasterVertex* poly = in;
    int n = count;
    if (const int crossing = c0 | c1 | c2) {
        std::copy(in, in + count, bufferA);
        RasterVertex* src = bufferA;
        RasterVertex* dst = bufferB;
        for (int plane = 0; plane < 6 && n >= 3; ++plane) {
            // A plane with all three original corners inside cannot cut any polygon clipped out of
            // them, so it is skipped.
            if (!(crossing & (1 << plane))) continue;
            n = clipPolygon(plane, src, n, dst);
            std::swap(src, dst);
        }
        poly = src;
    }
    if (n < 3) return;
    bool perspective = false;
    // With equal w at all corners, attributes are already linear on screen, and the per-pixel
    // division can be left out.
    for (int i = 1; i < n; ++i) perspective |= poly[i].clip.w != poly[0].clip.w;
    const ScreenVertex first = toScreen(poly[0], perspective);
    ScreenVertex previous = toScreen(poly[1], perspective);
    // The clipped polygon is convex, so a fan from its first corner covers it with the winding
    // unchanged: 5 corners give 3 triangles.
    for (int i = 2; i < n; ++i) {
        const ScreenVertex next = toScreen(poly[i], perspective);
        queue(first, previous, next, material, cull, perspective);
        previous = next;
    }
}

// Attributes are divided by w only when it varies; a flat triangle at any one w (a wall
// facing a perspective camera) is drawn with its own values, as shade() reads them then.
SoftwareRasterizer::ScreenVertex SoftwareRasterizer::toScreen(const RasterVertex& v,
                                                              bool perspective) const {
    const float iw = v.clip.w != 0.0f ? 1.0f / v.clip.w : 0.0f;
    const float nx = v.clip.x * iw, ny = v.clip.y * iw, nz = v.clip.z * iw;
    const float sx =
        static_cast<float>(viewport_.x) + (nx * 0.5f + 0.5f) * static_cast<float>(viewport_.width);
    const float sy =
        static_cast<float>(viewport_.y) + (ny * 0.5f + 0.5f) * static_cast<float>(viewport_.height);
    ScreenVertex s{};
    s.x = std::llround(sx * kSubPixel);
    s.y = std::llround(sy * kSubPixel);
    // Depth is not multiplied by k: z / w is already linear across the screen, unlike uv and
    // colour.
    s.z = nz * 0.5f + 0.5f;
    const float k = perspective ? iw : 1.0f;
    s.attr[0] = k;
    s.attr[1] = v.uv.x * k;
    s.attr[2] = v.uv.y * k;
    for (int c = 0; c < 4; ++c) s.attr[3 + c] = v.color[c] * k;
    s.attr[7] = 0.0f;
    return s;
}

void SoftwareRasterizer::queue(const ScreenVertex& v0, const ScreenVertex& in1,
                               const ScreenVertex& in2, int material, CullMode cull,
                               bool perspective) {
    // Twice the signed area, in squared 1/16 pixels. Triangles that collapse to a line after
    // snapping stop here, which also keeps invArea finite.
    const std::int64_t area = orient(v0.x, v0.y, in1.x, in1.y, in2.x, in2.y);
    if (area == 0) return;
    const bool front = area < 0;  // clockwise on screen
    if ((cull == CullMode::Back && !front) || (cull == CullMode::Front && front)) return;
    // Counter-clockwise from here on, so the inside is where every edge is >= 0.
    const ScreenVertex& v1 = front ? in2 : in1;
    const ScreenVertex& v2 = front ? in1 : in2;
    const ScreenVertex* v[3] = {&v0, &v1, &v2};

    Triangle t{};
    const std::int64_t minXf = std::min({v0.x, v1.x, v2.x}), maxXf = std::max({v0.x, v1.x, v2.x});
    const std::int64_t minYf = std::min({v0.y, v1.y, v2.y}), maxYf = std::max({v0.y, v1.y, v2.y});
    const std::int64_t half = kSubPixel / 2;
    // Pixel x has its centre at 16x + 8, and the bounds take in only pixels whose centres are
    // within the extent. From 41 to 55 the minimum is 3 and the maximum 2, so nothing is covered.
    t.minX =
        static_cast<int>(std::max<std::int64_t>(viewport_.x, ceilDiv(minXf - half, kSubPixel)));
    t.maxX = static_cast<int>(std::min<std::int64_t>(viewport_.x + viewport_.width - 1,
                                                     floorDiv(maxXf - half, kSubPixel)));
    t.minY =
        static_cast<int>(std::max<std::int64_t>(viewport_.y, ceilDiv(minYf - half, kSubPixel)));
    t.maxY = static_cast<int>(std::min<std::int64_t>(viewport_.y + viewport_.height - 1,
                                                     floorDiv(maxYf - half, kSubPixel)));
    if (t.minX > t.maxX || t.minY > t.maxY) return;

    // Edge i runs between the two corners other than i.
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex& a = *v[(i + 1) % 3];
        const ScreenVertex& b = *v[(i + 2) % 3];
        // orient() with the pixel centre put in for the point, sorted into factors of x, y and a
        // constant. At corner i, edge i's value equals the full area, which makes it that corner's
        // weight.
        t.a[i] = -(b.y - a.y) * kSubPixel;
        t.b[i] = (b.x - a.x) * kSubPixel;
        t.c[i] = (b.x - a.x) * (half - a.y) - (b.y - a.y) * (half - a.x);
        const bool left = b.y < a.y;
        const bool top = b.y == a.y && b.x < a.x;
        // Values are integers, so taking 1 off turns the test >= 0 into > 0. For corners (0,0),
        // (4,0), (0,4) in pixels, the slanted edge's constant drops from 3072 to 3071, and pixel
        // (2,1), centred right on it, is left out.
        if (!left && !top) t.c[i] -= 1;  // pixels on this edge belong to the neighbour
    }
    t.invArea = 1.0f / static_cast<float>(area < 0 ? -area : area);
    t.z0 = v0.z;
    t.dz1 = v1.z - v0.z;
    t.dz2 = v2.z - v0.z;
    for (int k = 0; k < kAttributes; ++k) {
        t.attr0[k] = v0.attr[k];
        t.d1[k] = v1.attr[k] - v0.attr[k];
        t.d2[k] = v2.attr[k] - v0.attr[k];
    }
    t.perspective = perspective;
    t.material = material;
    triangles_.push_back(t);
}

// ---- drawing ---------------------------------------------------------------------------

void SoftwareRasterizer::flush() {
    if (triangles_.empty()) return;
    RasterThreads& pool = threads_ ? *threads_ : RasterThreads::shared();
    const int bands = (viewport_.height + kBandRows - 1) / kBandRows;
    // Rounding up gives a short last band: 100 rows make 4 bands, the last of 4 rows. run() has to
    // return only after all bands finish, because the queue is emptied right after it.
    pool.run(bands, [this](int band) {
        const int y0 = viewport_.y + band * kBandRows;
        drawBand(y0, std::min(y0 + kBandRows, viewport_.y + viewport_.height) - 1);
    });
    triangles_.clear();
}

void SoftwareRasterizer::drawBand(int y0, int y1) const {
    for (const Triangle& t : triangles_) {
        if (t.maxY < y0 || t.minY > y1) continue;
        const int from = std::max(y0, t.minY), to = std::min(y1, t.maxY);
        for (int y = from; y <= to; ++y) drawRow(t, y);
    }
}

// The exact run of pixels inside all three edges on row y, then each pixel.
void SoftwareRasterizer::drawRow(const Triangle& t, int y) const {
    std::int64_t lo = t.minX, hi = t.maxX;
    std::int64_t row[3];
    for (int i = 0; i < 3; ++i) {
        // Solves a * x + row >= 0 for x: a positive a limits the left end, a negative one the
        // right, and zero accepts or rejects the whole row. In the 4-pixel triangle above, row 1
        // gives 2047 / 1024, so x ends at 1.
        row[i] = t.b[i] * y + t.c[i];
        if (t.a[i] > 0)
            lo = std::max(lo, ceilDiv(-row[i], t.a[i]));
        else if (t.a[i] < 0)
            hi = std::min(hi, floorDiv(row[i], -t.a[i]));
        else if (row[i] < 0)
            return;
    }
    const RasterMaterial& m = materials_[static_cast<std::size_t>(t.material)];
    // Moving one pixel right changes each corner weight by a constant, so every attribute has a
    // constant step too.
    const float dl1 = static_cast<float>(t.a[1]) * t.invArea;
    const float dl2 = static_cast<float>(t.a[2]) * t.invArea;
    Interpolants step;
    step.z = dl1 * t.dz1 + dl2 * t.dz2;
    for (int k = 0; k < kAttributes; ++k) step.a[k] = dl1 * t.d1[k] + dl2 * t.d2[k];
    // Stepped along the row, restarted from the exact edge values every few
    // pixels; a row is always drawn the same way, whichever thread draws it.
    for (std::int64_t x0 = lo; x0 <= hi; x0 += kRestartPixels) {
        // The edge value is computed in integers and only then turned into a float, so rounding
        // from repeated additions lasts at most 16 pixels.
        const float l1 = static_cast<float>(t.a[1] * x0 + row[1]) * t.invArea;
        const float l2 = static_cast<float>(t.a[2] * x0 + row[2]) * t.invArea;
        Interpolants at;
        at.z = t.z0 + l1 * t.dz1 + l2 * t.dz2;
        for (int k = 0; k < kAttributes; ++k) at.a[k] = t.attr0[k] + l1 * t.d1[k] + l2 * t.d2[k];
        const std::int64_t x1 = std::min(hi, x0 + kRestartPixels - 1);
        long index = static_cast<long>(y) * target_.width + static_cast<long>(x0);
        for (std::int64_t x = x0; x <= x1; ++x, ++index) {
            shade(m, t.perspective, index, at);
            at.z += step.z;
            for (int k = 0; k < kAttributes; ++k) at.a[k] += step.a[k];
        }
    }
}

inline void SoftwareRasterizer::shade(const RasterMaterial& m, bool perspective, long index,
                                      const Interpolants& at) const {
    float* depth = target_.depth ? target_.depth + index : nullptr;
    // Equal depth passes, so of two surfaces at the same depth the one queued later is drawn.
    if (m.depthTest && depth && at.z > *depth) return;
    // Attribute 0 holds 1/w, and its inverse undoes the division made in toScreen().
    const float w = perspective && at.a[0] != 0.0f ? 1.0f / at.a[0] : 1.0f;
    const float u = at.a[1] * w, v = at.a[2] * w;

    using S = TextureSampler;
    // Opaque white, so a material without a main texture shows its vertex colour alone.
    S::Packed texel = 0xFFFFFFFFu;
    if (m.main.texture)
        texel = S::sample(*m.main.texture, u * m.main.scale.x + m.main.offset.x,
                          v * m.main.scale.y + m.main.offset.y,
                          m.repeat ? S::Wrap::Repeat : S::Wrap::Clamp, m.bilinear);
    for (int k = 0; k < m.overlayCount; ++k) {
        const RasterMaterial::Layer& o = m.overlays[static_cast<std::size_t>(k)];
        if (!o.texture) continue;
        texel = S::over(S::sample(*o.texture, u * o.scale.x + o.offset.x,
                                  v * o.scale.y + o.offset.y, S::Wrap::Border, m.bilinear),
                        texel);
    }
    const glm::vec4 c =
        S::unpack(texel) * glm::vec4(at.a[3] * w, at.a[4] * w, at.a[5] * w, at.a[6] * w);
    // A negative cutoff turns the test off. Returning here leaves depth untouched as well, so
    // things behind the cut-out pixels can still be drawn.
    if (m.alphaCutoff >= 0.0f && c.a < m.alphaCutoff) return;

    Color32& out = target_.color[index];
    if (m.blend == BlendMode::Opaque) {
        out = S::pack(glm::vec4(c.r, c.g, c.b, 1.0f));
    } else {
        const Color32 src = S::pack(c);
        // Tested after rounding to bytes: an alpha below about 0.002 counts as nothing and writes
        // neither colour nor depth.
        if (src.a == 0) return;
        out = S::store(S::over(S::load(src), S::load(out)));
    }
    if (m.depthWrite && depth) *depth = at.z;
}

}  // namespace engine
