/*
 * Draws the square pictures of tools in several skins from signed distance shapes, negative
 * inside. An item number splits into a tool, which selects a list of parts, and a skin, which
 * colours the body and may add a pattern. Parts are described upright, and draw maps each picture
 * point back into that upright frame before asking a shape for its distance. Layers go on from
 * back to front: disc, outline, parts in list order, then pattern. picture keeps the result for
 * each item and size, so callers asking again get the same texture.
 */
#include "assets/gen/ItemPictures.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/BakedAssets.h"
#include "assets/gen/Sdf.h"
#include "assets/gen/UiPictures.h"
#include "assets/gen/VectorPainter.h"

namespace assets {

namespace {

using engine::Color32;
using glm::vec2;
using Shape = std::function<float(vec2)>;

// What a part is made of. Only Body and BodyDark follow the skin and only Accent follows the tool;
// the other colours are the same for all items.
enum class Role { Body, BodyDark, Metal, MetalDark, Glass, White, Accent };

// The order of a part list is the painting order, so details must come after the part they lie on.
struct Part {
    Shape shape;
    Role role;
};

// Tools are drawn upright (tip at the top, 0..1 units) and shown turned so
// they lie across the picture, a little larger than upright.
constexpr float kTurn = Sdf::kPi * 0.25f;
constexpr float kZoom = 1.22f;
// In picture units, applied after the zoom, so changing kZoom leaves the outline's width alone.
constexpr float kOutline = 0.022f;

// These makers capture their arguments by value, so a returned shape stays valid after the call.
Shape box(vec2 c, vec2 half, float r = 0.0f) {
    return [=](vec2 p) { return Sdf::box(p, c, half, r); };
}
Shape capsule(vec2 a, vec2 b, float r) {
    return [=](vec2 p) { return Sdf::capsule(p, a, b, r); };
}
Shape taper(vec2 a, vec2 b, float ra, float rb) {
    return [=](vec2 p) { return Sdf::taper(p, a, b, ra, rb); };
}
Shape circle(vec2 c, float r) {
    return [=](vec2 p) { return Sdf::circle(p, c, r); };
}
Shape ring(vec2 c, float r, float half) {
    // Taking the size of the distance to the circle turns the disc into a band: r = 0.06 with half
    // = 0.014 covers radii 0.046 to 0.074.
    return [=](vec2 p) { return std::abs(Sdf::circle(p, c, r)) - half; };
}

std::vector<Part> laser() {
    return {{capsule({0.5f, 0.14f}, {0.5f, 0.62f}, 0.085f), Role::Body},
            {box({0.5f, 0.28f}, {0.085f, 0.03f}), Role::BodyDark},
            {taper({0.5f, 0.62f}, {0.5f, 0.76f}, 0.07f, 0.035f), Role::MetalDark},
            {circle({0.5f, 0.46f}, 0.026f), Role::Accent},
            {capsule({0.5f, 0.79f}, {0.5f, 0.94f}, 0.017f), Role::Accent},
            {circle({0.5f, 0.79f}, 0.03f), Role::White}};
}

// barrel is the half width of the glass and needle the length above y = 0.75. The contents are
// inset by 0.022 on each side, so barrel must be larger than that: 0.075 leaves a half width of
// 0.053.
std::vector<Part> syringe(float barrel, float needle) {
    return {{box({0.5f, 0.10f}, {0.10f, 0.02f}, 0.01f), Role::Body},
            {box({0.5f, 0.19f}, {0.022f, 0.08f}), Role::Body},
            {box({0.5f, 0.30f}, {barrel + 0.08f, 0.022f}, 0.015f), Role::Body},
            {box({0.5f, 0.50f}, {barrel, 0.19f}, 0.02f), Role::Glass},
            {box({0.5f, 0.55f}, {barrel - 0.022f, 0.12f}, 0.01f), Role::Accent},
            {box({0.5f, 0.36f}, {barrel - 0.012f, 0.018f}), Role::BodyDark},
            {taper({0.5f, 0.69f}, {0.5f, 0.75f}, 0.04f, 0.018f), Role::MetalDark},
            {capsule({0.5f, 0.75f}, {0.5f, 0.75f + needle}, 0.008f), Role::Metal}};
}

std::vector<Part> browShaver() {
    return {{taper({0.5f, 0.08f}, {0.5f, 0.70f}, 0.045f, 0.03f), Role::Body},
            {box({0.5f, 0.30f}, {0.04f, 0.10f}, 0.03f), Role::BodyDark},
            {capsule({0.5f, 0.70f}, {0.5f, 0.80f}, 0.02f), Role::MetalDark},
            {box({0.5f, 0.84f}, {0.13f, 0.04f}, 0.015f), Role::Metal},
            {box({0.5f, 0.878f}, {0.12f, 0.008f}), Role::White}};
}

std::vector<Part> pliers() {
    // Handles first, then jaws, then the two discs of the joint, which hide where the four ends
    // meet.
    return {{capsule({0.49f, 0.55f}, {0.34f, 0.10f}, 0.045f), Role::Body},
            {capsule({0.51f, 0.55f}, {0.66f, 0.10f}, 0.045f), Role::Body},
            {taper({0.48f, 0.55f}, {0.465f, 0.93f}, 0.045f, 0.014f), Role::Metal},
            {taper({0.52f, 0.55f}, {0.535f, 0.93f}, 0.045f, 0.014f), Role::Metal},
            {circle({0.5f, 0.55f}, 0.05f), Role::MetalDark},
            {circle({0.5f, 0.55f}, 0.018f), Role::Metal}};
}

std::vector<Part> drill() {
    std::vector<Part> parts{{capsule({0.5f, 0.12f}, {0.5f, 0.56f}, 0.10f), Role::Body}};
    for (float y : {0.20f, 0.27f, 0.34f})
        parts.push_back({box({0.5f, y}, {0.10f, 0.012f}), Role::BodyDark});
    parts.push_back({circle({0.5f, 0.47f}, 0.03f), Role::Accent});
    parts.push_back({taper({0.5f, 0.58f}, {0.5f, 0.71f}, 0.08f, 0.04f), Role::MetalDark});
    parts.push_back({taper({0.5f, 0.71f}, {0.5f, 0.94f}, 0.02f, 0.006f), Role::Metal});
    return parts;
}

std::vector<Part> tweezers() {
    // The legs mirror each other about x = 0.5 and spread from 0.07 apart at the joined end to
    // 0.12 at the tips, measured between their centre lines.
    return {{box({0.5f, 0.13f}, {0.055f, 0.035f}, 0.025f), Role::Body},
            {taper({0.465f, 0.13f}, {0.44f, 0.93f}, 0.03f, 0.01f), Role::Body},
            {taper({0.535f, 0.13f}, {0.56f, 0.93f}, 0.03f, 0.01f), Role::Body},
            {box({0.458f, 0.50f}, {0.018f, 0.09f}, 0.012f), Role::BodyDark},
            {box({0.542f, 0.50f}, {0.018f, 0.09f}, 0.012f), Role::BodyDark}};
}

std::vector<Part> pusher() {
    return {{capsule({0.5f, 0.12f}, {0.5f, 0.78f}, 0.02f), Role::Metal},
            {capsule({0.5f, 0.30f}, {0.5f, 0.60f}, 0.048f), Role::Body},
            {box({0.5f, 0.45f}, {0.048f, 0.012f}), Role::BodyDark},
            {ring({0.5f, 0.85f}, 0.06f, 0.014f), Role::Metal},
            {ring({0.5f, 0.08f}, 0.035f, 0.012f), Role::Metal}};
}

std::vector<Part> faceShaver() {
    return {{taper({0.5f, 0.10f}, {0.5f, 0.60f}, 0.09f, 0.12f), Role::Body},
            {box({0.5f, 0.73f}, {0.17f, 0.095f}, 0.06f), Role::BodyDark},
            {circle({0.42f, 0.75f}, 0.066f), Role::Metal},
            {circle({0.58f, 0.75f}, 0.066f), Role::Metal},
            {ring({0.42f, 0.75f}, 0.035f, 0.008f), Role::MetalDark},
            {ring({0.58f, 0.75f}, 0.035f, 0.008f), Role::MetalDark},
            {circle({0.5f, 0.40f}, 0.032f), Role::Accent}};
}

std::vector<Part> toothBrush() {
    std::vector<Part> parts{{taper({0.5f, 0.06f}, {0.5f, 0.68f}, 0.042f, 0.024f), Role::Body},
                            {capsule({0.5f, 0.14f}, {0.5f, 0.40f}, 0.022f), Role::Accent},
                            {box({0.5f, 0.80f}, {0.042f, 0.12f}, 0.035f), Role::Body}};
    for (int k = 0; k < 5; ++k) {
        // Bristle rows at y = 0.71 to 0.89, beside the head on its right; rows 0, 2 and 4 are
        // white, the other two take the accent.
        const float y = 0.71f + 0.045f * static_cast<float>(k);
        parts.push_back(
            {box({0.575f, y}, {0.038f, 0.018f}, 0.008f), k % 2 ? Role::Accent : Role::White});
    }
    return parts;
}

// The numbering is shared with the table in accent, so a new tool needs an entry in both. Tool 9
// arrives through the default.
std::vector<Part> toolParts(int tool) {
    switch (tool) {
        case 0:
            return laser();
        case 1:
            return syringe(0.075f, 0.2f);
        case 2:
            return browShaver();
        case 3:
            return pliers();
        case 4:
            return drill();
        case 5:
            return tweezers();
        case 6:
            return syringe(0.105f, 0.12f);
        case 7:
            return pusher();
        case 8:
            return faceShaver();
        default:
            return toothBrush();
    }
}

// The colour each tool gives its accent: the laser's beam, the filler, the power light.
Color32 accent(int tool) {
    // Indexed without a range check, so tool must lie in 0 to kTools - 1, which draw ensures. The
    // grey entries belong to tools 2, 3, 5 and 7, whose part lists have no Accent.
    constexpr std::array<Color32, ItemPictures::kTools> kAccents{{{255, 56, 72, 255},
                                                                  {236, 72, 140, 255},
                                                                  {120, 120, 132, 255},
                                                                  {120, 120, 132, 255},
                                                                  {64, 190, 255, 255},
                                                                  {120, 120, 132, 255},
                                                                  {255, 226, 196, 255},
                                                                  {120, 120, 132, 255},
                                                                  {64, 190, 255, 255},
                                                                  {96, 196, 255, 255}}};
    return kAccents[static_cast<std::size_t>(tool)];
}

Color32 roleColour(Role role, int tool, int skin) {
    const Color32 body = ItemPictures::skinColour(skin);
    switch (role) {
        case Role::Body:
            return body;
        case Role::BodyDark:
            return UiPictures::scaled(body, 0.74f);
        case Role::Metal:
            return {200, 207, 218, 255};
        case Role::MetalDark:
            return {116, 124, 138, 255};
        case Role::Glass:
            return {214, 234, 246, 255};
        case Role::White:
            return {255, 255, 255, 255};
        case Role::Accent:
            return accent(tool);
    }
    return body;
}

// Lit from the left like a cylinder: brighter left of the tool's axis.
Color32 lit(Color32 c, vec2 upright) {
    // Brightness is 1.12 up to x = 0.42, 1.0 on the axis at 0.5 and 0.82 from 0.62 on. It uses the
    // upright x, so the shading turns with the tool.
    const float k = 1.12f - 0.30f * std::clamp((upright.x - 0.42f) / 0.2f, 0.0f, 1.0f);
    return UiPictures::scaled(c, k);
}

float bodyUnion(const std::vector<Part>& parts, vec2 q) {
    // Starts far outside, so a list without a Body part would give a distance that masks the
    // pattern out completely.
    float d = 1e9f;
    for (const Part& part : parts)
        if (part.role == Role::Body) d = std::min(d, part.shape(q));
    return d;
}

// The gold skin twinkles, the pink one is dotted; both only on the tool's body.
float pattern(int skin, vec2 q) {
    if (skin == 1) {
        float d = 1e9f;
        for (const vec2 c : {vec2(0.47f, 0.22f), vec2(0.53f, 0.42f), vec2(0.48f, 0.62f),
                             vec2(0.52f, 0.82f), vec2(0.62f, 0.16f), vec2(0.38f, 0.16f)}) {
            d = std::min(d, Sdf::twinkle(q, c, 0.03f, 0.008f));
        }
        return d;
    }
    if (skin == 2) {
        constexpr float kStep = 0.075f;
        // Repeats one dot in cells 0.075 wide, with each cell's centre at zero. Adding 10 keeps
        // fmod's argument positive, since fmod keeps the sign and slightly negative points would
        // otherwise fall into misplaced cells. The dot's radius is 0.017.
        const vec2 cell{std::fmod(q.x + 10.0f, kStep) - kStep * 0.5f,
                        std::fmod(q.y + 10.0f, kStep) - kStep * 0.5f};
        return glm::length(cell) - 0.017f;
    }
    // Far outside everywhere, so the plain skin gets no pattern.
    return 1e9f;
}

}  // namespace

Color32 ItemPictures::skinColour(int skin) {
    if (skin == 1) return {255, 196, 40, 255};
    if (skin == 2) return {255, 132, 186, 255};
    return {242, 242, 248, 255};
}

engine::Texture2DPtr ItemPictures::picture(int item, int size) {
    static std::map<std::pair<int, int>, engine::Texture2DPtr> drawn;
    // A reference into the map, so the assignment below fills the stored slot. A new key starts as
    // null, which is what triggers the drawing.
    engine::Texture2DPtr& texture = drawn[{item, size}];
    if (!texture)
        texture = BakedAssets::texture("item/" + std::to_string(item) + "/" + std::to_string(size),
                                       [item, size] { return draw(item, size); });
    return texture;
}

engine::Texture2DPtr ItemPictures::draw(int item, int size) {
    // The second remainder brings negative items into range: with kTools at 10, item -3 gives -3 +
    // 10 = 7. Item 13 gives tool 3 in skin 1, and items past the last skin stay on it.
    const int tool = ((item % kTools) + kTools) % kTools;
    const int skin = std::clamp(item / kTools, 0, kSkins - 1);
    auto texture = std::make_shared<engine::Texture2D>(size, size, Color32{0, 0, 0, 0});
    texture->name = "reward_item_" + std::to_string(item);
    VectorPainter painter(*texture, 1.0f);
    const std::vector<Part> parts = toolParts(tool);
    const vec2 c{0.5f, 0.5f};
    // Maps a picture point into the upright frame by turning it about the centre and then
    // shrinking its offset. A point 0.61 from the centre reads the tool at 0.5, which is what
    // makes the tool appear 1.22 times larger.
    auto upright = [c](vec2 p) { return (Sdf::turn(p, c, kTurn) - c) / kZoom + c; };
    painter.fillAll(
        [](vec2 p) {
            return Sdf::circle(p, {0.5f, 0.5f}, 0.47f);
        },
        {255, 255, 255, 110});
    painter.fillAll(
        [&](vec2 p) {
            const vec2 q = upright(p);
            float d = 1e9f;
            for (const Part& part : parts) d = std::min(d, part.shape(q));
            // Multiplying by kZoom turns the distance back into picture units, and subtracting
            // kOutline grows the joint silhouette. It is painted before the parts, so only the rim
            // stays visible.
            return d * kZoom - kOutline;
        },
        {54, 44, 66, 255});
    for (const Part& part : parts) {
        const Color32 colour = roleColour(part.role, tool, skin);
        painter.shadeAll([&](vec2 p) { return part.shape(upright(p)) * kZoom; },
                         [&](vec2 p) { return lit(colour, upright(p)); });
    }
    painter.fillAll(
        [&](vec2 p) {
            const vec2 q = upright(p);
            // max keeps what is inside both the pattern and the body, and adding 0.012 shrinks the
            // body so marks stop short of its edge. Being painted last, the marks also cross
            // details that lie over the body.
            return std::max(pattern(skin, q), bodyUnion(parts, q) + 0.012f) * kZoom;
        },
        {255, 255, 255, 235});
    painter.finish();
    return texture;
}

}  // namespace assets
