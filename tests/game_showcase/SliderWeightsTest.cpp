// Each showcase scene and mode by pointer input: the slider sets exactly the
// face weights its scene gives, and the tool's scrubbed state stands at the
// slider's value.
#include <functional>
#include <string>
#include <vector>

#include "ShowcaseFixture.h"
#include "game/showcase/DemoCode.h"

namespace showcase_test {
namespace {

using Weight = std::function<float(float v)>;

struct Shapes {
    std::vector<std::string> names;
    Weight weight;
};

struct Case {
    std::string scene;
    int mode = 0;
    std::string slideObject;
    std::string slideState;
    std::vector<Shapes> shapes;
};

// The upper half of the slider, 0..100; below the middle the face keeps what
// it had (here: the untouched face, as the slider only climbs).
float upperHalf(float v) {
    return v >= 0.5f ? (v - 0.5f) * 2.0f * 100.0f : 0.0f;
}

std::vector<Case> cases() {
    auto times = [](float k) { return [k](float v) { return k * v; }; };
    return {
        {"demoA",
         0,
         "HookSlide",
         "SLIDE",
         {{{"nose_high", "Blow_sad"}, times(100.0f)},
          {{"A45_Mouth_Upper_Up_Right"}, times(75.0f)},
          {{"A30_Mouth_Pucker", "Wide", "Lip_Open"}, times(50.0f)}}},
        {"demoA",
         1,
         "MenboSlide",
         "SLIDE",
         {{{"nose_R_big_01", "nose_R_big_02", "nose_R_big_03", "nose_R_big_04", "nose_R_big_05",
            "nose_R_big_06"},
           [](float v) { return upperHalf(v) * 0.5f; }},
          {{"Blow_sad", "Mouth_Snarl_Upper_R", "Wide", "Lip_Open"}, upperHalf}}},
        {"demoB",
         0,
         "SyringeSlide",
         "SLIDE",
         {{{"face_panpan", "Brow_Raise_Inner_L", "Brow_Raise_Inner_R", "Brow_Raise_Outer_L",
            "Brow_Raise_Outer_R", "A29_Mouth_Funnel", "A31_Mouth_Left"},
           times(100.0f)}}},
        {"demoB", 1, "StepSyringeSlide", "SLIDE0", {{{"face_2"}, times(100.0f)}}},
        {"demoC",
         0,
         "SyringeSlide",
         "SLIDE",
         {{{"lip_big", "A29_Mouth_Funnel", "A30_Mouth_Pucker", "Blow_sad", "A02_Brow_Down_Left",
            "A03_Brow_Down_Right"},
           upperHalf}}},
    };
}

class SliderWeights : public ShowcaseFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SliderWeights, SliderSetsTheWeightsAndTheSlideTime) {
    const Case& c = GetParam();
    open(c.scene);
    if (c.mode == 1) tapButton("Mode1Button");
    ASSERT_EQ(controller().mode, c.mode);
    EXPECT_FALSE(sliderEnabled());  // nothing works the slider before the tool is in
    bringToolIn();
    for (float v : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        pressSlider(v);
        ASSERT_FLOAT_EQ(sliderValue(), v);
        EXPECT_EQ(stateName(c.slideObject), c.slideState) << "v " << v;
        EXPECT_NEAR(normalizedTime(c.slideObject), v, 1e-5f) << "v " << v;
        for (const Shapes& s : c.shapes)
            for (const std::string& name : s.names)
                EXPECT_NEAR(weight(name), s.weight(v), 1e-3f) << name << " at v " << v;
        releasePointer();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SliderWeights, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& testCase) {
                             return testCase.param.scene + "_mode" +
                                    std::to_string(testCase.param.mode);
                         });

using DemoD = ShowcaseFixture;

TEST_F(DemoD, TheSliderStaysOffAndTheSceneRunsItsOwnLoop) {
    open("demoD");
    touch();
    step(30);
    EXPECT_FALSE(sliderEnabled());
    pressSlider(0.75f);
    EXPECT_FLOAT_EQ(sliderValue(), 0.0f);
    releasePointer();
    // Its own animation moves the face without any input.
    const float before = weight("Mouth_Smile");
    step(45);
    EXPECT_NE(weight("Mouth_Smile"), before);
}

}  // namespace
}  // namespace showcase_test
