// The pointer over the UI: which graphic is on top, when a button clicks, the
// over-UI flag the game reads through Input, and slider drags.
#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::testing {
namespace {

using Pointer = UiFixture;

// The middle of a 640 by 1136 screen. Anchored positions count from here, so an element at {-100,
// 0} has its middle at x 220.
const glm::vec2 kCentre{320, 568};

// All three images cover the centre, so each check takes the topmost one away to reveal the next:
// front, then backChild, then back. The last point, x 480, is 10 past the right edge of back,
// which spans 170 to 470.
TEST_F(Pointer, LaterSiblingsAndChildrenDrawOnTop) {
    Image* back = image("Back", nullptr, {0, 0}, {300, 300});
    Image* backChild = image("BackChild", &back->gameObject(), {0, 0}, {100, 100});
    Image* front = image("Front", nullptr, {0, 0}, {200, 200});
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), front);

    front->raycastTarget = false;  // drawn, but lets the pointer through
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), backChild);

    backChild->gameObject().SetActive(false);
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), back);
    EXPECT_EQ(UiRaycaster::RaycastTopmost({320 + 160, 568}), nullptr);  // outside all
}

// Image and Text sit on one object, so component order alone decides which is on top, and each
// one's enabled flag has to take it out of the hits separately.
TEST_F(Pointer, EveryGraphicOfAnObjectIsHitInComponentOrder) {
    Image* first = image("Both", nullptr, {0, 0}, {100, 100});
    GameObject& both = first->gameObject();
    both.AddComponent<Button>();  // not a graphic, between the two
    Text* second = both.AddComponent<Text>();
    const std::vector<UiRaycaster::Entry> hits = UiRaycaster::RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, second);  // topmost first: the later one draws over
    EXPECT_EQ(hits[1].graphic, first);
    first->enabled = false;
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), second);
    second->enabled = false;
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), nullptr);
}

TEST_F(Pointer, HigherSortingOrderCanvasWinsOverCreationOrder) {
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 10;
    Image* top = image("Cover", overlay, {0, 0}, {50, 50});
    Image* later = image("Later", nullptr, {0, 0}, {50, 50});  // made after, lower order
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), top);
    overlay->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(UiRaycaster::RaycastTopmost(kCentre), later);
}

TEST_F(Pointer, TapOverAnInteractableButtonClicksOnce) {
    int clicks = 0;
    button("Ok", nullptr, {0, 0}, {100, 60}, &clicks);
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
    step();
    EXPECT_EQ(clicks, 1);  // holding nothing afterwards clicks nothing
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOverTheSameActiveInteractableButton) {
    int a = 0, b = 0;
    Button* left = button("A", nullptr, {-100, 0}, {80, 80}, &a);
    button("B", nullptr, {100, 0}, {80, 80}, &b);
    const glm::vec2 overA{220, 568}, overB{420, 568}, nowhere{320, 900};

    // Plays a whole gesture before returning: three steps for the three scripted events, so
    // nothing is left over for the next gesture.
    auto pressMoveRelease = [&](glm::vec2 from, glm::vec2 to) {
        input->press(from);
        input->moveTo(to);
        input->release();
        for (int i = 0; i < 3; ++i) step();
    };
    pressMoveRelease(overA, overB);
    pressMoveRelease(overA, nowhere);
    pressMoveRelease(nowhere, overA);
    EXPECT_EQ(a + b, 0);

    left->interactable = false;
    tap(overA);
    EXPECT_EQ(EventSystem::FindButtonAt(overA), nullptr);
    // Put back before the object is switched off, so that the next tap can fail only because the
    // object is inactive.
    left->interactable = true;
    left->gameObject().SetActive(false);
    tap(overA);
    EXPECT_EQ(a, 0);

    left->gameObject().SetActive(true);
    left->enabled = false;  // the button off, its image still there and hit
    tap(overA);
    EXPECT_EQ(a, 0);
    left->enabled = true;
    // With everything switched back on the same tap clicks, which shows that the zeros above came
    // from the switches and not from a missed position.
    tap(overA);
    EXPECT_EQ(a, 1);
}

TEST_F(Pointer, ButtonDeactivatedDuringThePressDoesNotClick) {
    int clicks = 0;
    Button* ok = button("Ok", nullptr, {0, 0}, {100, 60}, &clicks);
    input->press(kCentre);
    // The press has to be taken in while the button is still active; only then does the release
    // meet a button that vanished midway.
    step();
    ok->gameObject().SetActive(false);
    input->release();
    step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, ChildGraphicClicksItsButtonButACoverBlocksIt) {
    int clicks = 0;
    Button* start = button("Start", nullptr, {0, 0}, {200, 80}, &clicks);
    GameObject* label = GameObject::Create("TMP", &start->gameObject());
    rect(label, {0, 0}, {150, 40});
    label->AddComponent<Text>()->text = "Day 1";
    // The tap lands on the label, 150 by 40 inside the 200 by 80 button, and the click has to
    // reach the button that is its parent.
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::FindButtonAt(kCentre), start);

    image("Fade", nullptr, {0, 0}, {640, 1136});  // full-screen cover on top
    tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // The cover has no button on itself or above it in the hierarchy, so the search ends there and
    // does not go on to what lies beneath.
    EXPECT_EQ(EventSystem::FindButtonAt(kCentre), nullptr);
    EXPECT_TRUE(EventSystem::clickableButtons().empty());
}

TEST_F(Pointer, ClickableButtonsAreThoseATapAtTheirCentreWouldClick) {
    Button* shown = button("Shown", nullptr, {-100, 0}, {80, 80}, nullptr);
    button("Locked", nullptr, {100, 0}, {80, 80}, nullptr)->interactable = false;
    button("Hidden", nullptr, {0, 200}, {80, 80}, nullptr)->gameObject().SetActive(false);
    const std::vector<Button*> expected{shown};
    EXPECT_EQ(EventSystem::clickableButtons(), expected);
}

TEST_F(Pointer, OverUiFlagFollowsRaycastTargetsAfterAStep) {
    Image* panel = image("Panel", nullptr, {0, 0}, {200, 200});
    const struct {
        glm::vec2 at;
        bool raycastTarget;
        bool over;
    } cases[] = {{kCentre, true, true}, {kCentre, false, false}, {{20, 20}, true, false}};
    for (const auto& c : cases) {
        panel->raycastTarget = c.raycastTarget;
        input->press(c.at);
        step();
        EXPECT_EQ(Input::pointerOverUi(), c.over) << c.at.x << "," << c.at.y;
        input->release();
        step();
    }
}

TEST_F(Pointer, SliderFollowsTheDragWhileInteractable) {
    GameObject* holder = GameObject::Create("Slider", canvasObject);
    rect(holder, {0, 0}, {400, 40});
    holder->AddComponent<Image>();
    auto* slider = holder->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    input->press({320 - 100, 568});  // a quarter of the way along
    step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The slider runs from x 120 to 520, so the press at 220 gives 100 / 400 = 0.25 and the drag
    // ends at 420, 300 / 400 = 0.75. The press makes one change and the two drag moves one each;
    // the release at the same place adds none, hence three calls.
    input->dragTo({320 + 100, 568}, 2);
    step();
    step();
    input->release();
    step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(seen.size(), 3u);

    slider->enabled = false;  // the showcase scenes start with the slider off
    // Were the slider on, x 510 would set 390 / 400 = 0.975.
    input->press({320 + 190, 568});
    step();
    input->release();
    step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    // Being off stops the pointer but not setValue, which cuts 7 to the top of the range.
    slider->setValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
