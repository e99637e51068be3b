/*
 * Paints skin marks, brows and teeth stains as textures over the face's UV square, where v grows
 * upwards. Placement tests keep random marks on usable skin, and a fixed seed feeds one random
 * stream per picture, so adding or dropping a draw shifts whatever follows it. The brow curve
 * functions serve the pictures, the guides and the browInside test alike, which keeps them in
 * agreement. makePiece turns a piece number into a stored picture; make runs through the numbers
 * at once, while the shared set counts them in one static object that prepareShared advances and
 * shared completes.
 */
#include "assets/gen/CanvasPictures.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "assets/gen/BakedAssets.h"
#include "assets/gen/PicturePainter.h"
#include "assets/gen/SeededRandom.h"
#include "assets/gen/ShapeMath.h"

namespace assets {

namespace {

using namespace shape_math;
using Side = FaceLayout::Side;
using engine::Color32;

constexpr float kPi = 3.14159265f;
// Neighbouring samples lie about 0.003 apart in u, less than the thinnest brow's full width of
// 0.004, so the discs tested by insideSweep overlap without gaps. Fewer samples would turn the
// outer tip into separate dots.
constexpr int kBrowSamples = 72;
// Clear texels keep a colour: a texel with all four channels 0 is a cut of the
// erase brush, which the renderer draws with a smooth edge.
constexpr Color32 kClear{1, 1, 1, 0};

engine::Texture2DPtr blank(int size, const std::string& name) {
    auto t = std::make_shared<engine::Texture2D>(size, size, kClear);
    t->name = name;
    return t;
}

// Some pictures are also edited directly through pixels(), so the whole area is marked before
// Apply, not just a painted part.
void finish(engine::Texture2D& t) {
    t.markDirty({0, 0, t.width(), t.height()});
    t.Apply();
}

// ---- where pictures may go: skin the tools can reach ------------------------------------

bool inEyeOpening(glm::vec2 p, float margin) {
    for (Side side : FaceLayout::kSides) {
        // eyeT measures in half widths of the eye, so the margin, given in UV units, is divided by
        // the half width before it is added to the limit of 1.
        if (std::abs(FaceLayout::eyeT(side, p.x)) >= 1.0f + margin / FaceLayout::kEyeHalfU)
            continue;
        // The full lid heights apply across the whole width, so this is a box around the eye and
        // also rejects some skin near its corners.
        if (p.y > FaceLayout::kEyeV - FaceLayout::kLowerLidDrop - margin &&
            p.y < FaceLayout::kEyeV + FaceLayout::kUpperLidRise + margin)
            return true;
    }
    return false;
}

// A box test that reaches 0.02 past the mouth on each side even with a margin of 0.
bool inMouth(glm::vec2 p, float margin) {
    return std::abs(p.x - 0.5f) < FaceLayout::kMouthHalfU + 0.02f + margin &&
           p.y > FaceLayout::kLowerLipBottomV - margin && p.y < FaceLayout::kUpperLipTopV + margin;
}

// An ellipse spanning u 0.14 to 0.86 and v 0.05 to 0.89; points on its edge count as outside.
bool onFront(glm::vec2 p) {
    return sq((p.x - 0.5f) / 0.36f) + sq((p.y - 0.47f) / 0.42f) < 1.0f;
}

// Asks whether a disc of this radius may be painted here. The radius widens the eye, mouth and
// plain-skin exclusions, but onFront tests the centre alone, so a disc near the ellipse's edge can
// reach past it.
bool skinSpot(glm::vec2 p, float radius) {
    return onFront(p) && !inEyeOpening(p, radius + 0.008f) && !inMouth(p, radius + 0.006f) &&
           glm::length(p - FaceLayout::kPlainSkinUV) > FaceLayout::kPlainSkinRadius + radius;
}

// ---- spots ----------------------------------------------------------------------------

struct Area {
    glm::vec2 centre;
    // Half axes of an ellipse: random points are taken in the unit disc and scaled by these.
    glm::vec2 radii;
};

// count is a target: drawSpots stops after 200 tries per wanted spot, so a crowded pattern may end
// with fewer. Radii are in UV units, so 0.01 is about 10 pixels at 1024.
struct SpotPattern {
    int count;
    float minRadius;
    float maxRadius;
    std::vector<Area> areas;
    std::uint64_t seed;
};

// The order here is the pattern number of drawSpots. Changing a count, radius range, area or seed
// changes the random sequence or its use, and with it where the spots land.
const std::array<SpotPattern, 3>& spotPatterns() {
    static const std::array<SpotPattern, 3> patterns{{
        {12,
         0.008f,
         0.013f,
         {{{0.29f, 0.43f}, {0.08f, 0.06f}}, {{0.71f, 0.43f}, {0.08f, 0.06f}}},
         101},
        {26,
         0.005f,
         0.008f,
         {{{0.30f, 0.44f}, {0.09f, 0.06f}},
          {{0.70f, 0.44f}, {0.09f, 0.06f}},
          {{0.50f, 0.49f}, {0.05f, 0.05f}}},
         202},
        {10,
         0.012f,
         0.020f,
         {{{0.29f, 0.42f}, {0.08f, 0.06f}},
          {{0.71f, 0.42f}, {0.08f, 0.06f}},
          {{0.50f, 0.79f}, {0.14f, 0.045f}}},
         303},
    }};
    return patterns;
}

// ---- hair strokes -----------------------------------------------------------------------

struct HairPatch {
    Area area;
    float angle;   // main direction of the hairs (radians from +u)
    float spread;  // random turn either way
    int strokes;
};

// Rejected positions use up a try and random numbers but no hair; the cap of 20 tries per hair
// ends the loop even when a patch lies mostly on forbidden skin.
void drawHairs(PicturePainter& painter, SeededRandom& rng, const HairPatch& patch, Color32 color) {
    for (int placed = 0, tries = 0; placed < patch.strokes && tries < patch.strokes * 20; ++tries) {
        const float a = rng.range(0.0f, 2.0f * kPi);
        // The square root spreads hairs evenly over the area: a value of 0.25 gives radius 0.5,
        // and that inner disc holds a quarter of the area. Without it they would crowd the centre.
        const float r = std::sqrt(rng.value());
        const glm::vec2 at =
            patch.area.centre + glm::vec2(std::cos(a), std::sin(a)) * patch.area.radii * r;
        // The clearance exceeds half the longest hair (0.018 / 2 = 0.009), so the ends of a hair
        // stay off the eyes and mouth as well as its middle.
        if (!skinSpot(at, 0.012f)) continue;
        const float angle = patch.angle + rng.range(-patch.spread, patch.spread);
        const float length = rng.range(0.008f, 0.018f);
        const glm::vec2 dir{std::cos(angle), std::sin(angle)};
        painter.stroke(at - dir * length * 0.5f, at + dir * length * 0.5f,
                       rng.range(0.002f, 0.003f), color, 0.35f);
        ++placed;
    }
}

// ---- brows --------------------------------------------------------------------------------

struct BrowSample {
    glm::vec2 at;
    float half;
};

// Walks the middle line from t = -extend to 1 + extend; an extend of 0.12 covers -0.12 to 1.12.
// The thickness uses t clamped to 0..1, so the extended parts keep the thickness of the nearest
// end.
std::vector<BrowSample> browSamples(Side side, int shape, float extend) {
    std::vector<BrowSample> samples;
    for (int k = 0; k <= kBrowSamples; ++k) {
        const float t = -extend + (1.0f + 2.0f * extend) * static_cast<float>(k) / kBrowSamples;
        samples.push_back({CanvasPictures::browLine(side, shape, t),
                           CanvasPictures::browHalfThickness(shape, std::clamp(t, 0.0f, 1.0f))});
    }
    return samples;
}

// Treats the brow as the union of discs along its middle line, each widened by grow. The cost is
// one distance per sample, up to 73 for a point outside.
bool insideSweep(const std::vector<BrowSample>& samples, glm::vec2 p, float grow) {
    for (const BrowSample& s : samples)
        if (glm::length(p - s.at) <= s.half + grow) return true;
    return false;
}

// Hair-like streaks along the brow: a darker and a lighter shade by position.
Color32 browColor(glm::vec2 p, std::uint64_t seed) {
    // The product of the sines stays within -1..1, so shade runs from 0.70 to 1.00 and the
    // channels cannot overflow a byte. The seeds 700, 701, 710 and 711 used by drawBrow leave 0,
    // 1, 3 and 4 here, giving each brow its own streaks.
    const float streak = std::sin(p.x * 1900.0f + p.y * 700.0f + static_cast<float>(seed % 7)) *
                         std::sin(p.x * 310.0f - p.y * 1300.0f);
    const float shade = 0.85f + 0.15f * streak;
    return {static_cast<std::uint8_t>(72 * shade), static_cast<std::uint8_t>(48 * shade),
            static_cast<std::uint8_t>(34 * shade), 255};
}

void fillBrow(engine::Texture2D& t, const std::vector<BrowSample>& samples, float grow,
              std::uint64_t seed) {
    // The box starts inverted, so the first sample sets both corners; it then grows to hold each
    // disc.
    glm::vec2 lo(1.0f), hi(0.0f);
    for (const BrowSample& s : samples) {
        lo = glm::min(lo, s.at - glm::vec2(s.half + grow));
        hi = glm::max(hi, s.at + glm::vec2(s.half + grow));
    }
    PicturePainter painter(t);
    painter.fill(
        lo, hi, [&](glm::vec2 p) { return insideSweep(samples, p, grow); },
        Color32{72, 48, 34, 255});
    // Give the filled pixels their streaks (alpha stays full).
    const glm::vec2 plo = painter.toPixels(lo);
    // The box can reach past the texture, so the loops below clamp it to valid rows and columns
    // before indexing pixels.
    const glm::vec2 phi = painter.toPixels(hi);
    for (int y = std::max(0, static_cast<int>(plo.y));
         y <= std::min(t.height() - 1, static_cast<int>(phi.y)); ++y)
        for (int x = std::max(0, static_cast<int>(plo.x));
             x <= std::min(t.width() - 1, static_cast<int>(phi.x)); ++x) {
            Color32& px = t.pixels()[static_cast<std::size_t>(y * t.width() + x)];
            // The box also holds pixels outside the brow; skipping them leaves the clear colour as
            // it is. Painted ones change colour only and keep their alpha. On the second pass of a
            // bushy brow, loose hairs inside the neat brow's box get streaks too.
            if (px.a == 0) continue;
            const Color32 c = browColor(painter.toUV(x, y), seed);
            px = {c.r, c.g, c.b, px.a};
        }
}

}  // namespace

// ---- brow geometry ----------------------------------------------------------------------------

glm::vec2 CanvasPictures::browLine(Side side, int shape, float t) {
    // The sign mirrors the curve about u = 0.5, so both sides share one set of numbers. Any shape
    // other than 0 takes the second set.
    const float s = FaceLayout::sign(side);
    const float inner = 0.085f;
    const float outer = shape == 0 ? 0.300f : 0.290f;
    const float base = shape == 0 ? 0.652f : 0.646f;
    const float rise = shape == 0 ? 0.018f : 0.030f;
    const float peak = shape == 0 ? 0.65f : 0.60f;
    // Each side of the peak has its own span, so the parabola is back at base at both t = 0 and t
    // = 1 although the peak is off centre. For shape 0, v is 0.652 at the ends and 0.670 at t =
    // 0.65; beyond the ends it keeps falling.
    const float span = t <= peak ? peak : 1.0f - peak;
    const float v = base + rise * (1.0f - sq((t - peak) / span));
    return {0.5f + s * (inner + (outer - inner) * t), v};
}

float CanvasPictures::browHalfThickness(int shape, float t) {
    const float most = shape == 0 ? 0.013f : 0.010f;
    // The inner end starts at 0.8 of full thickness and reaches 1.0 at t = 0.15, so shape 0 begins
    // at 0.0104 and grows to 0.013. A negative t would carry the ramp below 0.8, which is why
    // browSamples clamps t first.
    const float head = t < 0.15f ? 0.8f + 0.2f * t / 0.15f : 1.0f;
    // Past t = 0.55 the brow tapers to a fifth of its full thickness, 0.0026 for shape 0 at t = 1.
    return most * head * (1.0f - 0.8f * smooth(0.55f, 1.0f, t));
}

// Tests against the same unextended samples that drawBrow fills for the neat brow, so a grow of 0
// matches that shape. The samples are built again on each call, which counts when many points are
// tested.
bool CanvasPictures::browInside(Side side, int shape, glm::vec2 uv, float grow) {
    return insideSweep(browSamples(side, shape, 0.0f), uv, grow);
}

// ---- the pictures -------------------------------------------------------------------------------

engine::Texture2DPtr CanvasPictures::drawSpots(int pattern) {
    // An out-of-range pattern draws the nearest one, though the texture's name keeps the number as
    // given.
    const SpotPattern& p = spotPatterns()[static_cast<std::size_t>(std::clamp(pattern, 0, 2))];
    auto t = blank(kSize, "Spots" + std::to_string(pattern));
    PicturePainter painter(*t);
    SeededRandom rng(p.seed);
    std::vector<glm::vec3> placed;  // centre and radius
    for (int tries = 0; static_cast<int>(placed.size()) < p.count && tries < p.count * 200;
         ++tries) {
        // The random integer is used directly as an index, so its upper bound has to be exclusive.
        const Area& area =
            p.areas[static_cast<std::size_t>(rng.range(0, static_cast<int>(p.areas.size())))];
        const float a = rng.range(0.0f, 2.0f * kPi);
        const float r = std::sqrt(rng.value());
        const glm::vec2 at = area.centre + glm::vec2(std::cos(a), std::sin(a)) * area.radii * r;
        const float radius = rng.range(p.minRadius, p.maxRadius);
        if (!skinSpot(at, radius)) continue;
        // Spots keep a gap of 0.006 between their circles: radii of 0.010 and 0.012 need centres
        // at least 0.028 apart.
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const glm::vec3& q) {
            return glm::length(at - glm::vec2(q)) < radius + q.z + 0.006f;
        });
        if (!clear) continue;
        placed.emplace_back(at, radius);
        // Squashing only shrinks one half axis, so the ellipse stays inside the circle recorded in
        // placed and the gap test holds at any rotation.
        const float squash = rng.range(0.75f, 1.0f);
        painter.ellipse(at, {radius, radius * squash}, rng.range(0.0f, kPi),
                        Color32{118, 78, 52, 235}, 0.45f);
    }
    finish(*t);
    return t;
}

engine::Texture2DPtr CanvasPictures::drawUnwantedHair(int type) {
    auto t = blank(kSize, "UnwantedHair" + std::to_string(type));
    PicturePainter painter(*t);
    SeededRandom rng(type == 1 ? 502 : 401);
    const Color32 hair{52, 38, 30, 235};
    // The angle runs from +u towards +v, and v grows upwards, so minus a quarter turn points down
    // the face.
    const float down = -kPi / 2.0f;
    // Type 1 has a patch on each side and a sparse strip at v 0.362; any other type has a denser
    // strip there in two halves and a patch at v 0.14. In mirrored pairs the 0.4 or 0.5 added to
    // or taken from down tilts the hairs outwards, away from the middle.
    if (type == 1) {
        drawHairs(painter, rng, {{{0.24f, 0.27f}, {0.06f, 0.09f}}, down - 0.4f, 0.35f, 380}, hair);
        drawHairs(painter, rng, {{{0.76f, 0.27f}, {0.06f, 0.09f}}, down + 0.4f, 0.35f, 380}, hair);
        drawHairs(painter, rng, {{{0.50f, 0.362f}, {0.10f, 0.012f}}, down, 0.5f, 160}, hair);
    } else {
        drawHairs(painter, rng, {{{0.44f, 0.362f}, {0.07f, 0.014f}}, down - 0.5f, 0.3f, 260}, hair);
        drawHairs(painter, rng, {{{0.56f, 0.362f}, {0.07f, 0.014f}}, down + 0.5f, 0.3f, 260}, hair);
        drawHairs(painter, rng, {{{0.50f, 0.14f}, {0.08f, 0.045f}}, down, 0.4f, 420}, hair);
    }
    finish(*t);
    return t;
}

engine::Texture2DPtr CanvasPictures::drawBrow(Side side, int shape, bool bushy) {
    const int s = std::clamp(shape, 0, kBrowShapes - 1);
    auto t = blank(kSize, std::string(bushy ? "EyeBrowWild" : "EyeBrow") +
                              (side == Side::Left ? "L" : "R") + std::to_string(s));
    const std::uint64_t seed =
        700u + static_cast<std::uint64_t>(s) * 10u + (side == Side::Left ? 1u : 0u);
    // The wide, overgrown shape goes down first, then the loose hairs, and the neat brow last.
    // That order keeps the neat shape solid, since hairs drawn afterwards would cross it.
    if (bushy) {
        fillBrow(*t, browSamples(side, s, 0.12f), 0.022f, seed);
        PicturePainter painter(*t);
        SeededRandom rng(seed);
        for (int k = 0; k < 140; ++k) {
            const float along = rng.range(-0.1f, 1.1f);
            const glm::vec2 at = browLine(side, s, along) +
                                 glm::vec2(rng.range(-0.02f, 0.02f), rng.range(-0.045f, 0.045f));
            // A hair that would start in the eye opening is dropped without another try, so fewer
            // than 140 may appear.
            if (inEyeOpening(at, 0.01f)) continue;
            const float angle = rng.range(0.0f, kPi);
            const glm::vec2 dir{std::cos(angle), std::sin(angle)};
            const float length = rng.range(0.006f, 0.014f);
            painter.stroke(at - dir * length * 0.5f, at + dir * length * 0.5f, 0.0025f,
                           Color32{72, 48, 34, 255}, 0.3f);
        }
    }
    // The neat brow, solid, inside the bushy one.
    fillBrow(*t, browSamples(side, s, 0.0f), 0.0f, seed);
    finish(*t);
    return t;
}

engine::Texture2DPtr CanvasPictures::drawTeeth(int type) {
    auto t = blank(kSize, "Teeth" + std::to_string(type));
    PicturePainter painter(*t);
    SeededRandom rng(type == 1 ? 902 : 801);
    const float half = 0.1f;  // inside the teeth of the face base
    // The stains are laid out 0.006 inside the band's upper and lower edges; blotches that still
    // spread over them are cut off at the end.
    const float top = FaceLayout::kBandTopV - 0.006f;
    const float bottom = FaceLayout::kBandBottomV + 0.006f;
    if (type == 1) {
        // Brown stains along the gums and between the teeth.
        for (int k = 0; k < 70; ++k) {
            const bool upper = rng.value() < 0.5f;
            const glm::vec2 at{
                0.5f + rng.range(-half, half),
                upper ? rng.range(top - 0.012f, top) : rng.range(bottom, bottom + 0.012f)};
            painter.ellipse(at, {rng.range(0.008f, 0.016f), rng.range(0.005f, 0.009f)}, 0.0f,
                            Color32{124, 84, 44, 225}, 0.4f);
        }
        // Upright stains start at u 0.414 and step by 0.028, which gives seven strokes, the last
        // at 0.582.
        for (float u = 0.5f - half + 0.014f; u < 0.5f + half; u += 0.028f)
            painter.stroke({u, bottom}, {u, top}, 0.006f, Color32{110, 74, 40, 225}, 0.4f);
    } else {
        // A yellow film over the teeth, heavier in blotches.
        painter.fill(
            {0.5f - half, bottom}, {0.5f + half, top},
            [&](glm::vec2 p) { return std::abs(p.x - 0.5f) < half; }, Color32{206, 176, 70, 150});
        // The blotches have a higher alpha than the film, 200 against 150, and so stand out from
        // it.
        for (int k = 0; k < 40; ++k)
            painter.ellipse({0.5f + rng.range(-half, half), rng.range(bottom, top)},
                            {rng.range(0.01f, 0.02f), rng.range(0.006f, 0.012f)}, 0.0f,
                            Color32{190, 150, 50, 200}, 0.5f);
    }
    // Nothing outside the teeth band.
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Runs after the painting because ellipses centred inside the band can spread past it.
            // The texels are reset to kClear, not to four zeros, which the renderer would take for
            // erased ones.
            const glm::vec2 p = painter.toUV(x, y);
            if (p.y < FaceLayout::kBandBottomV || p.y > FaceLayout::kBandTopV ||
                std::abs(p.x - 0.5f) > half + 0.004f)
                t->pixels()[static_cast<std::size_t>(y * t->width() + x)] = kClear;
        }
    finish(*t);
    return t;
}

engine::Texture2DPtr CanvasPictures::drawBrowGuide(int shape) {
    const int s = std::clamp(shape, 0, kBrowShapes - 1);
    auto t = blank(kGuideSize, "EyeBrowsGuide" + std::to_string(s));
    PicturePainter painter(*t);
    for (Side side : FaceLayout::kSides) {
        const std::vector<BrowSample> inner = browSamples(side, s, 0.0f);
        // The box allows 0.01 around the brow, more than the 0.006 at which the outline ends, so
        // the line is not clipped.
        glm::vec2 lo(1.0f), hi(0.0f);
        for (const BrowSample& b : inner) {
            lo = glm::min(lo, b.at - glm::vec2(b.half + 0.01f));
            hi = glm::max(hi, b.at + glm::vec2(b.half + 0.01f));
        }
        // A line just outside the neat shape.
        painter.fill(
            lo, hi,
            [&](glm::vec2 p) {
                // Taking the smaller shape from the larger leaves a ring 0.0035 wide, between
                // three and four pixels, that starts 0.0025 outside the neat brow.
                return insideSweep(inner, p, 0.006f) && !insideSweep(inner, p, 0.0025f);
            },
            Color32{255, 255, 255, 220});
    }
    finish(*t);
    return t;
}

// ---- the sets ----------------------------------------------------------------------------------

namespace {

// The build's generated copy of a picture, else the picture drawn now.
engine::Texture2DPtr drawnOnce(const std::string& name, const BakedAssets::MakeTexture& draw) {
    return BakedAssets::texture("canvas/" + name, draw);
}

}  // namespace

// The copy is made first, so keep owns its pixels while the sprite uses drawn itself; erasing the
// sprite's texture then leaves keep untouched.
CanvasPictures::Picture CanvasPictures::picture(engine::Texture2DPtr drawn, const char* name) {
    // One block of pixels until a canvas erases the sprite's texture.
    auto keep = std::make_shared<engine::Texture2D>(*drawn);
    keep->name = std::string(name) + "Keep";
    keep->Apply();
    drawn->name = name;
    // Both wait packed for the scene that reads them.
    drawn->pack();
    keep->pack();
    auto sprite = engine::Sprite::Create(drawn, {0, 0, drawn->width(), drawn->height()},
                                         {0.5f, 0.5f}, static_cast<float>(drawn->width()));
    sprite->name = name;
    return {sprite, keep};
}

// Pieces in order: spots 0-2, unwanted hair 0-1, teeth 0-1, for each of the
// four brows the neat and the bushy picture, the brow guides.
void CanvasPictures::makePiece(int piece) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // The ranges below must add up to kPieces and fit the array sizes. A number of kPieces or more
    // does nothing.
    if (piece < 3) {
        const std::string name = "Spots" + std::to_string(piece);
        spots[at(piece)] =
            picture(drawnOnce(name, [piece] { return drawSpots(piece); }), name.c_str());
    } else if (piece < 5) {
        const int i = piece - 3;
        const std::string name = "UnwantedHair" + std::to_string(i);
        unwantedHair[at(i)] =
            picture(drawnOnce(name, [i] { return drawUnwantedHair(i); }), name.c_str());
    } else if (piece < 7) {
        const int i = piece - 5;
        const std::string name = "Teeth" + std::to_string(i);
        teeth[at(i)] = picture(drawnOnce(name, [i] { return drawTeeth(i); }), name.c_str());
    } else if (piece < 15) {
        // Pieces 7 to 14 pair up as neat and bushy. Piece 10 gives i = 1 and bushy, the left brow
        // of shape 1; piece 11 gives i = 2 and neat, the right brow of shape 0.
        const int i = (piece - 7) / 2;
        const bool bushy = (piece - 7) % 2 == 1;
        const Side side = i < 2 ? Side::Left : Side::Right;
        const int shape = i % 2;
        const std::string tag = std::string(side == Side::Left ? "L" : "R") + std::to_string(shape);
        const std::string name = (bushy ? "EyeBrowWild" : "EyeBrow") + tag;
        (bushy ? eyeBrowWild : eyeBrow)[at(i)] =
            picture(drawnOnce(name, [=] { return drawBrow(side, shape, bushy); }), name.c_str());
    } else if (piece < kPieces) {
        const int i = piece - 15;
        engine::Texture2DPtr guide =
            drawnOnce("BrowGuide" + std::to_string(i), [i] { return drawBrowGuide(i); });
        guide->pack();  // shown only while a brow play draws
        browGuides[at(i)] = engine::Sprite::Create(guide, {0, 0, kGuideSize, kGuideSize},
                                                   {0.5f, 0.5f}, static_cast<float>(kGuideSize));
        browGuides[at(i)]->name = guide->name;
    }
}

std::unique_ptr<CanvasPictures> CanvasPictures::make() {
    auto set = std::make_unique<CanvasPictures>();
    for (int piece = 0; piece < kPieces; ++piece) set->makePiece(piece);
    return set;
}

namespace {

// The set starts with empty slots; made is both the number of finished pieces and the next one to
// draw.
struct SharedSet {
    std::unique_ptr<CanvasPictures> set = std::make_unique<CanvasPictures>();
    int made = 0;
};

SharedSet& sharedSet() {
    static SharedSet shared;
    return shared;
}

}  // namespace

// Draws whatever prepareShared has not reached, so a first call without preparation does all the
// drawing before it returns.
CanvasPictures& CanvasPictures::shared() {
    while (prepareShared()) {
    }
    return *sharedSet().set;
}

// Returns true even for the call that draws the last piece: 17 calls return true and the 18th
// returns false without drawing.
bool CanvasPictures::prepareShared() {
    SharedSet& s = sharedSet();
    if (s.made >= kPieces) return false;
    s.set->makePiece(s.made++);
    return true;
}

}  // namespace assets
