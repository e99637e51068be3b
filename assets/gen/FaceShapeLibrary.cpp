/*
 * Defines the face's blend shapes as functions from a texture coordinate to a displacement, with
 * negative z as forward. Small weight functions (smooth ramps and Gaussians over u and v) say how
 * strongly a point belongs to a lip, corner, brow, nose or jaw, and the movement functions scale
 * fixed distances by them. Two factories bind those functions to names and distances, and the
 * accessors keep the resulting lists for the rest of the run. The mouth and eye functions depend
 * on FaceLayout's edge positions, so moving an edge there changes where these shapes switch
 * branches.
 */
#include "assets/gen/FaceShapeLibrary.h"

#include <cmath>

#include "assets/gen/FaceLayout.h"
#include "assets/gen/ShapeMath.h"

namespace assets {

namespace {

using namespace shape_math;
using L = FaceLayout;
using Side = FaceLayout::Side;

// Slack for comparing v with a layout edge, so that a vertex meant to lie on the edge is not
// pushed into the neighbouring branch by rounding.
constexpr float kEps = 1e-5f;

float sideSign(Side side) {
    return L::sign(side);
}

// 1 on the given half of the face, fading across the middle.
float halfOf(Side side, float u) {
    // Left is the half with the larger u. The right half passes its ramp edges in descending
    // order, which mirrors the left: at u = 0.5 both are 0.04 into a ramp 0.14 wide.
    return side == Side::Left ? smooth(0.46f, 0.60f, u) : smooth(0.54f, 0.40f, u);
}

// ---- eyes -----------------------------------------------------------------------------

glm::vec3 eyeClose(glm::vec2 p) {
    for (Side side : L::kSides) {
        // t measures the position across the eye and reaches 1 in size at its corners; beyond them
        // this eye does not affect the point.
        const float t = L::eyeT(side, p.x);
        if (std::abs(t) >= 1.0f) continue;
        const float up = L::upperLidV(side, p.x);
        const float lo = L::lowerLidV(side, p.x);
        // Pushes the closed lid forward, most at the eye's middle and not at all at its corners: t
        // = 0 gives 0.0025, t = 0.5 gives 0.001875.
        const glm::vec3 bulge{0.0f, 0.0f, -0.0025f * (1.0f - t * t)};
        // Both edges get the same bulge, so they still meet once lidDrop has carried the upper one
        // down. A missing bulge on either would leave a slit.
        if (p.y >= lo - kEps && p.y <= up + kEps) {
            // The two copies on the opening's edge: the upper lid lands on the lower one.
            return p.y > L::kEyeV ? FaceShapeLibrary::lidDrop(p.x) + bulge : bulge;
        }
        if (p.y > up && p.y < L::kLidFoldTopV) {
            // Skin between the lid's edge and the fold follows with a weight from 1 at the edge to
            // 0 at kLidFoldTopV, which keeps the surface joined at both ends.
            const float k = (L::kLidFoldTopV - p.y) / (L::kLidFoldTopV - up);
            return (FaceShapeLibrary::lidDrop(p.x) + bulge) * k;
        }
    }
    return glm::vec3(0.0f);
}

// ---- lips -------------------------------------------------------------------------------

// Outer edge of the upper lip: 0 at the seam, 1 at the lip's top, fading above.
float upperOuter(float v) {
    // Zero below the band's top, so the upper lip's weight never reaches the lower lip or the
    // seam.
    if (v < L::kBandTopV - kEps) return 0.0f;
    if (v <= L::kUpperLipTopV) return smooth(L::kBandTopV, L::kUpperLipTopV, v);
    return 1.0f - smooth(L::kUpperLipTopV, 0.40f, v);
}

// Mirror of upperOuter for the lower lip: 0 at the band's bottom, 1 at the lip's lower edge, gone
// again by v = 0.16.
float lowerOuter(float v) {
    if (v > L::kBandBottomV + kEps) return 0.0f;
    if (v >= L::kLowerLipBottomV) return smooth(L::kBandBottomV, L::kLowerLipBottomV, v);
    return 1.0f - smooth(L::kLowerLipBottomV, 0.16f, v);
}

// Both lips and the folded band between them, fading above and below.
float lipsBody(float v) {
    if (v > L::kUpperLipTopV) return 1.0f - smooth(L::kUpperLipTopV, 0.39f, v);
    if (v < L::kLowerLipBottomV) return 1.0f - smooth(L::kLowerLipBottomV, 0.17f, v);
    return 1.0f;
}

// Lips fuller (amount > 0) or thinner (< 0): outer edges away from the seam, the
// lips forward; the seam itself stays shut.
glm::vec3 lipVolume(glm::vec2 p, float rise, float forward) {
    const float m = L::lipProfile(p.x);
    // The lower lip moves 1.1 times as far, in the opposite direction. A rise of 0.0025 lifts the
    // upper edge by up to 0.0025 and lowers the bottom edge by up to 0.00275; a negative rise
    // draws both towards the seam.
    const float dy = rise * (upperOuter(p.y) - lowerOuter(p.y) * 1.1f);
    return glm::vec3(0.0f, dy, -forward * lipsBody(p.y)) * m;
}

// ---- opening the mouth --------------------------------------------------------------------

// How far into the teeth band: 0 at the gap between the teeth, 1 at a lip.
float recessShape(float s) {
    // Gives 0.5 at the gap, 1 halfway and 0 at the lip. The gap is only half because openMouth
    // adds the upper and lower parts there: two recesses of 0.005 make 0.0025 + 0.0025 = 0.005.
    return s <= 0.5f ? 0.5f + s : 2.0f * (1.0f - s);
}

float jawProfile(float u) {
    return 1.0f - smooth(0.12f, 0.32f, std::abs(u - 0.5f));
}

// Whole up to the top of the upper lip, then fading to zero at v = 0.42 so the skin above is not
// dragged along.
float upperFall(float v) {
    return 1.0f - smooth(L::kUpperLipTopV, 0.42f, v);
}

// Weight of the downward movement. On the lip it follows the mouth's profile; below, it blends
// into the jaw's profile, complete by v = 0.15, and then fades from v = 0.10 to nothing at v = 0.
// At v = 0.12, for instance, it is jawProfile times across alone.
float lowerWeight(glm::vec2 p, float m, float across) {
    if (p.y >= L::kLowerLipBottomV) return m;
    const float toward_jaw = smooth(L::kLowerLipBottomV, 0.15f, p.y);
    return (m + (jawProfile(p.x) * across - m) * toward_jaw) * smooth(0.0f, 0.10f, p.y);
}

// The upper lip rises by `up`, the lower lip and jaw drop by `down`; the teeth
// band unfolds between them and sits back by the recess depths. `across`
// limits the shape to part of the mouth (1 everywhere).
glm::vec3 openMouth(glm::vec2 p, float up, float down, float recess_up, float recess_down,
                    float across = 1.0f) {
    const float m = L::mouthProfile(p.x) * across;
    glm::vec3 d(0.0f);
    // Two separate tests rather than an else: points on the gap pass both and collect both
    // recesses, while their height stays put because s is 0 in each.
    if (p.y >= L::kTeethGapV - kEps) {
        if (p.y >= L::kBandTopV - kEps) {
            d.y += up * m * upperFall(p.y);
        } else {
            // s runs from 0 at the gap to 1 at the band's top. There the lift equals the lip's own
            // and the recess is zero, so band and lip join without a step.
            const float s = (p.y - L::kTeethGapV) / (L::kBandTopV - L::kTeethGapV);
            d.y += up * m * s;
            d.z += recess_up * m * recessShape(s);
        }
    }
    if (p.y <= L::kTeethGapV + kEps) {
        if (p.y <= L::kBandBottomV + kEps) {
            d.y -= down * lowerWeight(p, m, across);
        } else {
            // The same measure downwards, reaching 1 at the band's bottom, where the drop meets
            // the lower lip's.
            const float s = (L::kTeethGapV - p.y) / (L::kTeethGapV - L::kBandBottomV);
            d.y -= down * m * s;
            d.z += recess_down * m * recessShape(s);
        }
    }
    return d;
}

// Gaussian weight around a mouth corner, centred 0.14 from the middle at v = 0.28; smiles,
// stretches and the sad face all share it.
float corner(glm::vec2 p, Side side) {
    return gauss2(p, {0.5f + sideSign(side) * 0.14f, 0.28f}, {0.045f, 0.05f});
}

float cheek(glm::vec2 p, Side side) {
    return gauss2(p, {0.5f + sideSign(side) * 0.20f, 0.40f}, {0.08f, 0.06f});
}

// A mouth corner pulled up and out, with the cheek above it.
glm::vec3 smile(glm::vec2 p, Side side) {
    // The corner moves out by up to 0.002 and up by 0.004, while the cheek rises by 0.002 and
    // comes forward by 0.0015.
    const float c = corner(p, side);
    const float k = cheek(p, side);
    return {sideSign(side) * (0.002f * c), 0.004f * c + 0.002f * k, -0.0015f * k};
}

glm::vec3 stretch(glm::vec2 p, Side side) {
    const float c = corner(p, side);
    return {sideSign(side) * 0.004f * c, -0.002f * c, 0.0f};
}

// The mouth's region: lips, corners and the band.
float mouthRegion(glm::vec2 p) {
    // Unlike lipsBody this has no flat top: it peaks on the teeth gap and thins out above and
    // below.
    return L::lipProfile(p.x) * gauss(p.y, L::kTeethGapV, 0.07f);
}

// ---- brows ---------------------------------------------------------------------------------

float brow(glm::vec2 p, Side side) {
    return gauss2(p, {L::browU(side), L::kBrowV}, {0.10f, 0.05f});
}

float browInner(glm::vec2 p, Side side) {
    return gauss2(p, {0.5f + sideSign(side) * 0.10f, 0.67f}, {0.05f, 0.05f});
}

float browOuter(glm::vec2 p, Side side) {
    return gauss2(p, {0.5f + sideSign(side) * 0.27f, 0.66f}, {0.05f, 0.05f});
}

glm::vec3 browDown(glm::vec2 p, Side side) {
    // The whole brow sinks by up to 0.003 and goes slightly back, and only its inner end is drawn
    // towards the middle.
    const float b = brow(p, side);
    const float inner = browInner(p, side);
    return {-sideSign(side) * 0.0015f * inner, -0.003f * b, 0.0005f * b};
}

glm::vec3 sadBrows(glm::vec2 p) {
    glm::vec3 d(0.0f);
    for (Side side : L::kSides) {
        // Inner ends rise while outer ends sink, which tilts the brows; the mouth corners are
        // lowered in the same shape. Both sides add up.
        d.y += 0.003f * browInner(p, side) - 0.0015f * browOuter(p, side);
        d.y -= 0.0015f * corner(p, side);
    }
    return d;
}

// ---- nose ------------------------------------------------------------------------------------

float noseRidge(glm::vec2 p) {
    const float along = smooth(0.36f, 0.44f, p.y) * (1.0f - smooth(0.56f, 0.62f, p.y));
    // t goes from 0 at the root to 1 at the tip, clamped beyond them, so the ridge's Gaussian
    // width grows from 0.04 to 0.07.
    const float t = std::clamp((L::kNoseRootV - p.y) / (L::kNoseRootV - L::kNoseTipV), 0.0f, 1.0f);
    return along * gauss(p.x, 0.5f, 0.04f + 0.03f * t);
}

// A nose raised (lift > 0) or flattened (< 0). Seen from in front the depth
// alone hardly shows, so the outline changes too: a raised nose is narrower
// at the bridge and the wings, with its tip turned up a little; a flat one
// spreads. The ridge's steeper sides then shade apart under the light.
glm::vec3 noseHeight(glm::vec2 p, float lift) {
    const float off = p.x - 0.5f;
    const float along = smooth(0.38f, 0.46f, p.y) * (1.0f - smooth(0.56f, 0.62f, p.y));
    const float bridge = along * gauss(off, 0.0f, 0.07f);
    const float wings = gauss2(p, {0.5f, 0.395f}, {0.08f, 0.035f});
    const float tip = gauss2(p, {0.5f, L::kNoseTipV}, {0.035f, 0.03f});
    // The share by which the nose narrows towards its middle line: nostrils
    // and the ridge keep their proportions.
    const float narrow = lift * (0.35f * bridge + 0.22f * wings);
    // Raising and flattening have different depths: the ridge comes forward by up to 0.0075 but
    // goes back by at most 0.005.
    const float forward = lift > 0.0f ? 0.0075f : 0.005f;
    // The sideways part turns the offset in u into a distance, the whole face being 2 * kHalfWidth
    // wide, and takes a share of it. With lift 1 and only the bridge weight at 1, a point moves
    // 35% of the way to the middle; with lift -1 it moves as far outwards.
    return {-narrow * off * 2.0f * L::kHalfWidth, lift * 0.0018f * tip,
            -lift * forward * noseRidge(p)};
}

glm::vec3 noseWide(glm::vec2 p) {
    const float base = gauss2(p, {0.5f, 0.395f}, {0.07f, 0.04f});
    const float off = p.x - 0.5f;
    // The ramp brings the push to zero on the middle line. The bare sign would jump there from -1
    // to 1 and tear the nose apart.
    const float out = (off < 0.0f ? -1.0f : 1.0f) * smooth(0.0f, 0.03f, std::abs(off));
    return {0.004f * base * out, 0.0f, 0.001f * base};
}

// ---- jaw -------------------------------------------------------------------------------------

float jaw(glm::vec2 p, Side side) {
    // Mirrors u for the right side, so one pair of ramps serves both jaws: nothing below 0.58,
    // full from 0.80. Along v the weight is full between 0.14 and 0.30.
    const float across = side == Side::Left ? p.x : 1.0f - p.x;
    const float along = smooth(0.02f, 0.14f, p.y) * (1.0f - smooth(0.30f, 0.46f, p.y));
    return smooth(0.58f, 0.80f, across) * along;
}

// Negative outward and forward values slim the jaw, as in the thin_base pair; positive ones widen
// it.
glm::vec3 faceLine(glm::vec2 p, Side side, float outward, float forward) {
    const float j = jaw(p, side);
    return {sideSign(side) * outward * j, 0.0f, -forward * j};
}

// ---- bumps for the showcase -------------------------------------------------------------------

glm::vec3 bump(glm::vec2 p, glm::vec2 centre, glm::vec2 width, float height) {
    return -L::normal(p) * (height * gauss2(p, centre, width));
}

std::vector<FaceShapeLibrary::Entry> makeCustomerShapes() {
    using G = glm::vec2;
    // The names are keys: FaceModelBuilder passes them on as blend shape names and delta()
    // compares them exactly, so renaming one cuts off whoever asks for the old name.
    std::vector<FaceShapeLibrary::Entry> list = {
        {"lip_thin", [](G p) { return lipVolume(p, -0.0018f, -0.0025f); }},
        {"lip_big", [](G p) { return lipVolume(p, 0.0025f, 0.0038f); }},
        {"nose_low", [](G p) { return noseHeight(p, -1.0f); }},
        {"nose_high", [](G p) { return noseHeight(p, 1.0f); }},
        {"nose_big_base", noseWide},
        {"eye_close", eyeClose},
        {"Wide",
         [](G p) {
             glm::vec3 d = openMouth(p, 0.0025f, 0.006f, 0.005f, 0.005f);
             // Opening the mouth only moves points in y and z, so the sideways pull of the corners
             // is added here.
             for (Side side : L::kSides) d.x += sideSign(side) * 0.003f * corner(p, side);
             return d;
         }},
        {"Mouth_Lips_Open", [](G p) { return openMouth(p, 0.0015f, 0.0035f, 0.003f, 0.003f); }},
        {"Mouth_Bottom_Lip_Down", [](G p) { return openMouth(p, 0.0f, 0.008f, 0.0f, 0.007f); }},
        {"Mouth_Top_Lip_Up", [](G p) { return openMouth(p, 0.005f, 0.0f, 0.007f, 0.0f); }},
        {"A38_Mouth_Smile_Left", [](G p) { return smile(p, Side::Left); }},
        {"A39_Mouth_Smile_Right", [](G p) { return smile(p, Side::Right); }},
        {"A44_Mouth_Upper_Up_Left",
         [](G p) { return openMouth(p, 0.004f, 0.0f, 0.006f, 0.0f, halfOf(Side::Left, p.x)); }},
        {"A45_Mouth_Upper_Up_Right",
         [](G p) { return openMouth(p, 0.004f, 0.0f, 0.006f, 0.0f, halfOf(Side::Right, p.x)); }},
        {"Mouth_Smile", [](G p) { return smile(p, Side::Left) + smile(p, Side::Right); }},
        {"A02_Brow_Down_Left", [](G p) { return browDown(p, Side::Left); }},
        {"A03_Brow_Down_Right", [](G p) { return browDown(p, Side::Right); }},
        {"Blow_sad", sadBrows},
        {"A50_Mouth_Stretch_Left", [](G p) { return stretch(p, Side::Left); }},
        {"A51_Mouth_Stretch_Right", [](G p) { return stretch(p, Side::Right); }},
    };
    for (Side side : L::kSides) {
        const char* s = side == Side::Left ? "L" : "R";
        // side is captured by value, as the stored function outlives this loop.
        list.push_back({std::string("face_") + s + "_thin_base",
                        [side](G p) { return faceLine(p, side, -0.007f, -0.001f); }});
        list.push_back({std::string("face_") + s + "_big_base",
                        [side](G p) { return faceLine(p, side, 0.009f, 0.002f); }});
    }
    return list;
}

std::vector<FaceShapeLibrary::Entry> makeShowcaseShapes() {
    using G = glm::vec2;
    std::vector<FaceShapeLibrary::Entry> list = {
        {"Lip_Open", [](G p) { return openMouth(p, 0.002f, 0.005f, 0.004f, 0.004f); }},
        {"A29_Mouth_Funnel",
         [](G p) {
             // Funnel and pucker differ in balance: here the lips go 0.005 forward and the corners
             // 0.003 inwards, in the pucker 0.003 and 0.005.
             glm::vec3 d(0.0f, 0.0f, -0.005f * mouthRegion(p));
             for (Side side : L::kSides) d.x -= sideSign(side) * 0.003f * corner(p, side);
             return d;
         }},
        {"A30_Mouth_Pucker",
         [](G p) {
             glm::vec3 d(0.0f, 0.0f, -0.003f * mouthRegion(p));
             for (Side side : L::kSides) d.x -= sideSign(side) * 0.005f * corner(p, side);
             return d;
         }},
        {"A31_Mouth_Left", [](G p) { return glm::vec3(0.004f * mouthRegion(p), 0.0f, 0.0f); }},
        {"face_panpan",
         [](G p) {
             glm::vec3 d(0.0f);
             for (Side side : L::kSides) {
                 const float c = gauss2(p, {0.5f + sideSign(side) * 0.22f, 0.38f}, {0.10f, 0.09f});
                 d += glm::vec3(sideSign(side) * 0.004f * c, 0.0f, -0.005f * c);
             }
             return d;
         }},
        {"face_2",
         [](G p) {
             return bump(p, {0.30f, 0.40f}, {0.05f, 0.04f}, 0.004f);
         }},
        {"face_3",
         [](G p) {
             return bump(p, {0.50f, 0.12f}, {0.05f, 0.04f}, 0.004f);
         }},
        {"face_4",
         [](G p) {
             return bump(p, {0.70f, 0.40f}, {0.05f, 0.04f}, 0.004f);
         }},
        {"face_7",
         [](G p) {
             return bump(p, {0.50f, 0.80f}, {0.06f, 0.04f}, 0.004f);
         }},
    };
    for (Side side : L::kSides) {
        const char* s = side == Side::Left ? "L" : "R";
        list.push_back({std::string("Brow_Raise_Inner_") + s, [side](G p) {
                            return glm::vec3(0.0f, 0.004f * browInner(p, side), 0.0f);
                        }});
        list.push_back({std::string("Brow_Raise_Outer_") + s, [side](G p) {
                            return glm::vec3(0.0f, 0.004f * browOuter(p, side), 0.0f);
                        }});
        list.push_back(
            {std::string("Mouth_Snarl_Upper_") + s, [side](G p) {
                 // The skin above the lip, beside the middle, rises along with a lip opening that
                 // halfOf limits to this side.
                 const float k = gauss2(p, {0.5f + sideSign(side) * 0.06f, 0.36f}, {0.05f, 0.04f});
                 return glm::vec3(0.0f, 0.003f * k, 0.0f) +
                        openMouth(p, 0.002f, 0.0f, 0.003f, 0.0f, halfOf(side, p.x));
             }});
    }
    for (int k = 1; k <= 6; ++k) {
        // Six spots going down the nose in steps of 0.03: k = 1 sits at v = 0.55 and k = 6 at v =
        // 0.40.
        const glm::vec2 at{0.47f, 0.55f - 0.03f * static_cast<float>(k - 1)};
        list.push_back({"nose_R_big_0" + std::to_string(k), [at](G p) {
                            const float c = gauss2(p, at, {0.025f, 0.03f});
                            return glm::vec3(-0.0015f * c, 0.0f, -0.0015f * c);
                        }});
    }
    return list;
}

}  // namespace

const std::vector<FaceShapeLibrary::Entry>& FaceShapeLibrary::customerShapes() {
    // Built on the first call and kept until exit, so the reference and the entries stay valid for
    // callers.
    static const std::vector<Entry> list = makeCustomerShapes();
    return list;
}

const std::vector<FaceShapeLibrary::Entry>& FaceShapeLibrary::showcaseShapes() {
    static const std::vector<Entry> list = makeShowcaseShapes();
    return list;
}

glm::vec3 FaceShapeLibrary::delta(std::string_view name, glm::vec2 uv) {
    // Searches the customer list first, so a name in both lists would resolve to the customer's
    // shape.
    for (const auto* list : {&customerShapes(), &showcaseShapes()})
        for (const Entry& e : *list)
            if (e.name == name) return e.delta(uv);
    return glm::vec3(0.0f);
}

glm::vec3 FaceShapeLibrary::lidDrop(float u) {
    // The middle line itself counts as Left.
    const Side side = u < 0.5f ? Side::Right : Side::Left;
    if (std::abs(L::eyeT(side, u)) >= 1.0f) return glm::vec3(0.0f);
    // A difference of two surface points, so it includes the change in depth as well as height:
    // added to the upper lid's position, it gives the lower lid's.
    return L::surface({u, L::lowerLidV(side, u)}) - L::surface({u, L::upperLidV(side, u)});
}

}  // namespace assets
