// A modal layer (an advert) keeps the pointer from the game: the press it
// interrupted and any press begun on it stay away until the finger comes up,
// and the first press after that reaches the game, on any frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"

namespace {

using engine::Input;

struct Frame {
    bool modal;
    bool pressed;
    bool gameHeld;  // what the game sees held this frame
};

struct ModalCase {
    const char* name;
    std::vector<Frame> frames;
};

class InputModalTest : public ::testing::TestWithParam<ModalCase> {
  protected:
    void TearDown() override { Input::reset(); }
};

TEST_P(InputModalTest, TheGameSeesOnlyPressesTheLayerDidNotTouch) {
    auto script = std::make_shared<engine::ScriptedInput>();
    Input::setSource(script);
    int i = 0;
    for (const Frame& f : GetParam().frames) {
        Input::setModal(f.modal);
        if (f.pressed)
            script->press({100.0f, 100.0f});
        else
            script->release();
        Input::sample();
        EXPECT_EQ(Input::GetMouseButton(0), f.gameHeld) << "frame " << i;
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputModalTest,
    ::testing::Values(ModalCase{"held_across_the_layer_until_lifted",
                                {{false, true, true},
                                 {true, true, false},
                                 {false, true, false},
                                 {false, false, false},
                                 {false, true, true}}},
                      ModalCase{"lifted_on_the_layer_then_pressed_at_once",
                                {{true, true, false}, {true, false, false}, {false, true, true}}},
                      ModalCase{"a_tap_on_the_layer_held_past_its_end",
                                {{true, false, false},
                                 {true, true, false},
                                 {false, true, false},
                                 {false, false, false},
                                 {false, true, true}}},
                      ModalCase{"no_layer",
                                {{false, true, true}, {false, false, false}, {false, true, true}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
