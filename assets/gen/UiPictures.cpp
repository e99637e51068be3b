/*
 * Draws the interface's pictures in code from signed distance functions. Each picture function
 * makes a clear texture, sets a VectorPainter on it, lays shapes from back to front, then calls
 * finish and returns the texture. The square pictures are laid out in 0..1 units with y upwards,
 * while button works in pixels. The colour helpers serve the button: captionFace darkens its face
 * until white text reads on it, judged by the lightest shade the button paints.
 */
#include "assets/gen/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/gen/Sdf.h"
#include "assets/gen/VectorPainter.h"

namespace assets {

namespace {

using engine::Color32;
using glm::vec2;

std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

engine::Texture2DPtr blank(int width, int height, const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, Color32{0, 0, 0, 0});
    texture->name = name;
    return texture;
}

// A star in unit space with its tips rounded a little.
float starShape(vec2 p, vec2 centre, float outer) {
    constexpr float kRound = 0.025f;
    static const std::vector<vec2> unit = Sdf::starCorners({0.0f, 0.0f}, 1.0f, 0.45f, 5);
    // The star is made kRound smaller and the final subtraction grows it back, which rounds the
    // tips while they still reach outer. The point is divided by scale and the distance multiplied
    // by it, so the result stays in the caller's units. outer must be larger than kRound.
    const float scale = outer - kRound;
    return Sdf::polygon((p - centre) / scale, unit) * scale - kRound;
}

// A four-pointed twinkle: two thin diamonds crossed.
float twinkleShape(vec2 p, vec2 c, float r) {
    return Sdf::twinkle(p, c, r, r * 0.22f);
}

float gearShape(vec2 p) {
    const vec2 c{0.5f, 0.5f};
    float d = Sdf::circle(p, c, 0.30f);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 2.0f * Sdf::kPi * static_cast<float>(i) / kTeeth;
        // The point is turned instead of the tooth, so one upright box serves all eight. It spans
        // 0.24 to 0.42 from the centre, overlapping the 0.30 disc so that no gap shows at the
        // root.
        d = std::min(d, Sdf::box(Sdf::turn(p, c, a), c + vec2(0.0f, 0.33f), {0.07f, 0.09f}, 0.02f));
    }
    return std::max(d, -Sdf::circle(p, c, 0.12f));
}

}  // namespace

// Alpha is kept, and channels stop at 255 when k is above 1.
Color32 UiPictures::scaled(Color32 c, float k) {
    return {clampByte(c.r * k), clampByte(c.g * k), clampByte(c.b * k), c.a};
}

// t isn't limited here: outside 0..1 the colour runs past a or b until the bytes clamp, so callers
// with steep gradients clamp t themselves.
Color32 UiPictures::mixed(Color32 a, Color32 b, float t) {
    return {clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
            clampByte(a.b + (b.b - a.b) * t), clampByte(a.a + (b.a - a.a) * t)};
}

namespace {

// Both lightestShade and button use these two values, so the contrast check judges the shades that
// are really painted.
constexpr float kTopLight = 0.06f;
constexpr std::uint8_t kGlossAlpha = 24;
// A little above the bound, so rounding in a drawn picture keeps it.
constexpr float kCaptionMargin = 0.1f;

// Undoes the sRGB curve, because luminance must be summed from linear light: byte 128 gives about
// 0.216, not 0.5.
float linear(std::uint8_t channel) {
    const float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float UiPictures::luminance(Color32 c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of the colours doesn't matter. The result runs from 1 for equal luminance to 21 for
// black on white, and alpha is ignored.
float UiPictures::contrast(Color32 a, Color32 b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Repeats the button's top light and then its gloss, the worst case for white text. A black face
// goes to 15 and then to 38 per channel.
Color32 UiPictures::lightestShade(Color32 face) {
    const Color32 top = mixed(face, {255, 255, 255, face.a}, kTopLight);
    return mixed(top, {255, 255, 255, 255}, static_cast<float>(kGlossAlpha) / 255.0f);
}

Color32 UiPictures::captionFace(Color32 face) {
    const Color32 white{255, 255, 255, 255};
    const float wanted = kCaptionContrast + kCaptionMargin;
    if (contrast(lightestShade(face), white) >= wanted) return face;
    // Bisection works because darkening the face raises its contrast with white. lo moves only to
    // scales that passed and hi only to ones that failed, so lo is the one returned. Sixteen
    // halvings leave a gap of 1/65536, far finer than one byte step.
    float lo = 0.0f, hi = 1.0f;  // the largest scale that still reads
    for (int step = 0; step < 16; ++step) {
        const float k = (lo + hi) * 0.5f;
        (contrast(lightestShade(scaled(face, k)), white) >= wanted ? lo : hi) = k;
    }
    return scaled(face, lo);
}

engine::Texture2DPtr UiPictures::button(int width, int height, Color32 colour) {
    const Color32 face = captionFace(colour);
    auto texture = blank(width, height, "ui_button");
    VectorPainter painter(*texture, static_cast<float>(width));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float drop = std::max(2.0f, std::round(h * kButtonShadowShare));
    // The corner is limited by the shorter side as well as by 30 pixels: a wide button 80 high
    // gets 25.6.
    const float radius = std::min({h * 0.32f, w * 0.32f, 30.0f});
    // The darker edge the face stands on, then the face lit from above.
    const vec2 half{w * 0.5f - 1.0f, (h - drop) * 0.5f - 1.0f};
    const vec2 faceCentre{w * 0.5f, drop + half.y + 1.0f};
    // The edge is the same box as the face but lower by drop, so once the face covers it only a
    // strip along the bottom shows. Both boxes stay one pixel inside the texture.
    const vec2 edgeCentre{w * 0.5f, half.y + 1.0f};
    painter.fillAll([=](vec2 p) { return Sdf::box(p, edgeCentre, half, radius); },
                    scaled(face, 0.62f));
    const Color32 top = mixed(face, {255, 255, 255, face.a}, kTopLight);
    const Color32 bottom = scaled(face, 0.92f);
    // The gradient runs from 0 at the bottom of the face, y = drop, to 1 at the top of the
    // texture.
    painter.shadeAll([=](vec2 p) { return Sdf::box(p, faceCentre, half, radius); },
                     [=](vec2 p) { return mixed(bottom, top, (p.y - drop) / (h - drop)); });
    // A soft gloss along the top edge.
    const vec2 glossHalf{half.x - radius * 0.6f, std::max(1.0f, half.y * 0.18f)};
    const vec2 glossCentre{w * 0.5f, h - 1.0f - radius * 0.35f - glossHalf.y};
    painter.fillAll([=](vec2 p) { return Sdf::box(p, glossCentre, glossHalf, glossHalf.y); },
                    {255, 255, 255, kGlossAlpha});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::star(bool on, int size) {
    auto texture = blank(size, size, on ? "ui_star_on" : "ui_star_off");
    VectorPainter painter(*texture, 1.0f);
    // The star reaches 0.49 up but only about 0.40 down, so a centre below the middle evens out
    // the margins.
    const vec2 c{0.5f, 0.47f};
    const Color32 rim = on ? Color32{205, 110, 0, 255} : Color32{140, 140, 148, 255};
    const Color32 low = on ? Color32{255, 166, 0, 255} : Color32{186, 186, 194, 255};
    const Color32 high = on ? Color32{255, 226, 72, 255} : Color32{218, 218, 224, 255};
    painter.fillAll([=](vec2 p) { return starShape(p, c, 0.49f); }, rim);
    // The smaller star leaves the first one showing as a rim. The gradient is flat below about y =
    // 0.08 and above about 0.85.
    painter.shadeAll(
        [=](vec2 p) { return starShape(p, c, 0.42f); },
        [=](vec2 p) { return mixed(low, high, std::clamp(p.y * 1.3f - 0.1f, 0.0f, 1.0f)); });
    painter.fillAll(
        [=](vec2 p) {
            return Sdf::capsule(p, c + vec2(-0.13f, 0.10f), c + vec2(-0.05f, 0.20f), 0.035f);
        },
        {255, 255, 255, static_cast<std::uint8_t>(on ? 170 : 110)});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::gear(int size) {
    auto texture = blank(size, size, "ui_gear");
    VectorPainter painter(*texture, 1.0f);
    // Subtracting 0.025 grows the gear outward and narrows its hole, so a dark outline shows on
    // both sides of the white one.
    painter.fillAll([](vec2 p) { return gearShape(p) - 0.025f; }, {70, 70, 84, 150});
    painter.fillAll([](vec2 p) { return gearShape(p); }, {255, 255, 255, 255});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::coin(int size) {
    auto texture = blank(size, size, "ui_coin");
    VectorPainter painter(*texture, 1.0f);
    const vec2 c{0.5f, 0.5f};
    painter.fillAll([=](vec2 p) { return Sdf::circle(p, c, 0.48f); }, {196, 120, 0, 255});
    // Raising the inner disc by 0.02 makes the dark rim thicker below, 0.08 against 0.04 above.
    painter.shadeAll([=](vec2 p) { return Sdf::circle(p, c + vec2(0, 0.02f), 0.42f); },
                     [](vec2 p) {
                         return mixed(Color32{255, 170, 10, 255}, Color32{255, 228, 90, 255}, p.y);
                     });
    // Taking the absolute distance turns the circle into a ring, here 0.05 wide.
    painter.fillAll(
        [=](vec2 p) { return std::abs(Sdf::circle(p, c + vec2(0, 0.02f), 0.32f)) - 0.025f; },
        {222, 140, 0, 255});
    painter.fillAll([=](vec2 p) { return starShape(p, c + vec2(0, 0.015f), 0.2f); },
                    {255, 244, 180, 255});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::logo(int size) {
    auto texture = blank(size, size, "ui_logo");
    VectorPainter painter(*texture, 1.0f);
    const vec2 c{0.5f, 0.5f};
    painter.fillAll([=](vec2 p) { return Sdf::circle(p, c + vec2(0, -0.012f), 0.48f); },
                    {120, 20, 70, 90});
    // The gradient stays dark up to y = 0.3 and reaches its lightest pink at 0.925.
    painter.shadeAll([=](vec2 p) { return Sdf::circle(p, c, 0.47f); },
                     [](vec2 p) {
                         return mixed(Color32{176, 30, 98, 255}, Color32{255, 128, 176, 255},
                                      std::clamp((p.y - 0.3f) * 1.6f, 0.0f, 1.0f));
                     });
    painter.fillAll([=](vec2 p) { return std::abs(Sdf::circle(p, c, 0.43f)) - 0.008f; },
                    {255, 255, 255, 120});
    // The glow: a big twinkle over the name, with two small ones.
    painter.fillAll(
        [](vec2 p) {
            return Sdf::circle(p, {0.5f, 0.64f}, 0.16f);
        },
        {255, 255, 255, 40});
    painter.fillAll(
        [](vec2 p) {
            return twinkleShape(p, {0.5f, 0.64f}, 0.21f);
        },
        {255, 255, 255, 255});
    painter.fillAll(
        [](vec2 p) {
            return twinkleShape(p, {0.70f, 0.77f}, 0.07f);
        },
        {255, 240, 250, 235});
    painter.fillAll(
        [](vec2 p) {
            return twinkleShape(p, {0.31f, 0.52f}, 0.05f);
        },
        {255, 240, 250, 220});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::advertSign(int size) {
    auto texture = blank(size, size, "ui_advert_sign");
    VectorPainter painter(*texture, 1.0f);
    painter.fillAll(
        [](vec2 p) {
            return Sdf::box(p, {0.5f, 0.47f}, {0.46f, 0.36f}, 0.12f);
        },
        {150, 20, 40, 255});
    // Drawn 0.05 above the darker box, which stays visible as a lower edge.
    painter.fillAll(
        [](vec2 p) {
            return Sdf::box(p, {0.5f, 0.52f}, {0.46f, 0.36f}, 0.12f);
        },
        {232, 48, 72, 255});
    const std::vector<vec2> play{{0.40f, 0.33f}, {0.40f, 0.71f}, {0.70f, 0.52f}};
    // The subtraction rounds the triangle's corners and grows it by 0.02. The vector is captured
    // by reference and lives until the function returns.
    painter.fillAll([&](vec2 p) { return Sdf::polygon(p, play) - 0.02f; }, {255, 255, 255, 255});
    painter.finish();
    return texture;
}

engine::Texture2DPtr UiPictures::twinkle(int size) {
    auto texture = blank(size, size, "ui_twinkle");
    VectorPainter painter(*texture, 1.0f);
    // The faint disc is wider than the twinkle's waist of about 0.106, so it shows as a glow
    // between the points.
    painter.fillAll([](vec2 p) { return Sdf::circle(p, {0.5f, 0.5f}, 0.2f); }, {255, 255, 255, 70});
    painter.fillAll(
        [](vec2 p) {
            return twinkleShape(p, {0.5f, 0.5f}, 0.48f);
        },
        {255, 255, 255, 255});
    painter.finish();
    return texture;
}

}  // namespace assets
