#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/gen/CanvasPictures.h"
#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"
#include "tests/game_customer/CustomerFixture.h"

namespace {

struct Sweep {
    const char* name;
    int game;            // play kind of the day's only step
    int slot;            // its erase canvas
    glm::vec2 from, to;  // texture-space box the tool is swept over
    float stride;        // between sweep lines
};

}  // namespace

class ErasePlayTest : public CustomerFixture, public ::testing::WithParamInterface<Sweep> {};

// The face painter's ray from a tool held in front of the face erases the
// canvas picture where it meets the face: the pictures sit where the face is.
TEST_P(ErasePlayTest, SweepingTheToolOverThePaintedAreaClearsTheCanvas) {
    const Sweep s = GetParam();
    setDay(0, 0, {{s.game, "1"}}, 0);
    build("INTRO");
    parts.root->SetActive(false);
    main->current_step_index = 0;
    build("PLAY");
    step(10);

    engine::GameObject* handle = engine::GameObject::Create("Handle");
    game::FaceTexturePainterCode& painter = *parts.painter;
    painter.objectHandle = handle;
    painter.active = true;
    painter.ERASE_INDEX = s.slot;
    game::EraseCode& canvas = *parts.eraseCode[static_cast<std::size_t>(s.slot)];
    canvas.process_lock = false;
    canvas.ResetCanvas();

    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input);
    input->press({10, 10});
    bool forward = true;
    for (float v = s.from.y; v <= s.to.y; v += s.stride) {
        for (float k = 0.0f; k <= 1.0f; k += 0.05f) {
            const float u = s.from.x + (s.to.x - s.from.x) * (forward ? k : 1.0f - k);
            handle->transform().setPosition(parts.posedFacePoint({u, v}) - glm::vec3(0, 0, 0.1f));
            input->hold(1);
            step();
        }
        forward = !forward;
    }
    input->release();
    step(2);
    engine::Input::setSource(nullptr);
    EXPECT_GE(canvas.score, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, ErasePlayTest,
    ::testing::Values(Sweep{"SpotsOnTheCheeks", 0, 0, {0.20f, 0.36f}, {0.80f, 0.50f}, 0.012f},
                      Sweep{"MoustacheAndChin", 8, 2, {0.36f, 0.09f}, {0.64f, 0.39f}, 0.012f},
                      Sweep{"TheOpenMouthsTeeth", 9, 3, {0.38f, 0.255f}, {0.62f, 0.305f}, 0.01f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The eyebrow play's target: shaving along both sides of the neat shape (as
// its guide shows it) leaves a perfect brow; shaving through it does not.
using BrowShavingTest = CustomerFixture;

TEST_F(BrowShavingTest, ShavingAroundTheGuideLeavesAPerfectBrow) {
    setDay(0, 0, {{2, "1"}}, 0);
    build("INTRO");
    parts.root->SetActive(false);
    main->current_step_index = 0;
    build("PLAY");
    step(10);
    engine::GameObject* handle = engine::GameObject::Create("Handle");
    parts.painter->objectHandle = handle;
    parts.painter->active = true;
    parts.painter->ERASE_INDEX = 1;
    game::EraseCode& brow = *parts.eraseCode[1];
    brow.process_lock = false;
    brow.ResetCanvas();

    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input);
    auto shave = [&](float offset_from_edge, bool from_edge = true) {
        input->press({10, 10});
        for (float t = -0.2f; t <= 1.2f; t += 0.02f) {
            const float tt = std::clamp(t, 0.0f, 1.0f);
            const glm::vec2 line =
                assets::CanvasPictures::browLine(assets::FaceLayout::Side::Left, 0, t);
            const float half = assets::CanvasPictures::browHalfThickness(0, tt);
            const float edge = from_edge ? half : 0.0f;
            const float off =
                offset_from_edge < 0.0f ? offset_from_edge - edge : offset_from_edge + edge;
            handle->transform().setPosition(parts.posedFacePoint(line + glm::vec2(0.0f, off)) -
                                            glm::vec3(0, 0, 0.1f));
            input->hold(1);
            step();
        }
        input->release();
        step(2);
    };
    for (float off : {0.0115f, 0.03f, 0.048f, -0.0115f, -0.03f, -0.048f}) shave(off);
    EXPECT_EQ(brow.score, 100) << "inside " << brow.inside << " outside " << brow.outside;
    shave(0.0f, false);  // right through the middle
    EXPECT_EQ(brow.score, 0);
    engine::Input::setSource(nullptr);
}
