/*
 * Builds the result screen and registers it under "result". buildResult creates the ResultCode
 * first, because the later steps make objects and store pointers to them in its fields. The lit
 * stars, the gauge fill and the face icons start hidden or empty, ready for the play of the
 * result. The face icons are painted in code and kept in a static cache, the one piece of state
 * here that outlives a visit.
 */
#include "scenes/ResultScene.h"

#include "game/juice/CoinFly.h"
#include "scenes/ButtonFaces.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "assets/gen/PicturePainter.h"
#include "engine/anim/Animation.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/dayloop/ResultCode.h"
#include "scenes/LocalizedText.h"
#include "scenes/dayloop/DayLoopCustomer.h"
#include "scenes/dayloop/DayLoopUi.h"

namespace scenes {
namespace {

using engine::GameObject;
using game::ResultCode;
using namespace dayloop;

constexpr float kStarGrowTime = 0.3f;

// Face icons by stars, from sad to delighted.
constexpr std::array<engine::Color32, 5> kFaceColors = {{{120, 144, 156, 255},
                                                         {149, 165, 166, 255},
                                                         {241, 196, 15, 255},
                                                         {243, 156, 18, 255},
                                                         {231, 76, 140, 255}}};

constexpr int kFaceIconSize = 128;

// Scales the colour channels and keeps alpha. `k` must lie in 0..1, since a larger factor could
// push a channel past what a byte holds; at 0.75 a red of 241 gives 180.75, rounded to 181.
engine::Color32 darker(engine::Color32 c, float k) {
    auto f = [k](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * k)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// A round face whose mouth bends with `mood`: -1 frowns, 0 is straight, 1 smiles.
void paintFace(assets::PicturePainter& painter, engine::Color32 color, float mood) {
    const engine::Color32 ink{60, 36, 40, 255};
    // The darker disc goes down first with a radius 0.04 larger, so the second disc leaves it
    // showing as a rim.
    painter.disc({0.5f, 0.5f}, 0.47f, darker(color, 0.75f), 0.04f);
    painter.disc({0.5f, 0.5f}, 0.43f, color, 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        painter.ellipse({0.5f + side * 0.15f, 0.60f}, {0.045f, 0.07f}, 0.0f, ink, 0.2f);
        painter.disc({0.5f + side * 0.15f - 0.012f, 0.625f}, 0.014f, {255, 255, 255, 230}, 0.3f);
        // Brows tilt up at the middle on a sad face.
        const float inner = 0.75f + 0.03f * std::max(0.0f, -mood);
        // At mood -1 the inner end sits at 0.78 and the outer at 0.73; max() gives level brows at
        // 0.75 for moods from 0 up.
        const float outer = 0.75f - 0.02f * std::max(0.0f, -mood);
        painter.stroke({0.5f + side * 0.09f, inner}, {0.5f + side * 0.21f, outer}, 0.03f, ink,
                       0.3f);
    }
    // The mouth: a chain of short strokes along a parabola.
    constexpr int kSegments = 12;
    const float bend = 3.0f * mood;
    // y grows upwards. At mood 1 the ends, x = -0.15 and 0.15, give 0.33 + 3 * (0.0225 - 0.011) =
    // 0.3645 and the middle gives 0.33 - 0.033 = 0.297, a smile. A negative mood flips the curve,
    // and 0 leaves a line at 0.33.
    auto mouth = [bend](float x) { return glm::vec2{0.5f + x, 0.33f + bend * (x * x - 0.011f)}; };
    for (int i = 0; i < kSegments; ++i) {
        // Each segment ends at the x where the next begins, 0.025 further on, so the strokes join
        // without gaps.
        const float a = -0.15f + 0.30f * static_cast<float>(i) / kSegments;
        const float b = -0.15f + 0.30f * static_cast<float>(i + 1) / kSegments;
        painter.stroke(mouth(a), mouth(b), 0.045f, ink, 0.25f);
    }
    // Strictly above 0.5, so 4 stars, whose mood is exactly 0.5, get no cheeks.
    if (mood > 0.5f)  // delighted: rosy cheeks
        for (float side : {-1.0f, 1.0f})
            painter.ellipse({0.5f + side * 0.27f, 0.44f}, {0.06f, 0.04f}, 0.0f,
                            {255, 120, 140, 140}, 0.8f);
}

engine::SpritePtr paintFaceSprite(int stars, engine::Color32 color) {
    auto texture = std::make_shared<engine::Texture2D>(kFaceIconSize, kFaceIconSize,
                                                       engine::Color32{0, 0, 0, 0});
    texture->name = "face_" + std::to_string(stars);
    assets::PicturePainter painter(*texture);
    // Maps 1..5 stars to -1, -0.5, 0, 0.5 and 1, with 3 stars as the neutral middle. The casts
    // come before the division, which would otherwise drop the halves.
    const float mood = static_cast<float>(stars - 3) / static_cast<float>(ResultCode::STAR_MAX - 3);
    paintFace(painter, color, mood);
    texture->markDirty({0, 0, kFaceIconSize, kFaceIconSize});
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = texture->name;
    return sprite;
}

// The same five faces every visit: painted on the first, then shared.
engine::SpritePtr faceSprite(int stars) {
    // `stars` must be 1..STAR_MAX, as it indexes both this array and kFaceColors without a check.
    // A null entry means that face is not painted yet.
    static std::array<engine::SpritePtr, ResultCode::STAR_MAX> painted;
    engine::SpritePtr& face = painted[static_cast<std::size_t>(stars - 1)];
    if (face) return face;
    face = paintFaceSprite(stars, kFaceColors[static_cast<std::size_t>(stars - 1)]);
    face->texture()->pack();  // kept for later days: it waits packed until drawn
    return face;
}

void buildStars(GameObject* base) {
    for (int i = 0; i < ResultCode::STAR_MAX; ++i) {
        GameObject* star = rect("Star" + std::to_string(i), base, {0.5f, 0.5f},
                                {-200.0f + 100.0f * static_cast<float>(i), 40.0f}, {84.0f, 84.0f});
        addImage(stretched("Off", star), ButtonFaces::star(false));
        GameObject* on = stretched("On", star);
        addImage(on, ButtonFaces::star(true));
        // Activated at zero scale; grows in as it appears.
        auto* grow = on->AddComponent<engine::Animation>();
        addPopClip(*grow, "anim_star_on", kStarGrowTime);
        // Makes the pop the default clip. playAutomatically keeps its default here, while
        // buildFaces turns it off, because a star's pop belongs to its activation.
        grow->clip = grow->GetClip("anim_star_on");
        on->SetActive(false);
    }
    GameObject* gauge = rect("Gauge", base, {0.5f, 0.5f}, {0.0f, -50.0f}, {480.0f, 30.0f});
    addImage(gauge, solidSprite("gauge_back", {90, 90, 90, 255}));
    engine::Image* fill =
        addImage(stretched("In", gauge), solidSprite("gauge_in", {255, 150, 180, 255}));
    // Filled shows a fraction of the picture, so the bar grows from the left without its rectangle
    // being resized; 0 starts it empty.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::OriginLeft;
    fill->setFillAmount(0.0f);
}

GameObject* buildFaces(GameObject* canvas) {
    // Beside her head, opposite the goal picture: her own face and mouth stay in view.
    GameObject* faces = rect("Faces", canvas, {0.0f, 1.0f}, {105.0f, -330.0f}, {150.0f, 150.0f});
    // The faces fill the same rectangle and start hidden, so two active ones would cover each
    // other. The clip sits on the parent, so a single pop serves whichever face is active.
    for (int n = 1; n <= ResultCode::STAR_MAX; ++n) {
        GameObject* face = stretched("Face" + std::to_string(n), faces);
        addImage(face, faceSprite(n));
        face->SetActive(false);
    }
    auto* clips = faces->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    addPopClip(*clips, "anim_face_icon_in", 0.4f);
    return faces;
}

// Coins fly from the counted pay up to the money counter while it counts.
void addCoinFly(GameObject* canvas, ResultCode* code, GameObject* from) {
    GameObject* layer = stretched("CoinFly", canvas);
    auto* fly = layer->AddComponent<game::CoinFly>();
    fly->resultCode = code;
    fly->from = from;
    const engine::SpritePtr coin = ButtonFaces::coin();
    for (std::size_t i = 0; i < fly->coins.size(); ++i) {
        GameObject* go = rect("Coin" + std::to_string(i), layer, {0.5f, 0.5f}, {}, {44.0f, 44.0f});
        addImage(go, coin);
        fly->coins[i] = go;
    }
}

// Hands ResultCode the objects it works with. The button callbacks capture `code` as a raw
// pointer, so it must live as long as the buttons do.
void buildScreen(ResultCode* code) {
    GameObject* canvas = sceneCanvas("Canvas");
    GameObject* logo = rect("Logo", canvas, {0.5f, 1.0f}, {0.0f, -200.0f}, {400.0f, 90.0f});
    addText(logo, "Result", 60.0f, {0.85f, 0.3f, 0.45f, 1.0f});
    localize(logo, "LANG_UI_RESULT");
    code->objectUILogo = logo;

    GameObject* frame =
        rect("PhotoFrame", canvas, {1.0f, 1.0f}, {-115.0f, -330.0f}, {190.0f, 250.0f});
    addImage(frame, solidSprite("result_photo_frame", {255, 255, 255, 255}));
    // Centred and 14 units smaller each way, so 7 units of the white frame show on every side. The
    // Image has no sprite yet.
    GameObject* photo = rect("Photo", frame, {0.5f, 0.5f}, {0.0f, 0.0f}, {176.0f, 236.0f});
    addImage(photo, nullptr);
    code->objectUIPhoto = photo;

    GameObject* base = rect("ResultBase", canvas, {0.5f, 0.0f}, {0.0f, 460.0f}, {560.0f, 200.0f});
    addImage(base, solidSprite("result_base", {255, 255, 255, 200}));
    buildStars(base);
    code->objectUIResultBase = base;

    GameObject* gaugeText =
        rect("GaugeText", canvas, {0.5f, 0.0f}, {0.0f, 330.0f}, {400.0f, 60.0f});
    addText(gaugeText, "+0", 44.0f, {0.95f, 0.6f, 0.1f, 1.0f});
    code->objectUIGaugeText = gaugeText;
    code->objectUIFaces = buildFaces(canvas);
    addCoinFly(canvas, code, gaugeText);

    code->objectUIButtonNext =
        button("ButtonNext", canvas, {0.5f, 0.0f}, {0.0f, 200.0f}, {420.0f, 110.0f},
               {46, 204, 113, 255}, "x3 (watch ad)", [code] { code->pushedNextButton(); });
    code->objectUIButtonNoThanks =
        button("ButtonNoThanks", canvas, {0.5f, 0.0f}, {0.0f, 80.0f}, {260.0f, 70.0f},
               {160, 160, 160, 255}, "No thanks", [code] { code->pushedNoThanksButton(); });
    localizeCaption(code->objectUIButtonNext, "LANG_UI_TRIPLE_WATCH_AD");
    localizeCaption(code->objectUIButtonNoThanks, "LANG_UI_NO_THANKS");
}

void buildResult() {
    auto* code = GameObject::Create("ResultCode")->AddComponent<ResultCode>();
    sceneCamera("Main Camera", kCustomerCameraPosition, kCustomerLookAt);
    const CustomerParts customer = addCustomer("RESULT");
    code->womanCode = customer.womanCode;
    code->objectWoman = customer.animated;
    // The two effects stand 0.26 to either side of the point the camera looks at and 0.22 above
    // it, placed without a parent rather than under the customer.
    code->effectRainbow[0] =
        addEffect("EffectRainbow0", nullptr, kCustomerLookAt + glm::vec3{-0.26f, 0.22f, 0.0f},
                  {0.35f, 0.7f, 1.0f, 1.0f}, 60);
    code->effectRainbow[1] =
        addEffect("EffectRainbow1", nullptr, kCustomerLookAt + glm::vec3{0.26f, 0.22f, 0.0f},
                  {1.0f, 0.4f, 0.75f, 1.0f}, 60);
    buildScreen(code);
}

}  // namespace

void registerResultScene() {
    engine::SceneManager::registerScene("result", buildResult);
}

}  // namespace scenes
