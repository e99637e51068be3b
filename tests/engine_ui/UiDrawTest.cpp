// The screen layer: images (fills, sprites, mirroring), draw order, control
// tints, texts in English and Japanese, and drawn rectangles that match the
// hit-test rectangles at every screen size.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/UiRenderer.h"

namespace engine {
namespace {

constexpr Color32 kBackground{0, 0, 0, 255};

// Draws the UI of a World into memory and reads pixels back. At 320 by 568 an image of 300 by 300
// units at {0, 0} is 150 pixels wide around (160, 284), so it spans x 85 to 235 and y 209 to 359,
// with y growing upwards.
class UiDraw : public ::testing::Test {
  protected:
    World world;
    GameObject* canvasObject = nullptr;
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();

    void SetUp() override {
        Screen::width = 320;  // half the reference layout: canvas units are half a pixel
        Screen::height = 568;
        Input::setSource(input);
        canvasObject = canvas("Canvas", 0);
    }
    GameObject* canvas(const std::string& name, int order) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<Canvas>()->sortingOrder = order;
        o->AddComponent<CanvasScaler>();
        return o;
    }
    Image* image(const std::string& name, glm::vec2 at, glm::vec2 size, Color color,
                 GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(at);
        auto* img = o->AddComponent<Image>();
        img->color = color;
        return img;
    }
    // Each call makes a new buffer of the current Screen size, so a test can change Screen or the
    // scene and draw again without traces of the last picture.
    FrameBuffer draw(UiRenderer renderer = UiRenderer()) {
        FrameBuffer fb(Screen::width, Screen::height);
        fb.clear(kBackground);
        renderer.render(fb.surface());
        return fb;
    }
    // Reads the pixel at a fraction of the rectangle, {0, 0} being its bottom left. On a rectangle
    // from x 85, 150 wide, 0.2 gives 85 + 30 = 115. Keep n below 1, since 1 lands just past the
    // edge.
    static Color32 at(const FrameBuffer& fb, const Rect& r, glm::vec2 n) {
        return fb.pixel(static_cast<int>(r.x + n.x * r.width),
                        static_cast<int>(r.y + n.y * r.height));
    }
};

// Bounds are inclusive pixel positions. The starting values are inside out, so the first drawn
// pixel sets all four, and x1 stays at -1 when nothing was drawn.
struct BoundingBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    [[nodiscard]] bool empty() const { return x1 < 0; }
};

BoundingBox boxOf(const FrameBuffer& fb, Color32 background) {
    BoundingBox b;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (!(fb.pixel(x, y) == background)) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
    return b;
}

TEST_F(UiDraw, FilledImagesCutTheirRectangleByMethodOriginAndDirection) {
    using M = Image::FillMethod;
    // Each case names one point that must be filled and one that must not, as fractions of the
    // rectangle. Horizontal 0.3 from origin 0 fills x up to 0.3, so 0.2 is red and 0.4 is not;
    // from origin 1 it fills from 0.7 to the right edge. A clockwise quarter from the top is the
    // upper right quadrant, which holds {0.9, 0.6} but not {0.4, 0.9}. Half of Radial90 from
    // origin 0 ends on the diagonal, leaving {0.2, 0.8} in and {0.8, 0.2} out.
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec2 inside, outside;
    } cases[] = {
        {M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {M::Vertical, 0, true, 0.5f, {0.5f, 0.3f}, {0.5f, 0.7f}},
        {M::Vertical, 1, true, 0.5f, {0.5f, 0.7f}, {0.5f, 0.3f}},
        {M::Radial360, 2, true, 0.25f, {0.9f, 0.6f}, {0.4f, 0.9f}},   // from the top, clockwise
        {M::Radial360, 2, false, 0.25f, {0.1f, 0.6f}, {0.6f, 0.9f}},  // from the top, anticlockwise
        {M::Radial360, 0, false, 0.5f, {0.9f, 0.5f}, {0.1f, 0.5f}},   // from the bottom round the
                                                                      // right
        {M::Radial180, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {M::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    };
    Image* gauge = image("Gauge", {0, 0}, {300, 300}, Color{1, 0, 0, 1});
    gauge->type = Image::Type::Filled;
    const Rect r = gauge->rectTransform()->screenRect();
    for (const Case& c : cases) {
        gauge->fillMethod = c.method;
        gauge->fillOrigin = c.origin;
        gauge->fillClockwise = c.clockwise;
        gauge->setFillAmount(c.amount);
        const FrameBuffer fb = draw();
        EXPECT_EQ(at(fb, r, c.inside), (Color32{255, 0, 0, 255}))
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_EQ(at(fb, r, c.outside), kBackground)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // Zero has to paint nothing at all, not even a line at the starting edge.
    gauge->setFillAmount(0.0f);
    EXPECT_TRUE(boxOf(draw(), kBackground).empty());
}

TEST_F(UiDraw, DrawnRectanglesMatchHitTestsAtEveryScreenSize) {
    Image* img = image("Button", {120, -300}, {200, 90}, Color{0, 0.5f, 1, 1});
    img->gameObject().AddComponent<Button>();
    img->rectTransform()->anchorMin = img->rectTransform()->anchorMax = {0.5f, 1.0f};
    img->rectTransform()->setAnchoredPosition({120, -300});
    const glm::ivec2 screens[] = {{640, 1136}, {320, 568}, {1080, 2340}, {768, 1024}};
    for (glm::ivec2 s : screens) {
        Screen::width = s.x;
        Screen::height = s.y;
        const Rect r = img->rectTransform()->screenRect();
        const BoundingBox b = boxOf(draw(), kBackground);
        ASSERT_FALSE(b.empty()) << s.x << "x" << s.y;
        EXPECT_NEAR(b.x0, r.x, 1.0f) << s.x << "x" << s.y;
        // x1 is the last drawn pixel and xMax the edge after it, hence the 1 added. At 640 by 1136
        // the image is centred at x 440 and 200 wide: r runs from 340 to 540 and the drawn pixels
        // from 340 to 539. The tolerance covers edges that fall between pixels at other sizes.
        EXPECT_NEAR(b.x1 + 1, r.xMax(), 1.0f) << s.x << "x" << s.y;
        EXPECT_NEAR(b.y0, r.y, 1.0f) << s.x << "x" << s.y;
        EXPECT_NEAR(b.y1 + 1, r.yMax(), 1.0f) << s.x << "x" << s.y;
        EXPECT_EQ(EventSystem::FindButtonAt(r.center()), img->GetComponent<Button>());
    }
}

TEST_F(UiDraw, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    image("Under", {0, 0}, {200, 200}, Color{1, 0, 0, 1});
    image("Over", {0, 0}, {100, 100}, Color{0, 1, 0, 1});
    GameObject* popup = canvas("Popup", 5);
    GameObject* below = canvas("Below", -5);  // made last, drawn first
    image("PopupFill", {50, 0}, {40, 40}, Color{0, 0, 1, 1}, popup);
    image("BelowFill", {0, 0}, {600, 600}, Color{1, 1, 1, 1}, below);
    const FrameBuffer fb = draw();
    // In pixels, Under spans x 110 to 210, Over 135 to 185, PopupFill 175 to 195 and BelowFill 10
    // to 310. So x 160 shows Over, 185 the popup, 120 Under and 40 only the canvas below.
    EXPECT_EQ(fb.pixel(160, 284), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(fb.pixel(160 + 25, 284), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(fb.pixel(160 - 40, 284), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(fb.pixel(160 - 120, 284), (Color32{255, 255, 255, 255}));
}

TEST_F(UiDraw, SpritesShowTheirOwnTexelsMirroredByNegativeScale) {
    // A texture whose sub-rectangle (2..5, 0..1) is red on the left, green on the right.
    auto tex = std::make_shared<Texture2D>(8, 2, Color32{0, 0, 255, 255});
    for (int y = 0; y < 2; ++y) {
        tex->SetPixel32(2, y, {255, 0, 0, 255});
        tex->SetPixel32(3, y, {255, 0, 0, 255});
        tex->SetPixel32(4, y, {0, 255, 0, 255});
        tex->SetPixel32(5, y, {0, 255, 0, 255});
    }
    Image* img = image("Pic", {0, 0}, {200, 100}, Color::white());
    img->sprite = Sprite::Create(tex, {2, 0, 4, 2});
    const Rect r = img->rectTransform()->screenRect();
    FrameBuffer fb = draw();
    EXPECT_EQ(at(fb, r, {0.1f, 0.5f}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(fb, r, {0.9f, 0.5f}), (Color32{0, 255, 0, 255}));
    // The image is mirrored about its centre and keeps covering the same pixels, so r is still
    // valid and only the colours change sides.
    img->transform().localScale = {-1, 1, 1};
    fb = draw();
    EXPECT_EQ(at(fb, r, {0.1f, 0.5f}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(fb, r, {0.9f, 0.5f}), (Color32{255, 0, 0, 255}));
}

TEST_F(UiDraw, ControlsShowPressedAndDisabledStates) {
    Image* img = image("Ok", {0, 0}, {200, 100}, Color::white());
    auto* button = img->gameObject().AddComponent<Button>();
    const Rect r = img->rectTransform()->screenRect();
    EXPECT_EQ(at(draw(), r, {0.5f, 0.5f}), (Color32{255, 255, 255, 255}));

    input->press(r.center());
    // The press reaches the button during a step, so the tint is read only after one. The image is
    // white, which makes the drawn colour the tint itself.
    world.step(1.0f / 60);
    EXPECT_EQ(at(draw(), r, {0.5f, 0.5f}), (Color32{200, 200, 200, 255}));
    input->release();
    // The release needs its own step too, so that the pressed state is over before the disabled
    // tint is read.
    world.step(1.0f / 60);

    button->interactable = false;  // grey at half strength over black
    EXPECT_EQ(at(draw(), r, {0.5f, 0.5f}), (Color32{100, 100, 100, 255}));
}

TEST_F(UiDraw, TextsDrawInsideTheirRectangleInEnglishAndJapanese) {
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no system fonts";
    for (const char* words : {"Clinic <b>open</b>", "今日のお客さま"}) {
        // Each string gets its own World and canvas, so the first label is not drawn along with
        // the second. canvasObject has to be made again after w, since the one from the round
        // before ended with its World.
        World w;
        Screen::width = 320;
        Screen::height = 568;
        canvasObject = canvas("Canvas", 0);
        GameObject* o = GameObject::Create("Label", canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = {500, 120};
        auto* text = o->AddComponent<Text>();
        text->text = words;
        text->fontSize = 48;
        text->alignment = TextAnchor::MiddleCenter;
        const Rect r = rt->screenRect();
        const FrameBuffer fb = draw(UiRenderer(fonts));
        const BoundingBox b = boxOf(fb, kBackground);
        ASSERT_FALSE(b.empty()) << words;
        EXPECT_GE(b.x0, r.x - 1) << words;
        EXPECT_LE(b.x1, r.xMax() + 1) << words;
        EXPECT_GE(b.y0, r.y - 1) << words;
        EXPECT_LE(b.y1, r.yMax() + 1) << words;
        // Ink covers a fair share of the glyph cells, as letters do.
        int ink = 0;
        // Counting inside the glyph cells, and not over the whole picture, ties the ink to where
        // the layout says the letters are. The text is white on black, so red above 128 means a
        // pixel more than half covered.
        for (const Text::Glyph& g : text->layoutGlyphs())
            for (int y = static_cast<int>(g.screenRect.y);
                 static_cast<float>(y) < g.screenRect.yMax(); ++y)
                for (int x = static_cast<int>(g.screenRect.x);
                     static_cast<float>(x) < g.screenRect.xMax(); ++x)
                    ink += fb.pixel(x, y).r > 128;
        EXPECT_GT(ink, 40) << words;
    }
}

TEST_F(UiDraw, AnOutlineRingsEveryLetterInItsColour) {
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no system fonts";
    // Draws the same label with or without a red outline and counts the clearly red pixels. The
    // strict limits leave out blends: a rim pixel mixed half with white, about (255, 128, 128),
    // counts as neither red nor white.
    auto redShare = [&](bool outlined) {
        World w;
        canvasObject = canvas("Canvas", 0);
        GameObject* o = GameObject::Create("Label", canvasObject);
        o->AddComponent<RectTransform>()->sizeDelta = {500, 120};
        auto* text = o->AddComponent<Text>();
        text->text = "Shop 123";
        text->fontSize = 56;
        text->alignment = TextAnchor::MiddleCenter;
        if (outlined) text->outlineColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
        const FrameBuffer fb = draw(UiRenderer(fonts));
        int red = 0, white = 0;
        for (const Color32& c : fb.pixels()) {
            red += c.r > 200 && c.g < 60 && c.b < 60;
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
        EXPECT_GT(white, 100) << "the letters themselves stay white";
        return red;
    };
    EXPECT_EQ(redShare(false), 0);
    EXPECT_GT(redShare(true), 200) << "a rim of the outline's colour round the letters";
}

TEST_F(UiDraw, ALineOfTheDisplayFaceKeepsToItsAlignmentInsideItsRectangle) {
    FontCache fonts;
    if (!fonts.available()) GTEST_SKIP() << "no system fonts";
    struct Case {
        TextAnchor alignment;
        int column;  // 0 left, 1 centre, 2 right
    };
    for (const Case c : {Case{TextAnchor::MiddleLeft, 0}, Case{TextAnchor::MiddleCenter, 1},
                         Case{TextAnchor::MiddleRight, 2}}) {
        World w;
        canvasObject = canvas("Canvas", 0);
        GameObject* o = GameObject::Create("Label", canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = {560, 100};
        auto* text = o->AddComponent<Text>();
        text->text = "Illicit willow mill";  // narrow letters: a proportional face runs short
        text->fontSize = 40;
        text->alignment = c.alignment;
        const Rect r = rt->screenRect();
        const BoundingBox b = boxOf(draw(UiRenderer(fonts)), kBackground);
        ASSERT_FALSE(b.empty());
        EXPECT_GE(b.x0, r.x - 1);
        EXPECT_LE(b.x1, r.xMax() + 1);
        // Gaps in pixels between the text and the two edges. The label is 280 pixels wide, x 20 to
        // 300, so left-aligned text must start before x 26 and right-aligned text end after 294,
        // while centred text needs two nearly equal gaps. The slack of 6 allows for the empty
        // margin letters carry at their sides.
        const float left = static_cast<float>(b.x0) - r.x,
                    right = r.xMax() - static_cast<float>(b.x1);
        if (c.column == 0) {
            EXPECT_LT(left, 6.0f) << "starts at the left edge";
        } else if (c.column == 2) {
            EXPECT_LT(right, 6.0f) << "ends at the right edge";
        } else {
            EXPECT_NEAR(left, right, 6.0f) << "centred";
        }
    }
}

TEST_F(UiDraw, MissingFontsAreReportedOnceAndTextsAreSkipped) {
    // A folder without fonts plays the part of a machine that has none. create_directories accepts
    // one left by an earlier run.
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "glowfix_gfx_no_fonts";
    std::filesystem::create_directories(empty);
    FontCache fonts;
    fonts.setFontDirectory(empty.string());
    GameObject* o = GameObject::Create("Label", canvasObject);
    o->AddComponent<RectTransform>()->sizeDelta = {400, 100};
    o->AddComponent<Text>()->text = "Hello";
    Debug::setCapture(true);
    Debug::clearCaptured();
    UiRenderer renderer(fonts);
    // draw takes the renderer by value, so these two calls use separate copies, and the message
    // must still be logged only once between them.
    EXPECT_TRUE(boxOf(draw(renderer), kBackground).empty());
    EXPECT_TRUE(boxOf(draw(renderer), kBackground).empty());
    int lines = 0;
    for (const std::string& line : Debug::captured())
        lines += line.find("Fonts missing") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // The fixture has no TearDown to undo this. The checks above are EXPECT and not ASSERT, so a
    // failed one still gets here.
    Debug::setCapture(false);
}

}  // namespace
}  // namespace engine
