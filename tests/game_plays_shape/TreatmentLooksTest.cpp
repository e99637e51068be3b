// What the nose-height and breast plays change must show in their own
// camera's picture: the customer drawn at the two ends of a treatment differs
// over much of the treated part, not only in the depth a camera in front
// cannot see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "assets/gen/BodyModelBuilder.h"
#include "assets/gen/FaceLayout.h"
#include "engine/render/Camera.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "game/plays/Play3_NoseHeightCode.h"
#include "game/plays/Play6_BreastCode.h"
#include "tests/game_plays_shape/ShapePlayFixture.h"

namespace shape_play_test {
namespace {

struct Box {
    int x0, y0, x1, y1;
};

class TreatmentLooksTest : public ShapePlayFixture {
  protected:
    // The scene drawn as its camera shows it, with the treatment at `value`
    // and nothing but the customer in front of the camera.
    engine::FrameBuffer drawAt(const std::function<void(game::MainCode&, float)>& set,
                               float value) {
        hide(main().objectUILoadingLogo);  // no loading scene ran before the play
        set(main(), value);
        woman().setParams();
        engine::FrameBuffer frame;
        engine::FrameRenderer(engine::FrameRenderer::Backend::Software).render(frame);
        return frame;
    }

    // The screen box spanned by world points.
    [[nodiscard]] static Box boxOf(std::initializer_list<glm::vec3> points) {
        const engine::Camera& camera = *engine::Camera::main();
        Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (const glm::vec3& p : points) {
            const glm::vec3 s = camera.WorldToScreenPoint(p);
            b = {std::min(b.x0, int(s.x)), std::min(b.y0, int(s.y)), std::max(b.x1, int(s.x)),
                 std::max(b.y1, int(s.y))};
        }
        return b;
    }

    // The share of the box's pixels whose colour differs clearly (by more than
    // 25 a channel on average) between a and b; shading noise stays below it.
    [[nodiscard]] static float changedShare(const engine::FrameBuffer& a,
                                            const engine::FrameBuffer& b, Box box) {
        int changed = 0, all = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) {
                const engine::Color32 p = a.pixel(x, y), q = b.pixel(x, y);
                const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                changed += d > 3 * 25 ? 1 : 0;
                ++all;
            }
        return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
    }

    static void hide(engine::GameObject* go) {
        if (go) go->SetActive(false);
    }
};

TEST_F(TreatmentLooksTest, ARaisedNoseReadsFromTheNosePlaysCamera) {
    openPlayReady(3, 1);
    hide(component<game::Play3_NoseHeightCode>("Play3_NoseHeightCode").objectPliers);
    for (engine::GameObject* guide : woman().objectNoseHeightGuides) hide(guide);
    const engine::Transform& head = *woman().objectFace->transform().parent();
    using assets::FaceLayout;
    const Box nose = boxOf({head.TransformPoint(FaceLayout::surface({0.42f, 0.37f})),
                            head.TransformPoint(FaceLayout::surface({0.58f, 0.60f}))});
    ASSERT_GT(nose.x1 - nose.x0, 20);
    ASSERT_GT(nose.y1 - nose.y0, 40);
    auto set = [](game::MainCode& m, float v) { m.param_nose_height = v; };
    const auto low = drawAt(set, 0.0f);
    const auto neutral = drawAt(set, 50.0f);
    const auto high = drawAt(set, 100.0f);
    EXPECT_GT(changedShare(low, high, nose), 0.35f);
    EXPECT_GT(changedShare(low, neutral, nose), 0.18f) << "the low nose of a nose day";
}

TEST_F(TreatmentLooksTest, ABreastChangeReadsFromTheBreastPlaysCamera) {
    openPlayReady(6, 1);
    hide(component<game::Play6_BreastCode>("Play6_BreastCode").objectSyringe);
    for (engine::GameObject* guide : woman().objectBreastGuides) hide(guide);
    const engine::Transform& model = body()->transform();
    using assets::BodyModelBuilder;
    const glm::vec3 c = BodyModelBuilder::kBreastLeft;
    const Box breast = boxOf({model.TransformPoint(c + glm::vec3(-0.05f, -0.05f, 0.0f)),
                              model.TransformPoint(c + glm::vec3(0.05f, 0.05f, 0.0f))});
    ASSERT_GT(breast.x1 - breast.x0, 40);
    auto set = [](game::MainCode& m, float v) { m.param_breast_left = m.param_breast_right = v; };
    const auto small = drawAt(set, 0.0f);
    const auto big = drawAt(set, 100.0f);
    EXPECT_GT(changedShare(small, big, breast), 0.25f);
}

}  // namespace
}  // namespace shape_play_test
