/*
 * Answers overlap, nearest-point and ray queries on world-space shapes with free functions that
 * keep no state. A capsule is its segment a-b with a radius, so its overlap tests find the nearest
 * points of that segment and the other shape, then compare the squared distance with the squared
 * radius. Box against box and box against triangle look for a separating axis instead and stop at
 * the first one. Exact touching counts as overlap in both approaches. The ray functions write
 * their outputs only when they return true.
 */
#include "engine/physics/ShapeTests.h"

#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine::ShapeTests {

namespace {
// Often compared with squared lengths, where it stands for a length of about 0.0003.
constexpr float kEps = 1e-7f;

float dist2(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Segment p-q against the triangle's plane inside the triangle.
bool segmentHitsTriangle(glm::vec3 p, glm::vec3 q, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                         glm::vec3& at) {
    glm::vec3 d = q - p;
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 h = glm::cross(d, e2);
    float det = glm::dot(e1, h);
    // Near zero when the segment runs parallel to the plane, so a segment lying in the triangle is
    // refused here; closestSegmentTriangle then settles it by end points and edges.
    if (std::abs(det) < kEps) return false;
    float inv = 1.0f / det;
    glm::vec3 s = p - a;
    float u = glm::dot(s, h) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    glm::vec3 qv = glm::cross(s, e1);
    float v = glm::dot(d, qv) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    float t = glm::dot(e2, qv) * inv;
    // d is not normalised, so t is a fraction of p-q and both end points count.
    if (t < 0.0f || t > 1.0f) return false;
    at = p + d * t;
    return true;
}

// Separating-axis test of a box (centre c, axes, half sizes) against projected extents.
bool separatedOnAxis(glm::vec3 axis, glm::vec3 t, const WorldBox& x, const WorldBox& y) {
    float len2 = glm::dot(axis, axis);
    if (len2 < 1e-10f) return false;  // degenerate axis (parallel edges): covered by the others
    float rx = 0.0f, ry = 0.0f;
    for (int i = 0; i < 3; ++i) {
        rx += x.half[i] * std::abs(glm::dot(x.axes[i], axis));
        ry += y.half[i] * std::abs(glm::dot(y.axes[i], axis));
    }
    // The axis needs no unit length, since both sides grow with it. With centres 3 apart and
    // reaches 1 and 1.5 along a unit axis, 3 > 2.5 separates.
    return std::abs(glm::dot(t, axis)) > rx + ry;
}

// How far outside the slab |x| <= half a coordinate lies, signed by side (0 inside).
float slabExcess(float x, float half) {
    if (x > half) return x - half;
    if (x < -half) return x + half;
    return 0.0f;
}

// Where on from + t * along (t in [0, 1]) the point comes closest to the
// box |x_i| <= half_i, the smallest such t on ties.
float earliestNearestOnSegment(glm::vec3 from, glm::vec3 along, glm::vec3 half) {
    // Room for 0, two faces on each of three axes, and 1.
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (along[i] == 0.0f) continue;
        for (float face : {-half[i], half[i]}) {
            const float at = (face - from[i]) / along[i];
            if (!(at > 0.0f && at < 1.0f)) continue;
            int k = count++;  // kept sorted as it grows
            // cuts[0] is 0 and at is above 0, so the shift stops before it runs off the front.
            for (; cuts[k - 1] > at; --k) cuts[k] = cuts[k - 1];
            cuts[k] = at;
        }
    }
    cuts[count++] = 1.0f;
    float bestT = 0.0f, best = INFINITY;
    for (int k = 0; k + 1 < count; ++k) {
        const float lo = cuts[k], hi = cuts[k + 1];
        // No face is crossed inside a piece, so its midpoint tells which slabs the whole piece is
        // outside of.
        const float mid = (lo + hi) * 0.5f;
        // On this piece each axis outside its slab stays outside on the same side.
        float slope = 0.0f, offset = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = from[i] + along[i] * mid;
            if (slabExcess(x, half[i]) == 0.0f) continue;
            const float face = x > 0.0f ? half[i] : -half[i];
            slope += along[i] * along[i];
            offset += along[i] * (from[i] - face);
        }
        // The quadratic is lowest at -offset / slope. With half sizes 1, from (-4, 2, 0) and along
        // (4, 4, 0), the first piece is 0 to 0.75, slope is 32 and offset -8, giving t = 0.25. A
        // zero slope means the distance is constant on the piece, so its start is taken.
        const float at = slope > 0.0f ? std::clamp(-offset / slope, lo, hi) : lo;
        const glm::vec3 x = from + along * at;
        const glm::vec3 out{slabExcess(x.x, half.x), slabExcess(x.y, half.y),
                            slabExcess(x.z, half.z)};
        const float d = glm::dot(out, out);
        if (d < best) {
            best = d;
            bestT = at;
        }
    }
    return bestT;
}
}  // namespace

// Projects p onto the line and clamps the fraction to the segment. A segment of almost no length
// gives a, which avoids dividing by nearly zero.
glm::vec3 closestPointOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < kEps) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Region-by-region search of the closest feature (vertex, edge or face).
glm::vec3 closestPointOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, like vb and va below, is the unscaled weight of one corner (c, b and a in turn); at zero
    // or less, p projects onto or beyond the edge opposite that corner.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = va + vb + vc;
    if (std::abs(denom) < 1e-20f) return a;  // degenerate triangle
    // For a (0,0,0), b (4,0,0), c (0,4,0) and p (1,1,5), va is 128 and vb and vc are 64, so v = w
    // = 0.25 and the result is (1,1,0).
    float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

// Clamps p's coordinate along each box axis, so a point inside comes back as itself. The axes must
// be perpendicular and of unit length.
glm::vec3 closestPointOnBox(glm::vec3 p, const WorldBox& box) {
    glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float dist = std::clamp(glm::dot(d, box.axes[i]), -box.half[i], box.half[i]);
        q += box.axes[i] * dist;
    }
    return q;
}

void closestSegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                           glm::vec3& c2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEps && e <= kEps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no single best s, so it starts at 0 and the clamping of t
            // below corrects it.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The s found above belongs to an unclamped t, so it is computed again for the chosen
            // end. For (0,0,0)-(4,0,0) and (3,1,0)-(9,1,0), t = -0.5 becomes 0 and s becomes 12 /
            // 16 = 0.75, giving (3,0,0) and (3,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// A crossing gives the same point twice, so the distance is zero. Otherwise the nearest of five
// candidate pairs is kept, the first one on ties.
void closestSegmentTriangle(glm::vec3 p, glm::vec3 q, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                            glm::vec3& c1, glm::vec3& c2) {
    glm::vec3 at;
    if (segmentHitsTriangle(p, q, a, b, c, at)) {
        c1 = c2 = at;
        return;
    }
    // Otherwise the closest pair involves an end point or a triangle edge.
    float best = INFINITY;
    auto consider = [&](glm::vec3 x, glm::vec3 y) {
        float d = dist2(x, y);
        if (d < best) {
            best = d;
            c1 = x;
            c2 = y;
        }
    };
    consider(p, closestPointOnTriangle(p, a, b, c));
    consider(q, closestPointOnTriangle(q, a, b, c));
    const glm::vec3 edges[3][2] = {{a, b}, {b, c}, {c, a}};
    for (const auto& e : edges) {
        glm::vec3 x, y;
        closestSegmentSegment(p, q, e[0], e[1], x, y);
        consider(x, y);
    }
}

// In the box's frame the squared distance along the segment is a sum of
// per-axis terms, each zero inside its slab and quadratic outside. Between the
// parameters where the segment crosses a slab face it is one quadratic, so the
// exact minimum is the best of those pieces' minima; the earliest one wins ties.
void closestSegmentBox(glm::vec3 p, glm::vec3 q, const WorldBox& box, glm::vec3& c1,
                       glm::vec3& c2) {
    // A segment too short to have a direction is represented by its midpoint.
    float t = 0.5f;
    if (dist2(p, q) > kEps) {
        // The axes are orthonormal, so the transpose undoes the box's rotation. Lengths are kept,
        // and the t found in the box's frame holds unchanged on the world segment.
        const glm::vec3 from = glm::transpose(box.axes) * (p - box.center);
        const glm::vec3 along = glm::transpose(box.axes) * (q - p);
        t = earliestNearestOnSegment(from, along, box.half);
    }
    c1 = p + (q - p) * t;
    c2 = closestPointOnBox(c1, box);
}

// Radii 1 and 2 overlap up to a squared distance of 9, with no square root needed.
bool capsuleCapsule(const WorldCapsule& x, const WorldCapsule& y) {
    glm::vec3 c1, c2;
    closestSegmentSegment(x.a, x.b, y.a, y.b, c1, c2);
    float r = x.radius + y.radius;
    return dist2(c1, c2) <= r * r;
}

// A segment that enters the box has distance zero, so it overlaps whatever the radius.
bool capsuleBox(const WorldCapsule& x, const WorldBox& box) {
    glm::vec3 c1, c2;
    closestSegmentBox(x.a, x.b, box, c1, c2);
    return dist2(c1, c2) <= x.radius * x.radius;
}

// Overlap is certain only after all 15 axes fail to separate: three from each box and nine edge
// cross products.
bool boxBox(const WorldBox& x, const WorldBox& y) {
    glm::vec3 t = y.center - x.center;
    for (int i = 0; i < 3; ++i) {
        if (separatedOnAxis(x.axes[i], t, x, y)) return false;
        if (separatedOnAxis(y.axes[i], t, x, y)) return false;
    }
    // These catch boxes that pass each other edge to edge, where no face axis shows the gap.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separatedOnAxis(glm::cross(x.axes[i], y.axes[j]), t, x, y)) return false;
    return true;
}

bool capsuleTriangle(const WorldCapsule& x, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 c1, c2;
    // A sphere arrives as a capsule with equal ends and needs just the one point test.
    if (dist2(x.a, x.b) < kEps)
        return dist2(x.a, closestPointOnTriangle(x.a, a, b, c)) <= x.radius * x.radius;
    closestSegmentTriangle(x.a, x.b, a, b, c, c1, c2);
    return dist2(c1, c2) <= x.radius * x.radius;
}

// Separating axes of a box and a triangle: the box axes, the triangle normal and
// the nine edge-axis cross products.
bool boxTriangle(const WorldBox& box, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 v[3];
    const glm::vec3 src[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 d = src[i] - box.center;
        // In the box's frame the box is centred on zero and its axes are the coordinate axes,
        // which simplifies each projection below.
        v[i] = {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
    }
    auto separated = [&](glm::vec3 axis) {
        if (glm::dot(axis, axis) < 1e-12f) return false;
        float p0 = glm::dot(v[0], axis), p1 = glm::dot(v[1], axis), p2 = glm::dot(v[2], axis);
        float r = box.half.x * std::abs(axis.x) + box.half.y * std::abs(axis.y) +
                  box.half.z * std::abs(axis.z);
        // The box covers -r to r on the axis. With r = 1, corners at 2, 3 and 5 are separated; a
        // corner at exactly 1 is not.
        return std::min({p0, p1, p2}) > r || std::max({p0, p1, p2}) < -r;
    };
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis(0.0f);
        axis[i] = 1.0f;
        if (separated(axis)) return false;
    }
    glm::vec3 e[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    if (separated(glm::cross(e[0], e[1]))) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            glm::vec3 axis(0.0f);
            axis[i] = 1.0f;
            if (separated(glm::cross(axis, e[j]))) return false;
        }
    return true;
}

namespace {
// Solves t*t + 2*b*t + cc = 0, which needs d to have unit length. From 5 units away, straight at a
// sphere of radius 2, b = -5 and cc = 21, so disc = 4 and t = 3.
bool raySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float& t) {
    glm::vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}
}  // namespace

bool rayCapsule(glm::vec3 origin, glm::vec3 dir, const WorldCapsule& cap, float& t,
                glm::vec3& normal) {
    const float r = cap.radius;
    // A ray that starts inside reports no hit.
    if (dist2(origin, closestPointOnSegment(origin, cap.a, cap.b)) < r * r) return false;
    float best = INFINITY;
    float ts = 0.0f;
    if (raySphere(origin, dir, cap.a, r, ts) && ts < best) best = ts;
    if (raySphere(origin, dir, cap.b, r, ts) && ts < best) best = ts;
    glm::vec3 axis = cap.b - cap.a;
    float len = glm::length(axis);
    if (len > kEps) {
        glm::vec3 u = axis / len;
        glm::vec3 m = origin - cap.a;
        // Removing the part along the axis turns the side surface into a circle test in the plane
        // across it.
        glm::vec3 dp = dir - u * glm::dot(dir, u);
        glm::vec3 mp = m - u * glm::dot(m, u);
        float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
        float disc = B * B - A * C;
        // A ray parallel to the axis has A near zero and can enter only through an end sphere.
        if (A > kEps && disc >= 0.0f) {
            float tc = (-B - std::sqrt(disc)) / A;
            // The cylinder is endless, so a hit beyond either end is dropped and left to the end
            // spheres.
            float along = glm::dot(m + dir * tc, u);
            if (tc >= 0.0f && along >= 0.0f && along <= len && tc < best) best = tc;
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    glm::vec3 point = origin + dir * t;
    glm::vec3 n = point - closestPointOnSegment(point, cap.a, cap.b);
    float nl = glm::length(n);
    // With a radius near zero the point lies on the axis and gives no direction, so the normal
    // faces back along the ray.
    normal = nl > kEps ? n / nl : -dir;
    return true;
}

Bounds capsuleBounds(const WorldCapsule& cap) {
    return Bounds::fromMinMax(glm::min(cap.a, cap.b) - glm::vec3(cap.radius),
                              glm::max(cap.a, cap.b) + glm::vec3(cap.radius));
}

bool raycastCapsule(const Ray& ray, float maxDistance, const WorldCapsule& cap, RaycastHit& hit) {
    float t = 0.0f;
    glm::vec3 n;
    // A hit at exactly maxDistance counts. The collider and the mesh-only fields of hit are not
    // set here.
    if (!rayCapsule(ray.origin, ray.direction, cap, t, n) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = n;
    return true;
}

}  // namespace engine::ShapeTests
