// The player's doctor in the real clinic, steered by the pointer alone: after
// the opening camera flight it walks from the door into bed 1's zone.
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdlib>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "tests/game_clinic/ClinicFixture.h"

namespace {

// Runs the whole clinic scene and moves the doctor by pointer input alone, without setting its
// position. The opening focus has to end before the stick has any effect, so the test first waits
// for control, then steers until idle reports the hit on bed 1. Afterwards it renders the scene
// with and without the figure to show that the doctor is visible near the middle of the picture.
class IdleSceneWalk : public clinic_test::ClinicFixture {
  protected:
    engine::FrameBuffer render() {
        engine::FrameBuffer frame;
        renderer.render(frame);
        return frame;
    }
    static void save(const engine::FrameBuffer& frame, const std::string& name) {
        std::string dir = ".";
        if (const char* out = std::getenv("GLOWFIX_PICTURE_DIR")) dir = out;
        engine::PngWriter::write(dir + "/" + name, frame.width(), frame.height(),
                                 frame.pixels().data());
    }
    engine::FrameRenderer renderer;
};

TEST_F(IdleSceneWalk, StickWalksTheDoctorFromTheDoorIntoBedOnesZone) {
    enter();
    // A fatal failure inside enter() returns only from enter(), so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(doctor().focus) << "a fresh save opens with the camera flying to bed 1";
    ASSERT_TRUE(waitForControl());
    engine::GameObject* target = bed(1);
    ASSERT_NE(target, nullptr);
    // If a bed were already hit, the walk below could end before it began.
    ASSERT_FALSE(idle().hit_bed);

    const glm::vec2 screen{engine::Screen::width, engine::Screen::height};
    const glm::vec2 finger = screen * glm::vec2(0.5f, 0.3f);
    // 1.5 stick units on each axis, well past the 0.1 threshold.
    const glm::vec2 reach = screen * (1.5f / 16.0f);
    const glm::vec3 start = doctor().transform().position();
    input().press(finger);
    // The player keeps the finger aimed from the doctor towards the bed, as one would.
    const bool reached = stepUntil(
        [&] {
            const glm::vec3 to = target->transform().position() - doctor().transform().position();
            // World x maps to screen right and world z to screen up, the same mapping the stick
            // uses.
            glm::vec2 way{to.x, to.z};
            // Normalising a zero vector would give NaN, so a doctor standing right on the target
            // keeps the raw offset.
            if (glm::length(way) > 0.001f) way = glm::normalize(way);
            // A new aim is queued only when the previous input is used up; otherwise moves would
            // pile up and steer by old positions.
            if (input().idle()) input().moveTo(finger + way * reach);
            return idle().hit_bed && idle().hit_bed_index == 1;
        },
        60 * 30);
    EXPECT_TRUE(reached);
    // Shows a real walk and not a zone that already reaches the door.
    EXPECT_GT(glm::distance(doctor().transform().position(), start), 2.0f);
    // Checked before the release, which turns the motion back to IDLE.
    EXPECT_EQ(doctor().MOTION, "WALKING");
    input().release();
    step(2);

    // The doctor shows in the middle of the clinic camera's picture.
    const engine::FrameBuffer frame = render();
    save(frame, "clinic_idle_doctor.png");
    engine::GameObject* figure = doctor().objectWoman;
    const glm::vec3 chest = figure->transform().TransformPoint({0.0f, 1.1f, 0.0f});
    const glm::vec3 s =
        doctor().objectCamera->GetComponent<engine::Camera>()->WorldToScreenPoint(chest);
    // Hidden for one render only, so the pixel at the chest can differ only through the figure.
    figure->SetActive(false);
    const engine::FrameBuffer without = render();
    figure->SetActive(true);
    const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    // Within an eighth of the screen width on either side of the middle.
    EXPECT_NEAR(x, engine::Screen::width / 2, engine::Screen::width / 8);
    EXPECT_FALSE(frame.pixel(x, y) == without.pixel(x, y));
    EXPECT_TRUE(doctor().active);
    EXPECT_FALSE(doctor().input_touch);
    EXPECT_EQ(doctor().MOTION, "IDLE");
}

}  // namespace
