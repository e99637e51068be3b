// The clinic as the player sees it, drawn through the clinic camera and
// written as clinic.png (GLOWFIX_PICTURE_DIR, else the working folder).
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "tests/game_clinic/ClinicFixture.h"

using ClinicTest = clinic_test::ClinicFixture;

namespace clinic_test {
namespace {

// Sums the differences of the three colour channels and ignores alpha, so 0 means the same colour.
// For example (200, 200, 200) against (190, 210, 180) gives 10 + 10 + 20 = 40, which would pass
// the limit of 30 used below.
int colourGap(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

engine::FrameBuffer render() {
    engine::FrameBuffer frame;
    engine::FrameRenderer().render(frame);
    return frame;
}

void save(const engine::FrameBuffer& frame, const std::string& name) {
    std::string dir = ".";
    if (const char* out = std::getenv("GLOWFIX_PICTURE_DIR")) dir = out;
    engine::PngWriter::write(dir + "/" + name, frame.width(), frame.height(),
                             frame.pixels().data());
}

TEST_F(ClinicTest, PictureShowsFloorsBedsAndPeople) {
    enter([](game::MainCode& m) {
        floorZeroBought(m);
        m.data_idle_floor_open_on[1] = 1;
        // Bed numbers run on across floors, four to a floor: bed 4 is slot 0 of floor 1 and bed 6
        // is slot 2.
        m.data_idle_bed_open_on[4] = 1;
        m.data_idle_bed_open_on[6] = 1;
        m.data_idle_office_open = 1;
        m.data_idle_office_first = 1;
        m.data_idle_doctor_max = 2;
        m.data_money = 12345;
    });
    ASSERT_FALSE(HasFatalFailure());
    // Gives the customers time to walk in. Nothing steps the game after this, so the count of
    // people at the end depends on this wait.
    seconds(12.0f);
    save(render(), "clinic_play.png");
    // The overview: the same camera lifted well above the first two floors.
    engine::Camera* camera = doctor().camera;
    ASSERT_NE(camera, nullptr);
    doctor().active = false;
    for (engine::Camera* c : engine::Camera::allCameras()) {
        // The sampling below must project through the camera that was moved, so `camera` switches
        // from the doctor's to this one.
        if (c->gameObject().name != "Main Camera") continue;
        c->transform().setPosition({0.0f, 19.0f, -12.0f});
        c->transform().setEulerAngles({52.0f, 0.0f, 0.0f});
        camera = c;
    }
    // Drawn without another step in between, so no game code runs between placing the camera and
    // taking the picture.
    const engine::FrameBuffer frame = render();
    save(frame, "clinic.png");
    auto pixelAt = [&](glm::vec3 world) {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return frame.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Samples half a unit towards -z from the floor's origin. The three channels together must
    // pass 200 of a possible 765, which an undrawn black pixel would not.
    const engine::Color32 ground =
        pixelAt(idle().objectFloor[0]->transform().position() + glm::vec3(0.0f, 0.0f, -0.5f));
    EXPECT_GT(ground.r + ground.g + ground.b, 200) << "the floor is drawn, lit";
    const engine::Color32 bedTop =
        pixelAt(bedPart(0, "Body")->transform().position() + glm::vec3(0.0f, 0.26f, 0.0f));
    EXPECT_GT(colourGap(bedTop, ground), 30) << "a bought bed stands out from the floor";
    EXPECT_GE(people(), 2) << "customers came in";
}

}  // namespace
}  // namespace clinic_test
