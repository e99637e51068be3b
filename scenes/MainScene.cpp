/*
 * Builds the "main" scene: the controller, the data, sound and other components, a UI camera, and
 * the canvas that lies over every scene's own screen. buildMain creates the components, links
 * them, fills the controller's picture tables and then builds the canvas, whose buttons call the
 * controller through a captured pointer. These root objects carry DontDestroyCode, so later scenes
 * find them by name. Pictures are painted in code, and the play icons are cached so that they can
 * be painted piece by piece beforehand. Clips are plain functions of time that set alpha, scale or
 * fill.
 */
#include "scenes/MainScene.h"
#include "scenes/ButtonFaces.h"
#include "scenes/LocalizedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/gen/ItemPictures.h"
#include "assets/gen/PaintBands.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxCode.h"
#include "game/data/ConnectionCode.h"
#include "game/data/DataCode.h"
#include "game/juice/ButtonSquash.h"
#include "game/main/AdjustResolutionRectTransform_Independent.h"
#include "game/main/CanvasCode.h"
#include "game/main/DontDestroyCode.h"
#include "game/main/FPSDisplay.h"
#include "game/main/FixAspectFor2DCamera.h"
#include "game/main/LangCode.h"
#include "game/main/LangTextCode.h"
#include "game/main/MainCode.h"
#include "game/main/RemoteConfigCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"
#include "game/sound/SoundBank.h"
#include "scenes/TextStyle.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using game::MainCode;

// The UI camera's culling mask is made from this number, so an object given another layer would
// not be drawn by that camera. The helpers below set it on each object they create.
constexpr int kUiLayer = 5;

// ---- code-made pictures --------------------------------------------------------------------

// Tool colours by play kind: spots, lips, brows, nose, face line, lashes,
// breast, acne, hair, teeth.
constexpr std::array<Color32, 10> kKindColors = {{{236, 112, 99, 255},
                                                  {231, 76, 140, 255},
                                                  {142, 98, 67, 255},
                                                  {93, 173, 226, 255},
                                                  {165, 105, 189, 255},
                                                  {52, 73, 94, 255},
                                                  {245, 176, 65, 255},
                                                  {88, 214, 141, 255},
                                                  {72, 201, 176, 255},
                                                  {250, 250, 250, 255}}};

// The difference b - a is worked out as an int, so it may be negative: mix(200, 100, 0.25) gives
// 175. Clamping t keeps the result between a and b, so the cast back to a byte cannot wrap.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
}

// Moves all four channels towards b, alpha included; it does not composite b over a. With t = 1
// the result is exactly b, whatever its alpha.
Color32 blend(Color32 a, Color32 b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// A texture painted pixel by pixel from normalised coordinates (-1..1 around the centre).
engine::SpritePtr paint(const std::string& name, int size,
                        const std::function<Color32(float, float)>& shade) {
    auto tex = std::make_shared<engine::Texture2D>(size, size);
    tex->name = name;
    auto& px = tex->pixels();  // writable before the bands share it
    // Each band fills rows from `from` up to, but not including, `to`, so bands write to separate
    // pixels. `shade` is called from inside the bands; the shades in use work only on copied
    // values and must keep to that.
    assets::PaintBands::run(0, size, size, [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < size; ++x) {
                // Adding 0.5 samples the centre of the pixel. For size 8 the first column gives
                // -0.875 and the last 0.875, so the picture stays symmetrical about 0.
                const float u =
                    (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
                const float v =
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
                px[static_cast<std::size_t>(y * size + x)] = shade(u, v);
            }
    });
    // The pixels were written through a plain reference, so the changed area, here the whole
    // square, is declared by hand before Apply.
    tex->markDirty({0, 0, size, size});
    tex->Apply();
    auto sprite = engine::Sprite::Create(tex);
    sprite->name = name;
    return sprite;
}

// A soft-edged disc; 1 inside radius r, fading over one pixel's worth.
float disc(float u, float v, float r) {
    // The fade lies inside the radius: the value is 0 at r and reaches 1 at r - 1/24, about 0.042
    // further in. In a 64-pixel picture one pixel is 0.031 wide, so the edge takes a little over
    // one pixel.
    return std::clamp((r - std::hypot(u, v)) * 24.0f, 0.0f, 1.0f);
}

engine::SpritePtr paintPlayIcon(int kind, bool on) {
    // The colours repeat after the tenth kind: kind 10 gets the colour of kind 0.
    const Color32 tool = kKindColors[static_cast<std::size_t>(kind) % kKindColors.size()];
    const Color32 grey{190, 190, 190, 255};
    const Color32 face = on ? tool : grey;
    const Color32 rim = on ? Color32{255, 255, 255, 255} : Color32{150, 150, 150, 255};
    return paint((on ? "play_icon_on_" : "play_icon_off_") + std::to_string(kind), 64,
                 [=](float u, float v) {
                     // Painted from the back forward: first the rim disc on clear ground, then the
                     // smaller face over it, which leaves a ring between 0.8 and 0.95.
                     Color32 c = blend(Color32{0, 0, 0, 0}, rim, disc(u, v, 0.95f));
                     c = blend(c, face, disc(u, v, 0.8f));
                     // The kind's mark: a small bright dot, offset by kind so icons differ.
                     const float angle = static_cast<float>(kind) * 0.628f;
                     // A step of 0.628 radians is 36 degrees, so ten kinds go round the circle
                     // once. Kind 0 has its dot at the right, (0.35, 0), and kind 5 opposite it,
                     // at about (-0.35, 0).
                     const float du = u - 0.35f * std::cos(angle);
                     const float dv = v - 0.35f * std::sin(angle);
                     return blend(c, rim, disc(du, dv, 0.18f));
                 });
}

// Painted once a run, by the loading scene when it has the frames, and shared.
engine::SpritePtr playIcon(int kind, bool on) {
    // Two slots for each kind, the lit icon first: kind 3 uses slot 6 when on and 7 when off. The
    // kind must be 0 to 9, since the slot number is not wrapped as the colour is.
    // paintPlayIconAhead counts its pieces in this same order, so change both together.
    static std::array<engine::SpritePtr, 2 * kKindColors.size()> painted;
    engine::SpritePtr& icon = painted[static_cast<std::size_t>(kind) * 2 + (on ? 0 : 1)];
    // An empty slot is painted on first request. Later calls return the same sprite, so whoever
    // asks first pays for the painting.
    if (!icon) icon = paintPlayIcon(kind, on);
    return icon;
}

// Reward item i: tool i mod 10 in skin i div 10, drawn as the tool.
engine::SpritePtr rewardItem(int index) {
    return ButtonFaces::sprite(assets::ItemPictures::picture(index));
}

engine::SpritePtr flat(const std::string& name, Color32 color) {
    // One even colour looks the same at any size, so 8 by 8 pixels are enough even for a
    // full-screen cover.
    return paint(name, 8, [=](float, float) { return color; });
}

engine::SpritePtr round(const std::string& name, Color32 color) {
    return paint(name, 64, [=](float u, float v) {
        Color32 c = color;
        // Only alpha falls off at the edge. The colour stays at full strength there, so no dark
        // ring appears where the edge blends with what is behind it.
        c.a = static_cast<std::uint8_t>(std::lround(color.a * disc(u, v, 0.95f)));
        return c;
    });
}

// ---- UI helpers --------------------------------------------------------------------------------

GameObject* uiObject(const std::string& name, GameObject* parent, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size) {
    // Makes an element of fixed size tied to one point of its parent. The anchor is a fraction of
    // the parent, {0, 0} for lower left and {1, 1} for upper right, and the position is the offset
    // from that point: the money box at {1, 1} with {-130, -50} keeps to the upper right corner
    // whatever the screen's size.
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUiLayer;
    auto* rect = go->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the element's real size and not a difference
    // from the parent's.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->setAnchoredPosition(position);
    return go;
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUiLayer;
    go->AddComponent<RectTransform>()->stretchToParent();
    return go;
}

Image* addImage(GameObject* go, engine::SpritePtr sprite, Color color = Color::white(),
                bool hit = false) {
    auto* image = go->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Off unless asked for, so that icons and decorations do not take touches meant for a button
    // beneath them.
    image->raycastTarget = hit;
    return image;
}

Text* addText(GameObject* go, const std::string& text, float fontSize,
              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
              Color color = Color::white()) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = color;
    // A caption lies over its button's face. If it took touches itself, the press could miss the
    // button.
    t->raycastTarget = false;
    // Runs after the fields above are set, so whatever the style writes wins over them.
    TextStyle::apply(*t);
    return t;
}

GameObject* label(const std::string& name, GameObject* parent, const std::string& text,
                  float fontSize, Color color = Color::white()) {
    GameObject* go = stretched(name, parent);
    addText(go, text, fontSize, engine::TextAnchor::MiddleCenter, color);
    return go;
}

GameObject* button(const std::string& name, GameObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, Color32 color, const std::string& caption,
                   std::function<void()> onClick) {
    GameObject* go = uiObject(name, parent, anchor, position, size);
    // The face is the one part of the button that takes touches (hit is true); without it the
    // press would have nothing to land on.
    addImage(go, ButtonFaces::face(size, color), Color::white(), true);
    auto* b = go->AddComponent<engine::Button>();
    // An empty function is not added, since calling one would throw. The settings toggles are
    // built this way and get their listeners from the home scene.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    go->AddComponent<game::ButtonSquash>();
    // Without a caption there is no "Text" child, and localizeCaption then changes nothing on this
    // button.
    if (!caption.empty()) label("Text", go, caption, 34.0f);
    return go;
}

void setAlpha(GameObject* go, float alpha) {
    // Changes the one graphic on this object and not its children's. A null object or one without
    // a graphic is left alone, and the clamp absorbs clip times that run past the end.
    if (auto* graphic = go ? go->GetComponent<engine::Graphic>() : nullptr)
        graphic->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// ---- code-made clips ---------------------------------------------------------------------------

constexpr float kFadeTime = 0.3f;
constexpr float kWindowInTime = 0.25f;
constexpr float kWindowOutTime = 0.2f;
constexpr float kIconPopTime = 0.3f;
constexpr float kIconInterval = 0.15f;
// Used both for the window's starting colour and by the opening and closing clips, so the dimmer
// rests at one strength however it was shown.
constexpr float kWindowDim = 0.6f;

// Overshoots a little and settles at 1, for things that pop in.
float popScale(float t) {
    // Expects a fraction from 0 to 1, not seconds. It gives 0 at the start, peaks at about 1.1
    // near t = 0.58 and comes back to exactly 1 at the end.
    const float s = 1.70158f;
    const float p = t - 1.0f;
    return 1.0f + (s + 1.0f) * p * p * p + s * p * p;
}

void addFadeClips(engine::Animation& anim) {
    anim.AddClip("anim_fade_in", kFadeTime,
                 [](GameObject& go, float t) { setAlpha(&go, t / kFadeTime); });
    anim.AddClip("anim_fade_out", kFadeTime,
                 [](GameObject& go, float t) { setAlpha(&go, 1.0f - t / kFadeTime); });
    // Ignores the time and clears the graphic on any frame it plays, so the short length only has
    // to let it run once.
    anim.AddClip("anim_fade_reset", 0.02f, [](GameObject& go, float) { setAlpha(&go, 0.0f); });
}

void addWindowClips(engine::Animation& anim) {
    anim.AddClip("anim_window_in", kWindowInTime, [](GameObject& go, float t) {
        const float k = t / kWindowInTime;
        // The alpha goes to the dimmer on the window object itself, while the panel only changes
        // size. Halfway in, at 0.125 s, the dimmer is at 0.3 and the panel is already slightly
        // over full size.
        setAlpha(&go, kWindowDim * k);
        if (GameObject* panel = go.FindChild("Window"))
            panel->transform().localScale = glm::vec3(popScale(k));
    });
    anim.AddClip("anim_window_out", kWindowOutTime, [](GameObject& go, float t) {
        // Runs straight from 1 to 0 without overshoot, for dimmer and panel alike. The object is
        // still active at the end, so switching it off is left to whoever plays the clip.
        const float k = 1.0f - t / kWindowOutTime;
        setAlpha(&go, kWindowDim * k);
        if (GameObject* panel = go.FindChild("Window"))
            panel->transform().localScale = glm::vec3(k);
    });
}

void addIconClip(engine::Animation& anim) {
    anim.AddClip("anim_play_icon", kIconPopTime, [](GameObject& go, float t) {
        // popScale starts at 0, where rounding may leave it a hair below. The lower limit keeps
        // the icon from being mirrored by a negative scale.
        go.transform().localScale = glm::vec3(std::max(0.0f, popScale(t / kIconPopTime)));
    });
}

// The bar between N icons fills while the icons after the first pop in.
void addBarClip(engine::Animation& anim, int icons) {
    // One interval for each gap between icons: 2 icons take 0.15 s and 5 take 0.6 s. The count
    // must be at least 2, because with 1 the length would be 0 and the fill would divide by it.
    const float length = static_cast<float>(icons - 1) * kIconInterval;
    anim.AddClip("anim_bar_" + std::to_string(icons) + "icons", length,
                 [length](GameObject& go, float t) {
                     if (GameObject* bar = go.FindChild("Bar"))
                         if (auto* image = bar->GetComponent<Image>())
                             image->setFillAmount(t / length);
                 });
}

// ---- the screen layer --------------------------------------------------------------------------

void buildPlayIcons(GameObject* safeArea, MainCode& main) {
    GameObject* icons =
        uiObject("PlayIcons", safeArea, {0.5f, 1.0f}, {0.0f, -64.0f}, {640.0f, 120.0f});
    // Small and up at the edge, above the faces of the close-ups.
    icons->transform().localScale = glm::vec3(0.72f);
    // A band across the top behind them (the screen's width at this scale, up to its top
    // edge), so they read as the screen's own over a close-up face.
    addImage(uiObject("Band", icons, {0.5f, 0.5f}, {0.0f, -5.0f}, {888.0f, 240.0f}),
             paint("play_icons_band", 32, [](float, float v) {
                 const float k = std::clamp((v + 1.0f) / 0.8f, 0.0f, 1.0f);  // the lower 40 % fades
                 // A smooth step scaled to 0.9, so the band has no visible lower edge. At v = -0.6
                 // k is 0.5 and the alpha 0.45; from v = -0.2 upward it stays at 0.9.
                 const float a = 0.9f * k * k * (3.0f - 2.0f * k);
                 return Color32{255, 240, 246, static_cast<std::uint8_t>(std::lround(255.0f * a))};
             }));
    // One bar for each row length from 2 to 5, as a single icon has nothing to join. All bars and
    // all icon sets are built at the same centre point; neither the spreading of the icons nor the
    // choice of a bar happens here.
    for (int n = 2; n <= 5; ++n) {
        // The bar runs from the centre of the first icon to that of the last at 140 apart: 5 icons
        // give 560, from -280 to 280.
        const float width = static_cast<float>(n - 1) * 140.0f;
        GameObject* group =
            uiObject("Bar_" + std::to_string(n) + "icons", icons, {0.5f, 0.5f}, {}, {width, 14.0f});
        addBarClip(*group->AddComponent<engine::Animation>(), n);
        // The bar clip looks for this child by the name "Bar", so the two must be renamed
        // together.
        GameObject* bar = stretched("Bar", group);
        Image* fill = addImage(bar, flat("bar_fill", {255, 214, 102, 255}));
        // As a Filled image the bar is drawn only as far as its fill amount, from the left. It
        // starts at 0 and the clip takes it to 1.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillOrigin = Image::OriginLeft;
        fill->setFillAmount(0.0f);
    }
    for (int i = 0; i < 8; ++i) {
        GameObject* set =
            uiObject("Set" + std::to_string(i), icons, {0.5f, 0.5f}, {}, {100.0f, 100.0f});
        addIconClip(*set->AddComponent<engine::Animation>());
        // Both faces start without a sprite. The pictures for them are kept in the controller's
        // tables, filled by fillPictures, since the kind shown in a set is not known here.
        addImage(stretched("Off", set), nullptr);
        addImage(stretched("On", set), nullptr);
        addImage(uiObject("Mark", set, {0.5f, 0.0f}, {0.0f, -18.0f}, {28.0f, 28.0f}),
                 round("play_icon_mark", {255, 82, 82, 255}));
        GameObject* check = uiObject("Check", set, {1.0f, 1.0f}, {-14.0f, -14.0f}, {44.0f, 44.0f});
        addImage(check, round("play_icon_check", {46, 204, 113, 255}));
        label("Text", check, "✓", 30.0f);
    }
    // Only the parent is stored, so the bars and sets have to be reached through it by their
    // names.
    main.objectUIPlayIcons = icons;
}

void buildHud(GameObject* canvas, MainCode& main) {
    // The HUD sits in its own inset area, while fade, loading screen and windows hang directly on
    // the canvas and cover it to the edges.
    GameObject* safeArea = stretched("SafeArea", canvas);
    auto* adjust = safeArea->AddComponent<game::AdjustResolutionRectTransform_Independent>();
    adjust->NormalOffset = {20, 0, 0, 0};
    adjust->iPhoneXPortraitOffset = {88, 68, 0, 0};
    adjust->iPhoneXLandscapeOffset = {0, 42, 88, 88};

    buildPlayIcons(safeArea, main);
    // The handlers below copy this pointer, so the controller must live at least as long as the
    // canvas. Both carry DontDestroyCode.
    MainCode* m = &main;
    main.objectUIOkButton =
        button("OkButton", safeArea, {0.5f, 0.0f}, {0.0f, 150.0f}, {260.0f, 110.0f},
               {46, 204, 113, 255}, "OK", [m] { m->pushedOkButton(); });
    localizeCaption(main.objectUIOkButton, "LANG_UI_OK");

    // Where the OK button comes once the hint has gone, clear of the face and the lash tray.
    GameObject* mugen = uiObject("Mugen", safeArea, {0.5f, 0.0f}, {0.0f, 150.0f}, {560.0f, 100.0f});
    addImage(mugen, flat("mugen", {0, 0, 0, 150}));
    GameObject* hint = label("Text", mugen, "Drag the tool over the face!", 30.0f);
    // localize has just added the LangTextCode and returns the same object, so the lookup in this
    // chain finds it.
    localize(hint, "LANG_UI_DRAG_TOOL")->GetComponent<game::LangTextCode>()->PLAY_KEY =
        "LANG_UI_HINT_PLAY";
    // Has to follow label(), which applies the text style; set earlier, this outline could be
    // overwritten by it.
    hint->GetComponent<engine::Text>()->outlineColor = engine::Color::black();
    main.objectUIMugen = mugen;

    GameObject* money =
        uiObject("Money", safeArea, {1.0f, 1.0f}, {-130.0f, -50.0f}, {240.0f, 64.0f});
    addImage(money, flat("money_back", {0, 0, 0, 150}));
    addImage(uiObject("Coin", money, {0.0f, 0.5f}, {32.0f, 0.0f}, {48.0f, 48.0f}),
             ButtonFaces::coin());
    // The amount is right-aligned in a box to the right of the coin, so as the number grows it
    // extends leftwards and its last digit stays in place.
    GameObject* amount = uiObject("TMP", money, {0.5f, 0.5f}, {24.0f, 0.0f}, {170.0f, 60.0f});
    addText(amount, "0", 36.0f, engine::TextAnchor::MiddleRight);
    main.objectUIMoney = money;

    GameObject* debugText =
        uiObject("DebugText", safeArea, {0.0f, 1.0f}, {170.0f, -120.0f}, {320.0f, 40.0f});
    addText(debugText, "", 22.0f, engine::TextAnchor::MiddleLeft, Color{1.0f, 1.0f, 0.0f, 1.0f});
    main.objectUIDebugText = debugText;

    // Said on every screen while progress is not reaching the store.
    GameObject* saveNotice =
        uiObject("SaveNotice", safeArea, {0.5f, 1.0f}, {0.0f, -170.0f}, {680.0f, 56.0f});
    addImage(saveNotice, flat("save_notice", {150, 30, 30, 210}));
    // The text sits at "Window/Text", as in the message windows, so one lookup path works for all
    // of them.
    GameObject* noticeWindow =
        uiObject("Window", saveNotice, {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 52.0f});
    addText(uiObject("Text", noticeWindow, {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 52.0f}), "", 22.0f,
            engine::TextAnchor::MiddleCenter, Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Hidden until needed; the controller holds the object and can show it.
    saveNotice->SetActive(false);
    main.objectUISaveNotice = saveNotice;

    const Color32 debugColor{80, 80, 80, 200};
    main.objectUIButtonDebugIntro =
        button("ButtonDebugIntro", safeArea, {0.0f, 0.0f}, {60.0f, 300.0f}, {100.0f, 60.0f},
               debugColor, "Home", [m] { m->pushedDebugIntroButton(); });
    main.objectUIButtonDebugBack =
        button("ButtonDebugBack", safeArea, {0.0f, 0.0f}, {60.0f, 230.0f}, {100.0f, 60.0f},
               debugColor, "<", [m] { m->pushedDebugBackButton(); });
    main.objectUIButtonDebugForward =
        button("ButtonDebugForward", safeArea, {0.0f, 0.0f}, {60.0f, 160.0f}, {100.0f, 60.0f},
               debugColor, ">", [m] { m->pushedDebugForwardButton(); });

    GameObject* fps =
        uiObject("FPSDisplay", safeArea, {1.0f, 0.0f}, {-130.0f, 30.0f}, {240.0f, 40.0f});
    addText(fps, "", 20.0f, engine::TextAnchor::MiddleRight);
    fps->AddComponent<game::FPSDisplay>();
    fps->SetActive(false);  // a developer switches it on
}

// A full-screen dimmer with a panel "Window"; built hidden, opened by MainCode.
GameObject* windowFrame(const std::string& name, GameObject* canvas, glm::vec2 panelSize,
                        GameObject*& panel) {
    GameObject* window = stretched(name, canvas);
    // The dimmer takes touches, so while a window is open nothing beneath it can be pressed. Its
    // colour starts at the strength on which the opening clip ends.
    addImage(window, flat("window_dim", {0, 0, 0, 255}), Color{0, 0, 0, kWindowDim}, true);
    // The clips go on the outer object and find the panel by its name "Window", so the panel must
    // stay a direct child with that name.
    addWindowClips(*window->AddComponent<engine::Animation>());
    // Handed back through the reference parameter, because the caller puts its content in the
    // panel but shows and hides the outer window.
    panel = uiObject("Window", window, {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    addImage(panel, flat("window_panel", {255, 250, 245, 255}), Color::white(), true);
    return window;
}

// Shared by the system and the error window, which differ only in name and in what OK calls. The
// message starts empty, so it has to be written before the window is opened, or the panel shows
// blank.
GameObject* messageWindow(const std::string& name, GameObject* canvas,
                          std::function<void()> onConfirm) {
    GameObject* panel = nullptr;
    GameObject* window = windowFrame(name, canvas, {540.0f, 380.0f}, panel);
    GameObject* text = uiObject("Text", panel, {0.5f, 0.5f}, {0.0f, 50.0f}, {480.0f, 220.0f});
    addText(text, "", 30.0f, engine::TextAnchor::MiddleCenter, Color{0.2f, 0.2f, 0.2f, 1.0f});
    localizeCaption(button("Button", panel, {0.5f, 0.0f}, {0.0f, 70.0f}, {240.0f, 90.0f},
                           {52, 152, 219, 255}, "OK", std::move(onConfirm)),
                    "LANG_UI_OK");
    window->SetActive(false);
    return window;
}

void buildWindows(GameObject* canvas, MainCode& main) {
    MainCode* m = &main;
    GameObject* panel = nullptr;
    GameObject* settings = windowFrame("SettingsWindow", canvas, {540.0f, 620.0f}, panel);
    // The title first fills the whole panel; raising its lower edge by 480 leaves the top 140 of
    // the 620-high panel to centre it in. The chain works because localize returns the label it
    // was given.
    localize(label("Title", panel, "Settings", 40.0f, Color{0.2f, 0.2f, 0.2f, 1.0f}),
             "LANG_UI_SETTINGS")
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.0f, 480.0f});
    const Color32 on{46, 204, 113, 255};
    const Color32 off{160, 160, 160, 255};
    // The On and Off buttons of a setting lie on the same spot with only On active at first, so a
    // switch means hiding one and showing the other. They get no handler here: the home scene
    // finds them by name and binds them on each visit.
    localizeCaption(button("ButtonSoundOn", panel, {0.5f, 1.0f}, {0.0f, -200.0f}, {360.0f, 90.0f},
                           on, "Sound: ON", {}),
                    "LANG_UI_SOUND_ON");
    localizeCaption(button("ButtonSoundOff", panel, {0.5f, 1.0f}, {0.0f, -200.0f}, {360.0f, 90.0f},
                           off, "Sound: OFF", {}),
                    "LANG_UI_SOUND_OFF")
        ->SetActive(false);
    localizeCaption(button("ButtonVibOn", panel, {0.5f, 1.0f}, {0.0f, -310.0f}, {360.0f, 90.0f}, on,
                           "Vibration: ON", {}),
                    "LANG_UI_VIB_ON");
    localizeCaption(button("ButtonVibOff", panel, {0.5f, 1.0f}, {0.0f, -310.0f}, {360.0f, 90.0f},
                           off, "Vibration: OFF", {}),
                    "LANG_UI_VIB_OFF")
        ->SetActive(false);
    localizeCaption(button("ButtonInfo", panel, {0.5f, 0.0f}, {0.0f, 90.0f}, {360.0f, 70.0f},
                           {52, 152, 219, 255}, "Privacy Policy", [m] { m->pushedInfoButton(); }),
                    "LANG_UI_PRIVACY_POLICY");
    // The caption is a sign and not a word, so it is not localized.
    button("ButtonClose", panel, {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f}, {231, 76, 60, 255},
           "×", [m] { m->pushedCloseButton(); });
    settings->SetActive(false);
    main.objectUISettingsWindow = settings;

    main.objectUISystemWindow =
        messageWindow("SystemWindow", canvas, [m] { m->pushedSystemButton(); });
    main.objectUIErrorWindow =
        messageWindow("ErrorWindow", canvas, [m] { m->pushedErrorButton(); });
}

void buildCovers(GameObject* canvas, MainCode& main) {
    GameObject* fade = stretched("Fade", canvas);
    // Starts fully clear and takes no touches, so it can stay active all the time. The sprite is
    // already black, and the fade clips change nothing but its alpha.
    addImage(fade, flat("fade", {0, 0, 0, 255}), Color{0, 0, 0, 0});
    addFadeClips(*fade->AddComponent<engine::Animation>());
    main.objectUIFade = fade;

    GameObject* logo =
        uiObject("LoadingLogo", canvas, {0.5f, 0.5f}, {0.0f, 120.0f}, {360.0f, 360.0f});
    // Logo and gauge are left active, unlike the windows, so they are on screen as soon as the
    // scene is built.
    addImage(logo, ButtonFaces::logo());
    // The name sits on the badge's dark lower part.
    addText(uiObject("Text", logo, {0.5f, 0.5f}, {0.0f, -92.0f}, {340.0f, 96.0f}), "Glowfix",
            64.0f);
    main.objectUILoadingLogo = logo;

    GameObject* gauge =
        uiObject("LoadingGauge", canvas, {0.5f, 0.5f}, {0.0f, -220.0f}, {420.0f, 32.0f});
    addImage(gauge, flat("gauge_frame", {60, 60, 60, 255}));
    GameObject* gaugeIn = stretched("LoadingGaugeIn", gauge);
    // Lies over the frame at the same size. The controller gets frame and fill separately, the one
    // to show or hide the gauge and the other to set its progress.
    Image* fill = addImage(gaugeIn, flat("gauge_fill", {255, 120, 160, 255}));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::OriginLeft;
    fill->setFillAmount(0.0f);
    main.objectUILoadingGauge = gauge;
    main.objectUILoadingGaugeIn = gaugeIn;
}

void buildScreenLayer(MainCode& main) {
    // Other scenes search for the canvas by this constant; the home scene reaches the settings
    // window that way.
    GameObject* canvas = GameObject::Create(std::string(kMainCanvasName));
    canvas->layer = kUiLayer;
    canvas->AddComponent<RectTransform>();
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->sortingOrder = 100;  // over every scene's own screen
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<game::CanvasCode>();
    canvas->AddComponent<game::DontDestroyCode>();
    // Draw order: HUD, fade, loading overlay, then the windows, so a message
    // (the loading scene's connection error) is read over the loading screen.
    buildHud(canvas, main);
    buildCovers(canvas, main);
    buildWindows(canvas, main);
}

// ---- the surviving components
// --------------------------------------------------------------------

template <typename T>
T* persistent(const std::string& name) {
    // Each component gets a root object of its own, named by the caller, so it can be looked up by
    // name from later scenes.
    GameObject* go = GameObject::Create(name);
    go->AddComponent<game::DontDestroyCode>();
    return go->AddComponent<T>();
}

GameObject* audioPlayer(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // Silent until told to play. The players are children of the sound object and stay alive with
    // it, which is why they carry no DontDestroyCode themselves.
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    return go;
}

game::SoundCode* buildSound() {
    auto* sound = persistent<game::SoundCode>("SoundCode");
    GameObject& root = sound->gameObject();
    // Music, effects and tool sounds have separate sources, so starting one does not cut off
    // another.
    sound->objectAudioBGM = audioPlayer("AudioBGM", &root);
    sound->objectAudioSE0 = audioPlayer("AudioSE0", &root);
    sound->objectAudioSE1 = audioPlayer("AudioSE1", &root);
    sound->objectAudioSE2 = audioPlayer("AudioSE2", &root);
    sound->objectAudioSE3 = audioPlayer("AudioSE3", &root);
    sound->objectAudioToolLoop = audioPlayer("AudioToolLoop", &root);
    sound->objectAudioToolHit = audioPlayer("AudioToolHit", &root);
    // Only slots 1 and 2 are given music; slot 0 is not assigned.
    sound->audioClipBgm[1] = game::SoundBank::clip(game::SoundBank::kGameMusic);
    sound->audioClipBgm[2] = game::SoundBank::clip(game::SoundBank::kClinicMusic);
    sound->audioClipSe[game::SoundCode::SE_BUTTON] =
        game::SoundBank::clip(game::SoundBank::kButton);
    sound->audioClipSe[game::SoundCode::SE_COIN] = game::SoundBank::clip(game::SoundBank::kCoin);
    sound->audioClipSe[game::SoundCode::SE_SUCCESS] =
        game::SoundBank::clip(game::SoundBank::kSuccess);
    sound->audioClipSe[game::SoundCode::SE_FAIL] = game::SoundBank::clip(game::SoundBank::kFail);
    sound->audioClipSe[game::SoundCode::SE_NEW_ITEM] =
        game::SoundBank::clip(game::SoundBank::kNewItem);
    // Runs over the whole tool table, so its size constant must cover the kinds for which a tool
    // sound is wanted.
    for (int kind = 0; kind < game::SoundCode::kToolTableSize; ++kind) {
        sound->audioClipToolLoop[static_cast<std::size_t>(kind)] = game::SoundBank::toolLoop(kind);
        sound->audioClipToolHit[static_cast<std::size_t>(kind)] = game::SoundBank::toolHit(kind);
    }
    return sound;
}

game::FixAspectFor2DCamera* buildCamera() {
    GameObject* go = GameObject::Create("UICamera");
    go->AddComponent<game::DontDestroyCode>();
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = game::FixAspectFor2DCamera::kReferenceSize;
    // Only depth is cleared, so the picture drawn by cameras of lower depth stays and the UI goes
    // on top. Clearing colour here would wipe the scene beneath.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    // The mask has one bit for each layer; layer 5 gives 32, so this camera sees the UI layer and
    // nothing else.
    camera->cullingMask = 1 << kUiLayer;
    camera->depth = 100.0f;
    go->transform().localPosition = {0.0f, 0.0f, -10.0f};
    return go->AddComponent<game::FixAspectFor2DCamera>();
}

// Takes the icons from the cache, where any painted beforehand are ready; the rest are painted
// now. If none were, all 20 are painted in this one call, which makes loading the scene slower.
// The reward loop follows the size of the controller's own table.
void fillPictures(MainCode& main) {
    for (int kind = 0; kind < static_cast<int>(kKindColors.size()); ++kind) {
        main.spritePlayIconOn[static_cast<std::size_t>(kind)] = playIcon(kind, true);
        main.spritePlayIconOff[static_cast<std::size_t>(kind)] = playIcon(kind, false);
    }
    for (int i = 0; i < static_cast<int>(main.spriteRewardItem.size()); ++i)
        main.spriteRewardItem[static_cast<std::size_t>(i)] = rewardItem(i);
}

void buildMain() {
    auto* main = persistent<MainCode>("MainCode");
    auto* data = persistent<game::DataCode>("DataCode");
    auto* connection = persistent<game::ConnectionCode>("ConnectionCode");
    auto* remote = persistent<game::RemoteConfigCode>("RemoteConfigCode");
    auto* sound = buildSound();
    auto* utility = persistent<game::UtilityCode>("UtilityCode");
    auto* lang = persistent<game::LangCode>("LangCode");
    // Nothing is linked to this component here; it only has to exist.
    persistent<game::MaxCode>("MaxCode");
    auto* fixAspect = buildCamera();

    // The links are set after all the objects are made, since controller and remote config point
    // at each other and neither could be given its link earlier.
    main->dataCode = data;
    main->soundCode = sound;
    main->fixAspectFor2DCamera = fixAspect;
    main->utilityCode = utility;
    main->remoteConfigCode = remote;
    main->langCode = lang;
    connection->mainCode = main;
    connection->dataCode = data;
    remote->mainCode = main;

    fillPictures(*main);
    // Comes last because the canvas builders store their objects in the controller and bind its
    // methods to the buttons.
    buildScreenLayer(*main);
}

}  // namespace

// Lets the icons be painted one at a time before this scene loads. Pieces run from 0 to 19, two
// for each kind with the lit one first: piece 7 is kind 3, unlit. A number outside that range
// gives null, so a caller can count upwards until nothing comes back. The sprite goes into the
// shared cache, and playIcon finds it there later.
engine::SpritePtr paintPlayIconAhead(int piece) {
    if (piece < 0 || piece >= static_cast<int>(2 * kKindColors.size())) return nullptr;
    return playIcon(piece / 2, piece % 2 == 0);
}

void registerMainScene() {
    engine::SceneManager::registerScene("main", buildMain);
}

}  // namespace scenes
