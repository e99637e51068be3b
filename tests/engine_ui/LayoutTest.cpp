// Rectangles on screen: anchors, pivots, offsets and the canvas scaler at more
// than one screen size; fill clamping of images.
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::testing {
namespace {

// Expects x and y to be the lower-left corner, with y growing upwards, all in screen pixels.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(ImageFill, ClampsToUnitRange) {
    World world;
    Image* img = GameObject::Create("Gauge")->AddComponent<Image>();
    const struct {
        // NaN needs its own handling, because every ordered comparison with it is false and a
        // plain clamp would let it through.
        float in, out;
    } cases[] = {{-0.5f, 0.0f},
                 {0.0f, 0.0f},
                 {0.25f, 0.25f},
                 {1.0f, 1.0f},
                 {1.5f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        img->setFillAmount(c.in);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << "input " << c.in;
    }
}

using Layout = UiFixture;

TEST_F(Layout, CentredRectScalesWithTheScreen) {
    RectTransform* rt = image("Box", nullptr, {100, 50}, {200, 100})->rectTransform();
    // The canvas centre is (320, 568). The offset moves the box centre to (420, 618), and half the
    // size takes the corner back to (320, 568).
    expectRect(rt->screenRect(), 320, 568, 200, 100);

    Screen::width = 1280;
    Screen::height = 2272;
    // The new screen size shows up without a world step in between; both dimensions doubled, so
    // everything scales by 2.
    expectRect(rt->screenRect(), 640, 1136, 400, 200);
    EXPECT_EQ(rt->screenCenter(), glm::vec2(840, 1236));
}

TEST_F(Layout, TopAnchoredRectStaysAtTheTopOfATallerScreen) {
    RectTransform* rt = image("Header", nullptr, {0, -20}, {100, 50})->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    // image() placed the rectangle against its initial anchors, so the position is set again now
    // that anchors and pivot refer to the top edge.
    rt->setAnchoredPosition({0, -20});
    expectRect(rt->screenRect(), 270, 1136 - 20 - 50, 100, 50);

    Screen::width = 1080;  // match width: 1.6875 pixels per unit
    Screen::height = 1920;
    const float s = 1080.0f / 640.0f;
    // Offset and size scale by 1.6875, but the anchor follows the real top edge: 1920 - 33.75 -
    // 84.375 puts the bottom at 1801.875.
    expectRect(rt->screenRect(), 540 - 50 * s, 1920 - 20 * s - 50 * s, 100 * s, 50 * s);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, -20));
}

TEST_F(Layout, StretchedRectFollowsOffsetsAtBothSizes) {
    RectTransform* rt = image("Panel", nullptr, {0, 0}, {0, 0})->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-10, -40});
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-10, -40));
    // With stretched anchors the offsets are insets from the edges: the width is 640 - 10 - 10 and
    // the height 1136 - 20 - 40.
    expectRect(rt->screenRect(), 10, 20, 620, 1136 - 60);

    Screen::width = 320;  // half size: half the pixels per unit, same layout
    Screen::height = 568;
    expectRect(rt->screenRect(), 5, 10, 310, 568 - 30);
}

TEST_F(Layout, TransformPositionAndAnchoredPositionStayInStep) {
    RectTransform* rt = image("Icon", nullptr, {0, 0}, {40, 40})->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 0};  // bottom-left corner of the canvas
    rt->setAnchoredPosition({30, 30});
    // The local position is measured from the canvas centre and the anchored one from the corner,
    // so they differ by (320, 568).
    EXPECT_EQ(rt->transform().localPosition, glm::vec3(30 - 320, 30 - 568, 0));

    rt->transform().localPosition = {-140, 0, 0};  // moved the way game code moves icons
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-140 + 320, 568));
    expectRect(rt->screenRect(), 320 - 140 - 20, 568 - 20, 40, 40);
}

TEST_F(Layout, AnchorsSetAfterCreationPlaceAFreshRectAtTheAnchor) {
    GameObject* o = GameObject::Create("Corner", canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 0};  // bottom-right, anchored position left at 0
    rt->pivot = {1, 0};
    rt->sizeDelta = {64, 32};
    // No position is ever set here, so the rectangle must take its place from the anchors assigned
    // after creation and not from where it was created.
    expectRect(rt->screenRect(), 640 - 64, 0, 64, 32);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(Layout, ParentScaleReachesChildren) {
    Image* parent = image("Set0", nullptr, {0, 0}, {100, 100});
    Image* child = image("On", &parent->gameObject(), {10, 0}, {50, 50});
    parent->transform().localScale = {0.5f, 0.5f, 1};
    // The parent's scale halves the child's offset as well as its size: the centre is at 325 and
    // the 25-pixel square starts at 312.5.
    expectRect(child->rectTransform()->screenRect(), 320 + 5 - 12.5f, 568 - 12.5f, 25, 25);

    parent->transform().localScale = {0, 0, 1};  // an icon before it grows in
    EXPECT_EQ(child->rectTransform()->screenRect().width, 0.0f);
    EXPECT_FALSE(UiRaycaster::IsPointOverUi({320, 568}));
}

TEST(CanvasScalerFactor, MatchesWidthHeightOrBetween) {
    CanvasScaler s;
    // Width gives 1280/640 = 2 and height 1136/1136 = 1. Halfway between them is the geometric
    // mean, about 1.414, not the average 1.5.
    const struct {
        float match;
        glm::vec2 screen;
        float expected;
    } cases[] = {{0.0f, {1280, 1136}, 2.0f},
                 {1.0f, {1280, 1136}, 1.0f},
                 {0.5f, {1280, 1136}, std::sqrt(2.0f)},
                 {0.0f, {640, 1136}, 1.0f}};
    for (const auto& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.scaleFor(c.screen), c.expected, 1e-5f) << "match " << c.match;
    }
    s.referenceResolution = {1000, 600};  // the tablet layout
    s.matchWidthOrHeight = 0.0f;
    // Matching width alone gives 1536/1000; the height ratio of about 3.41 plays no part.
    EXPECT_NEAR(s.scaleFor({1536, 2048}), 1.536f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
