// The screen layer drawn by the GL renderer against the software painter:
// rectangles, sprite pictures (part of a texture, mirrored, aspect kept),
// filled gauges and texts must show the same picture over the same view, and
// the GPU must keep its glyphs and layer batches instead of redoing them.
// Both place the layer's pixels by the same rule, without anti-aliasing, so
// edges are compared too (glyphs are nearly all edge): no more than
// kLayerOverFraction of the pixels may differ by more than kTolerance.
#include <functional>

#include "GlFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/ModalOverlay.h"
#include "tests/engine_render/GfxFixture.h"

namespace engine::gltest {
namespace {

// Gives each test a 320 by 568 screen and one canvas to hang graphics on. The helpers add children
// to that canvas, and the builder functions further down call them through a reference to the
// fixture, which is why the helpers are public. Positions and sizes are in canvas units, which in
// these scenes run to 640 by 1136, twice the screen's pixels.
class GlScreenLayer : public GlFixture {
  public:
    void SetUp() override {
        GlFixture::SetUp();
        Screen::width = 320;
        Screen::height = 568;
        gfxtest::orthoCamera(1.0f, Color{0.3f, 0.35f, 0.4f, 1.0f});
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        canvas_->AddComponent<CanvasScaler>();
    }
    // The overlay is shown through static calls, so it would outlast the fixture: without this
    // reset the advert panel would also cover the pictures of later tests.
    void TearDown() override { ModalOverlay::reset(); }

    // Makes a child of the canvas for each call, so the order of calls is the order of siblings.
    // The rectangle is sized and placed before the graphic is added to it.
    template <typename T>
    T* add(glm::vec2 at, glm::vec2 size) {
        GameObject* o = GameObject::Create("Graphic", canvas_);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->setAnchoredPosition(at);
        return o->AddComponent<T>();
    }
    Image* image(glm::vec2 at, glm::vec2 size, Color color) {
        Image* i = add<Image>(at, size);
        i->color = color;
        return i;
    }
    Text* text(glm::vec2 at, const std::string& words, float size) {
        // The box is 560 wide and 1.6 times as high as the letters, so 64 point text gets 102.4
        // units, room for one line.
        Text* t = add<Text>(at, {560, size * 1.6f});
        t->text = words;
        t->fontSize = size;
        t->color = Color{0.1f, 0.1f, 0.15f, 1.0f};
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
    // Stripes of 24 texels in four colours, so bilinear reads differ little.
    static SpritePtr stripes() {
        auto t = std::make_shared<Texture2D>(96, 64);
        const Color32 c[] = {
            {240, 80, 90, 255}, {80, 200, 120, 255}, {60, 90, 220, 200}, {250, 230, 90, 255}};
        // 96 columns over 24 gives indices 0 to 3, so a change of width or stripe needs a matching
        // change of the colour table.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 96; ++x) t->SetPixel32(x, y, c[x / 24]);
        t->Apply();
        // The sprite covers 72 of the 96 columns, the first three stripes. The yellow fourth lies
        // outside it, so a painter that ignored the sprite's rectangle would show yellow. The
        // third stripe has alpha 200, so blending is compared as well.
        return Sprite::Create(t, {0, 0, 72, 64});
    }

    // For a full 320 by 568 picture, 181760 pixels, this allows 363 of them to be over the
    // tolerance.
    static constexpr double kLayerOverFraction = 0.002;
    static void expectSameLayer(const char* what) {
        // The fixture's own comparison comes first. Both painters then draw the scene again for
        // the stricter count, so a scene must look the same each time it is drawn.
        expectSamePicture(what);
        const FrameBuffer gl = drawGl(), soft = drawSoftware();
        const PictureDifference d = PictureDifference::of(gl, soft, kTolerance, 256);
        EXPECT_LE(d.overFraction(), kLayerOverFraction)
            << what << ", edges included: " << d.over << " of " << d.compared
            << " pixels differ by more than " << kTolerance << " (largest " << d.largest
            << ", mean " << d.mean << ")";
    }

  private:
    GameObject* canvas_ = nullptr;
};

// One scene to compare. The name also becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct LayerCase {
    const char* what;
    std::function<void(GlScreenLayer&)> build;
};

// The parameter is an index into kCases, not the case itself.
class GlScreenLayerCases : public GlScreenLayer, public ::testing::WithParamInterface<int> {};

void rectangles(GlScreenLayer& t) {
    t.image({0, 480}, {640, 120}, Color{1, 1, 1, 0.85f});
    // The bars stand at x -240, -80, 80 and 240. At 110 wide they leave gaps of 50, where the
    // translucent panel behind them shows.
    for (int i = 0; i < 4; ++i)
        t.image({-240.0f + 160.0f * static_cast<float>(i), 480}, {110, 90},
                Color{0.95f, 0.55f, 0.6f, 1});
    t.image({0, -300}, {500, 200}, Color{0.2f, 0.2f, 0.8f, 0.5f});
}

void pictures(GlScreenLayer& t) {
    const SpritePtr s = GlScreenLayer::stripes();
    t.image({-150, 300}, {260, 220}, Color::white())->sprite = s;
    Image* mirrored = t.image({150, 300}, {260, 220}, Color{1, 0.9f, 0.8f, 1});
    mirrored->sprite = s;
    // A negative x scale turns the quad's corners round, so this picture is lost if a painter
    // drops faces by their winding.
    mirrored->transform().localScale = {-1, 1, 1};
    Image* kept = t.image({0, -200}, {560, 300}, Color::white());
    kept->sprite = s;
    // The sprite is 72 by 64, so within 560 by 300 it keeps its shape at 337.5 by 300, and the
    // rest of the box stays empty.
    kept->preserveAspect = true;
}

void gauges(GlScreenLayer& t) {
    const SpritePtr s = GlScreenLayer::stripes();
    const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                         Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                         Image::FillMethod::Radial360};
    // Two columns and three rows: i = 3 lands at x 160, y 120. Origin and direction change with
    // the index, so the five methods don't all fill from the same side.
    for (int i = 0; i < 5; ++i) {
        Image* g = t.image({-160.0f + 320.0f * static_cast<float>(i % 2),
                            380.0f - 260.0f * static_cast<float>(i / 2)},
                           {240, 220}, Color::white());
        // The last gauge has no sprite, so a radial fill of plain colour is covered too.
        g->sprite = i == 4 ? nullptr : s;
        g->type = Image::Type::Filled;
        g->fillMethod = methods[i];
        g->fillOrigin = i % 4;
        g->fillClockwise = i % 2 == 0;
        g->setFillAmount(0.62f);
    }
}

void texts(GlScreenLayer& t) {
    // An opaque sheet goes in first, so the glyph edges blend over one known colour and not over
    // the view.
    t.image({0, 0}, {640, 1136}, Color{0.97f, 0.95f, 0.9f, 1});
    t.text({0, 380}, "12,345,678 G", 64);
    t.text({0, 200}, "<b>Bold</b> and <i>slanted</i> words", 44);
    t.text({0, 40}, "<u>under</u> <color=#c02040>red</color> line", 44);
    t.text({0, -140}, "Small print of the clinic", 28);
}

void advert(GlScreenLayer& t) {
    // The panel is shown over a layer that already has graphics, so the order of overlay and
    // canvas is compared too.
    rectangles(t);
    ModalOverlay::show({"AD", "Rewarded advert", "Reward in 3", {0.93f, 0.72f, 0.20f, 1.0f}});
}

const LayerCase kCases[] = {{"rectangles", rectangles},
                            {"sprite_pictures", pictures},
                            {"filled_gauges", gauges},
                            {"texts", texts},
                            {"advert_panel", advert}};

TEST_P(GlScreenLayerCases, SamePictureAsTheSoftwarePainter) {
    const LayerCase& c = kCases[GetParam()];
    c.build(*this);
    expectSameLayer(c.what);
}

// Range leaves out its end, so the indices are 0 to 4 and a case added to the table is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Layers, GlScreenLayerCases,
                         ::testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const ::testing::TestParamInfo<int>& testCase) {
                             return std::string(kCases[testCase.param].what);
                         });

TEST_F(GlScreenLayer, GlyphsGoToTheAtlasOnceAndTheLayerIsBatched) {
    // Neither builder sets a sprite, so no picture's texture can split the batch. Adding one here
    // would upset the draw count expected below.
    texts(*this);
    rectangles(*this);
    (void)drawGl();
    const GlUiDrawer& layer = GlRenderer::shared()->screenLayer();
    // The count is copied before the second frame, because the reference to the layer shows the
    // live value.
    const int glyphs = layer.atlas().glyphs();
    EXPECT_GT(glyphs, 20) << "the texts' glyphs are in the atlas";
    (void)drawGl();
    EXPECT_EQ(layer.atlas().glyphs(), glyphs) << "a second frame adds no glyph";
    // Panels, glyphs and underlines all read the atlas: one run, not a draw per character.
    EXPECT_EQ(layer.drawCalls(), 1);
}

}  // namespace
}  // namespace engine::gltest
