// The clinic figures as the clinic camera shows them: customers walking,
// standing, lying on a bed and getting up, a hired doctor at work and the
// player's doctor. Each figure must cover its spot of the picture; the
// picture is written as clinic_people.png (and a close-up) for a look.
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/gen/SimpleMeshes.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "tests/game_clinic_people/PlayerDoctorFixture.h"

namespace {

using game::WomanIdleAgentCode;

// A figure and the animator state it is shown in. The state name also labels failures and picks
// out the figure that is getting up.
struct Posed {
    WomanIdleAgentCode* person;
    const char* state;
};

class FiguresPicture : public PlayerDoctorFixture {
  protected:
    // Adds a plain coloured box with its middle at centre. The floor, 0.1 thick and centred at
    // -0.05, therefore has its top at height 0, where the figures stand.
    void prop(const char* name, glm::vec3 centre, glm::vec3 size, engine::Color colour) {
        engine::GameObject* go = point(name, nullptr, centre);
        go->AddComponent<engine::MeshFilter>()->setSharedMesh(assets::SimpleMeshes::box(size));
        go->AddComponent<engine::MeshRenderer>()->setSharedMaterials(
            {engine::Material::Create(name, colour)});
    }

    // Places a customer directly, without the dispatcher or a walk to a bed, so the scene is the
    // same on every run. The yaw is in degrees.
    WomanIdleAgentCode* standing(int slot, glm::vec3 at, int wear, int hair, int acc, int skin,
                                 float yaw) {
        WomanIdleAgentCode* p = person(slot, at);
        p->TYPE = "CUSTOMER";
        p->setBody(wear, hair, acc, skin);
        p->transform().setEulerAngles({0.0f, yaw, 0.0f});
        return p;
    }

    // Returns a picture of its own each time, so one with figures and one without can be held side
    // by side.
    engine::FrameBuffer render() {
        engine::FrameBuffer frame;
        renderer.render(frame);
        return frame;
    }

    static void save(const engine::FrameBuffer& frame, const std::string& name) {
        std::string dir = ".";
        // Pictures go to the directory named by this variable, or to the working directory when it
        // is not set.
        if (const char* out = std::getenv("GLOWFIX_PICTURE_DIR")) dir = out;
        engine::PngWriter::write(dir + "/" + name, frame.width(), frame.height(),
                                 frame.pixels().data());
    }

    // Share of the pixels round a world point that differ from the picture without figures.
    static float covered(const engine::FrameBuffer& frame, const engine::FrameBuffer& empty,
                         engine::Camera& camera, glm::vec3 at) {
        // Compares a square of 7 by 7 pixels, 49 in all, round the projected point. Both pictures
        // must come from the same camera and size, and the point must lie at least three pixels
        // inside the edge.
        const glm::vec3 s = camera.WorldToScreenPoint(at);
        int differ = 0, total = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = static_cast<int>(s.x) + dx;
                const int y = static_cast<int>(s.y) + dy;
                const engine::Color32 c = frame.pixel(x, y);
                const engine::Color32 floor = empty.pixel(x, y);
                ++total;
                // The three channel differences are added up and must exceed 30, so 10 in each
                // channel still counts as unchanged. This keeps slight shading changes from
                // passing as a figure.
                if (std::abs(c.r - floor.r) + std::abs(c.g - floor.g) + std::abs(c.b - floor.b) >
                    30)
                    ++differ;
            }
        return static_cast<float>(differ) / static_cast<float>(total);
    }

    engine::FrameRenderer renderer;
};

TEST_F(FiguresPicture, EveryFigureShowsWhereItStands) {
    const engine::Color floorColour{0.80f, 0.86f, 0.88f, 1.0f};
    prop("FloorTile", {0.0f, -0.05f, 3.0f}, {14.0f, 0.1f, 14.0f}, floorColour);
    prop("BedFrame", {2.1f, 0.25f, 3.4f}, {0.9f, 0.5f, 2.1f}, {0.95f, 0.95f, 0.97f, 1.0f});
    prop("BedMat", {2.1f, 0.55f, 3.4f}, {0.8f, 0.1f, 2.0f}, {0.55f, 0.75f, 0.90f, 1.0f});

    std::vector<Posed> posed = {
        {standing(0, {-2.2f, 0.0f, 2.0f}, 0, 1, 0, 0, 200.0f), "WALKING"},
        {standing(1, {-1.0f, 0.0f, 3.2f}, 3, 4, 1, 2, 160.0f), "IDLE"},
        {standing(2, {0.6f, 0.0f, 4.6f}, 5, 7, 2, 4, 190.0f), "WALKING"},
        {standing(3, {2.1f, 0.0f, 3.4f}, 9, 9, -1, 1, 0.0f), "FLAT"},
        {standing(4, {-1.4f, 0.0f, 6.2f}, 10, 5, -1, 3, 150.0f), "UP"},
    };
    WomanIdleAgentCode* hired = person(5, {0.9f, 0.0f, 3.4f});
    hired->addWoman("DOCTOR");
    hired->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    posed.push_back({hired, "OPE"});
    // Played only after bodies and roles are set, so the pose chosen here is the last one asked
    // for.
    for (const Posed& p : posed) p.person->GetComponent<engine::Animator>()->Play(p.state);
    // Well below the middle of the screen, so the stick does not cover the figures being measured.
    const glm::vec2 finger = centre() - glm::vec2(0.0f, 320.0f);  // below the figure
    input->press(finger);
    input->dragTo(finger + glm::vec2(0.0f, 60.0f), 4);
    // Longer than the 21 frames that follow, so the finger is still down and the stick still drawn
    // when the picture is taken.
    input->hold(30);
    step(20);
    // The getting-up clip is started again at 0.4 just before the picture, so the figure is caught
    // partway up however long the frames above took. The single step after it applies the pose.
    for (const Posed& p : posed)
        if (std::string(p.state) == "UP")
            p.person->GetComponent<engine::Animator>()->Play("UP", -1, 0.4f);
    step(1);

    engine::FrameBuffer frame = render();
    save(frame, "clinic_people.png");
    ASSERT_GT(frame.width(), 0);
    engine::Camera& camera = *parts.camera->GetComponent<engine::Camera>();
    // Only the figures are hidden. Props, camera and stick stay as they were, so a differing pixel
    // comes from a figure.
    for (const Posed& p : posed) p.person->gameObject().SetActive(false);
    doctor->objectWoman->SetActive(false);
    const engine::FrameBuffer empty = render();
    for (const Posed& p : posed) {
        SCOPED_TRACE(p.state);
        // The chest of a standing figure; the middle of a lying one.
        const glm::vec3 where =
            p.person->gameObject().FindChild("Body")->transform().TransformPoint(
                {0.0f, 1.1f, 0.0f});
        // More than 0.8 of 49 pixels means at least 40 have to differ, so a figure merely grazing
        // the spot fails.
        EXPECT_GT(covered(frame, empty, camera, where), 0.8f);
    }
    EXPECT_GT(covered(frame, empty, camera,
                      doctor->objectWoman->transform().TransformPoint({0, 1.1f, 0})),
              0.8f);
    // The stick is drawn over the clinic where the finger went down.
    const glm::vec3 base = doctor->objectController->transform().position();
    // The stick is projected with the doctor's own stick camera, not with the clinic camera used
    // for the figures.
    const glm::vec3 s = doctor->camera->WorldToScreenPoint(base);
    const engine::Color32 stick = frame.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    // The channels must average above 200, so the spot has to be bright and not just drawn.
    EXPECT_GT(static_cast<int>(stick.r) + stick.g + stick.b, 3 * 200);

    // A closer look for the eye.
    for (const Posed& p : posed) p.person->gameObject().SetActive(true);
    doctor->objectWoman->SetActive(true);
    // Done last because it moves the clinic camera, and every check above relies on the earlier
    // view. The close-up itself is not checked.
    parts.camera->transform().localPosition = {0.5f, 3.6f, -1.2f};
    parts.camera->transform().setLocalEulerAngles({38.0f, 0.0f, 0.0f});
    save(render(), "clinic_people_close.png");
}

}  // namespace
