#include "assets/gen/CustomerTextures.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "assets/gen/BakedAssets.h"
#include "assets/gen/FaceLayout.h"
#include "assets/gen/PicturePainter.h"
#include "assets/gen/ShapeMath.h"

namespace assets {

namespace {

using namespace shape_math;
using engine::Color32;
using Side = FaceLayout::Side;

// The array size is tied to kSkinTones: raising that count without adding a colour here would
// leave a zeroed, fully transparent entry.
constexpr std::array<Color32, CustomerTextures::kSkinTones> kTones{{{246, 218, 200, 255},
                                                                    {236, 198, 168, 255},
                                                                    {214, 170, 134, 255},
                                                                    {186, 138, 102, 255},
                                                                    {138, 94, 68, 255}}};

constexpr std::array<Color32, CustomerTextures::kEyeVariants> kIrises{
    {{92, 58, 36, 255}, {62, 110, 170, 255}, {78, 130, 84, 255}}};

// The teeth fill the middle of the band; the mouth's dark inside lies beyond them.
constexpr float kTeethHalfU = 0.105f;

// Linear blend from a (k = 0) to b (k = 1). The result is opaque whatever the inputs' alpha, and k
// must stay within 0..1, as nothing limits the channels here.
Color32 mix(Color32 a, Color32 b, float k) {
    auto f = [k](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * k));
    };
    return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b), 255};
}

// Scales brightness and keeps alpha. The clamp allows k above 1, which drawIris uses to brighten;
// fractions are cut off, so 196 at 0.82 becomes 160.
Color32 shaded(Color32 c, float k) {
    auto f = [k](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k, 0.0f, 255.0f));
    };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// The lips are laid out where they sit on the face (geometric coordinates), so
// they meet at the corners whatever the folded teeth band does there.
void paintLips(PicturePainter& painter, Color32 lip) {
    using L = FaceLayout;
    // The box only bounds the pixels tested; the function decides the outline. It is slightly
    // wider than the lips' half width of 0.155.
    painter.fill(
        {0.5f - 0.16f, 0.15f}, {0.5f + 0.16f, L::kUpperLipTopV + 0.02f},
        [](glm::vec2 p) {
            // 0 at the middle of the mouth and 1 at the corners. Leaving at 1 also keeps the
            // square root and the power below from getting a negative base.
            const float across = std::abs(p.x - 0.5f) / 0.155f;
            if (across >= 1.0f) return false;
            const bool band = p.y >= L::kBandBottomV && p.y <= L::kBandTopV;
            // The 0.95 limit mirrors the one in paintTeeth, so a band pixel is painted by one of
            // the two and not by both. Change them together.
            if (band && L::mouthProfile(p.x) >= 0.95f) return false;  // the teeth
            const float g = L::geometricUV(p).y;
            const float bow = 0.006f * gauss(across, 0.25f, 0.18f);
            // Both lips are measured from kBandTopV and thin out to the corners. At across = 0.6
            // the upper root is 0.8, giving 0.028 plus the bow, while the lower lip reaches about
            // 0.033.
            const float upper = 0.035f * std::sqrt(1.0f - across * across) + bow;
            const float lower = 0.043f * std::pow(1.0f - across * across, 0.6f);
            return g <= L::kBandTopV + upper && g >= L::kBandTopV - lower;
        },
        lip);
}

// Half the height of the mouth's opening inside the band at `across` from the
// middle: full over the teeth, closing in a curve towards the corners, where
// the inner lip takes over.
float openingHalf(float across) {
    // r stays 0 up to 0.085 and reaches 1 at 0.117, where the opening is shut. The curve is a
    // quarter circle: r = 0.6 still leaves 0.8 of the full half height. The max guards the root
    // against a tiny negative from rounding.
    const float r = smooth(0.085f, 0.117f, across);
    return 0.5f * FaceLayout::kBandHeight * std::sqrt(std::max(0.0f, 1.0f - r * r));
}

// The band pixel's colour: teeth in the middle, fading into the shadow of the
// mouth's inside towards the corners, framed by the inner lip.
Color32 bandColor(glm::vec2 p, Color32 lip) {
    using L = FaceLayout;
    const Color32 tooth{242, 238, 228, 255};
    const Color32 gum{176, 82, 92, 255};
    const Color32 inside{52, 18, 24, 255};
    const float across = std::abs(p.x - 0.5f);
    const float fromGap = std::abs(p.y - L::kTeethGapV);
    // The order of the tests matters: lip outside the opening comes first, then gum in the outer
    // 0.005 of the opening, and only what remains is tooth or cavity.
    if (fromGap > openingHalf(across)) return shaded(lip, 0.82f);
    if (fromGap > 0.5f * L::kBandHeight - 0.005f && across <= kTeethHalfU) return gum;
    // Teeth are solid up to 0.093 from the middle and gone at 0.105. Their brightness falls
    // meanwhile from 1 to 0.55, so they darken before they fade into the cavity.
    const float teeth = 1.0f - smooth(kTeethHalfU - 0.012f, kTeethHalfU, across);
    const float shadow = 1.0f - 0.45f * smooth(0.03f, kTeethHalfU, across);
    // Towards the corners the opening narrows to the lips' seam, a dark lip tone.
    const Color32 cavity = mix(inside, shaded(lip, 0.6f), smooth(0.09f, 0.117f, across));
    return mix(cavity, shaded(tooth, shadow), teeth);
}

void paintTeeth(PicturePainter& painter, Color32 lip) {
    using L = FaceLayout;
    const Color32 gap{70, 26, 30, 255};
    const glm::vec2 lo = painter.toPixels({0.5f - L::kMouthHalfU, L::kBandBottomV});
    const glm::vec2 hi = painter.toPixels({0.5f + L::kMouthHalfU, L::kBandTopV});
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 p = painter.toUV(x, y);
            // The loop bounds are cut to whole pixels and can include some just outside the band,
            // so each pixel is tested again in UV.
            if (p.y < L::kBandBottomV || p.y > L::kBandTopV || L::mouthProfile(p.x) < 0.95f)
                continue;
            painter.blend(x, y, bandColor(p, lip), 1.0f);
        }
    // The gap and the lines between teeth go on after the band's pixels, which would otherwise
    // paint over them.
    painter.stroke({0.5f - kTeethHalfU, L::kTeethGapV}, {0.5f + kTeethHalfU, L::kTeethGapV}, 0.004f,
                   gap, 0.4f);
    // Eight lines from 0.402 to 0.598 in steps of 0.028, even about the middle. The end is set
    // 0.001 beyond the last line so that rounding in the float steps does not drop it.
    for (float u = 0.5f - 0.098f; u <= 0.5f + 0.099f; u += 0.028f)
        painter.stroke({u, L::kBandBottomV + 0.004f}, {u, L::kBandTopV - 0.004f}, 0.0025f,
                       Color32{200, 194, 184, 255}, 0.5f);
}

// Green and blue are lowered more than red, which gives the rosier tint: red 246 becomes 238 while
// green 218 becomes 187.
Color32 lidTone(Color32 skin) {
    auto f = [](std::uint8_t v, float k) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k, 0.0f, 255.0f));
    };
    return {f(skin.r, 0.97f), f(skin.g, 0.86f), f(skin.b, 0.86f), 255};
}

// How much lid colour a point of the upper lid gets: most at the lash line.
float lidShade(Side side, glm::vec2 p) {
    using L = FaceLayout;
    // The result is zero outside the eye's width and outside the strip from the lid edge to the
    // top of the fold. The fourth power keeps the colour nearly full across the middle and drops
    // it close to the corners: the last factor is 0.94 at t = 0.5 but 0.34 at t = 0.9.
    const float t = L::eyeT(side, p.x);
    if (std::abs(t) >= 1.0f) return 0.0f;
    const float up = L::upperLidV(side, p.x);
    if (p.y < up || p.y > L::kLidFoldTopV) return 0.0f;
    const float fold = 1.0f - smooth(up, L::kLidFoldTopV, p.y);
    return 0.7f * fold * (1.0f - t * t * t * t);
}

void paintEyes(PicturePainter& painter, Color32 skin) {
    using L = FaceLayout;
    for (Side side : L::kSides) {
        const float u0 = L::eyeU(side) - L::kEyeHalfU;
        const float u1 = L::eyeU(side) + L::kEyeHalfU;
        // The upper lid that eye_close pulls down over the eye: skin, a touch
        // rosier and deeper towards the lash line, fading out at the fold and
        // the corners so the closed lid has no edges.
        const Color32 lid = lidTone(skin);
        const glm::vec2 lo = painter.toPixels({u0, L::kEyeV});
        const glm::vec2 hi = painter.toPixels({u1, L::kLidFoldTopV});
        for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
                const float k = lidShade(side, painter.toUV(x, y));
                if (k > 0.0f) painter.blend(x, y, lid, k);
            }
        // The dark lash line is a strip 0.007 high along the lid edge, painted after the lid
        // colour so that it stays crisp. The box's extra 0.01 leaves room for that height.
        painter.fill(
            {u0, L::kEyeV}, {u1, L::kEyeV + L::kUpperLidRise + 0.01f},
            [side](glm::vec2 p) {
                const float up = L::upperLidV(side, p.x);
                return std::abs(L::eyeT(side, p.x)) < 1.0f && p.y >= up && p.y <= up + 0.007f;
            },
            Color32{58, 40, 34, 255});
    }
}

}  // namespace

Color32 CustomerTextures::skinTone(int tone) {
    // An unknown tone falls back to tone 0 and not to the nearest one, so 7 gives the first tone;
    // faceBase follows the same rule.
    return kTones[static_cast<std::size_t>(tone >= 0 && tone < kSkinTones ? tone : 0)];
}

// Each call paints a fresh texture, for a caller that wants one of its own to change. Paint order
// is layer order, and the skin tone also feeds the lids and the two small dark ellipses beside the
// middle line.
engine::Texture2DPtr CustomerTextures::drawFaceBase(int tone) {
    const Color32 skin = skinTone(tone);
    auto t = std::make_shared<engine::Texture2D>(kFaceBaseSize, kFaceBaseSize, skin);
    t->name = "FaceBase" + std::to_string(tone);
    PicturePainter painter(*t);
    const Color32 blush{226, 120, 120, 50};
    for (Side side : FaceLayout::kSides)
        painter.ellipse({0.5f + FaceLayout::sign(side) * 0.22f, 0.42f}, {0.07f, 0.05f}, 0.0f, blush,
                        1.0f);
    const Color32 lip{196, 92, 104, 255};
    paintLips(painter, lip);
    paintTeeth(painter, lip);
    paintEyes(painter, skin);
    for (Side side : FaceLayout::kSides)
        painter.ellipse({0.5f + FaceLayout::sign(side) * 0.028f, 0.386f}, {0.012f, 0.006f}, 0.3f,
                        shaded(skin, 0.45f), 0.5f);
    t->markDirty({0, 0, t->width(), t->height()});
    t->Apply();
    return t;
}

engine::Texture2DPtr CustomerTextures::drawIris(int variant) {
    // Iris variants clamp to the nearest end, unlike skin tones: 7 gives the last iris.
    const Color32 iris =
        kIrises[static_cast<std::size_t>(std::clamp(variant, 0, kEyeVariants - 1))];
    constexpr int w = 128;
    constexpr int h = 64;
    auto t = std::make_shared<engine::Texture2D>(w, h, Color32{250, 250, 248, 255});
    t->name = "Iris" + std::to_string(variant);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The same longitude-latitude mapping as SimpleMeshes::addSphere.
            const float lon = (static_cast<float>(x) + 0.5f) / w * 6.28318530718f;
            const float lat = (static_cast<float>(y) + 0.5f) / h * 3.14159265f;
            const glm::vec3 dir{std::sin(lat) * std::cos(lon), -std::cos(lat),
                                std::sin(lat) * std::sin(lon)};
            // The angle from straight ahead, in radians, makes the rings round on the ball even
            // though the map stretches towards its poles. The clamp catches a dot product rounded
            // just past 1, for which acos would give NaN.
            const float angle =
                std::acos(std::clamp(glm::dot(dir, glm::vec3(0, 0, -1)), -1.0f, 1.0f));
            Color32 c{250, 250, 248, 255};
            if (angle < 0.22f)
                c = {20, 16, 14, 255};
            else if (angle < 0.55f)
                c = shaded(iris, 0.8f + 0.4f * (angle - 0.22f) / 0.33f);
            else if (angle < 0.60f)
                c = shaded(iris, 0.5f);
            t->SetPixel32(x, y, c);
        }
    t->Apply();
    return t;
}

engine::Texture2DPtr CustomerTextures::faceBase(int tone) {
    static std::array<engine::Texture2DPtr, kSkinTones> cache;
    const int i = tone >= 0 && tone < kSkinTones ? tone : 0;
    auto& t = cache[static_cast<std::size_t>(i)];
    if (!t) {
        t = BakedAssets::texture("face_base/" + std::to_string(i), [i] { return drawFaceBase(i); });
        t->pack();  // one tone shows at a time; the others wait packed
    }
    return t;
}

engine::Texture2DPtr CustomerTextures::iris(int variant) {
    static std::array<engine::Texture2DPtr, kEyeVariants> cache;
    const int i = std::clamp(variant, 0, kEyeVariants - 1);
    auto& t = cache[static_cast<std::size_t>(i)];
    if (!t) t = BakedAssets::texture("iris/" + std::to_string(i), [i] { return drawIris(i); });
    return t;
}

}  // namespace assets
