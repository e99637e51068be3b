// The spots canvas as the screen shows it in the spots play. Pictures are
// compared in pairs drawn at the same frame, one with the canvas as the game
// left it and one with the canvas as it was before: the customer's pose, the
// camera and the screen furniture are then the same by construction, so the
// pixels that differ are what the canvas change shows. The tool and the
// tutorial arrows are left out of every picture (the tool moves with the
// stroke and the arrows go once it erased, both over the cheeks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ray.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "game/facepainters/EraseCode.h"
#include "game/plays/Play0_SpotsCode.h"
#include "game/plays/RayTouchCode.h"
#include "tests/game_shots/ShotsFixture.h"

namespace shots_test {
namespace {

using engine::Color32;
using engine::FrameBuffer;
using Mask = std::vector<std::uint8_t>;

// What happened to a canvas, texel by texel.
struct CanvasChange {
    int width = 0;
    int height = 0;
    Mask changed;  // any channel differs
    Mask gone;     // a clearly drawn texel is now transparent

    CanvasChange(const std::vector<Color32>& before, const engine::Texture2D& now)
        : width(now.width()), height(now.height()) {
        const std::vector<Color32>& after = now.GetPixels32();
        changed.resize(after.size());
        gone.resize(after.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            changed[i] = after[i] == before[i] ? 0 : 1;
            gone[i] = before[i].a >= 128 && after[i].a == 0 ? 1 : 0;
        }
    }

    [[nodiscard]] static int count(const Mask& mask) {
        return static_cast<int>(std::count(mask.begin(), mask.end(), 1));
    }
    [[nodiscard]] bool set(const Mask& mask, int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               mask[static_cast<std::size_t>(y * width + x)] != 0;
    }
    [[nodiscard]] bool anyWithin(const Mask& mask, glm::ivec2 at, int radius) const {
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (set(mask, x, y)) return true;
        return false;
    }
    [[nodiscard]] bool allWithin(const Mask& mask, glm::ivec2 at, int radius) const {
        for (int y = at.y - radius; y <= at.y + radius; ++y)
            for (int x = at.x - radius; x <= at.x + radius; ++x)
                if (!set(mask, x, y)) return false;
        return true;
    }
};

std::vector<glm::ivec2> differingPixels(const FrameBuffer& a, const FrameBuffer& b) {
    std::vector<glm::ivec2> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) out.push_back({x, y});
    return out;
}

// Leaves the tool's meshes and effects out of the pictures drawn meanwhile.
class HiddenTool {
  public:
    explicit HiddenTool(const game::Play0_SpotsCode& play) {
        hideAll(*play.objectHandle);
        for (engine::GameObject* arrow : play.objectArrow)
            if (arrow) hideAll(*arrow);
    }
    HiddenTool(const HiddenTool&) = delete;
    HiddenTool& operator=(const HiddenTool&) = delete;
    ~HiddenTool() {
        for (engine::Component* c : hidden_) c->enabled = true;
    }

  private:
    void hideAll(engine::GameObject& tool) {
        for (auto* r : tool.GetComponentsInChildren<engine::Renderer>(true)) hide(r);
        for (auto* p : tool.GetComponentsInChildren<engine::ParticleSystem>(true)) hide(p);
    }
    void hide(engine::Component* c) {
        if (!c->enabled) return;
        c->enabled = false;
        hidden_.push_back(c);
    }
    std::vector<engine::Component*> hidden_;
};

class SpotsOnScreenTest : public ShotsFixture {
  protected:
    void SetUp() override {
        ShotsFixture::SetUp();
        startSpotsPlay();
        game().step(90);  // past the start pause
        engine::GameObject* camera = engine::GameObject::Find("Main Camera");
        engine::GameObject* face = engine::GameObject::Find("make_face");
        ASSERT_TRUE(camera && face);
        camera_ = camera->GetComponent<engine::Camera>();
        face_ = face->GetComponent<engine::MeshCollider>();
        ASSERT_TRUE(camera_ && face_);
        canvasSize_ = {canvas().width(), canvas().height()};
    }

    [[nodiscard]] static engine::Texture2D& canvas() {
        return *engine::GameObject::Find("RayTouchCode")
                    ->GetComponent<game::RayTouchCode>()
                    ->eraseCode[game::Play0_SpotsCode::SPOTS_SLOT]
                    ->erase_texture;
    }

    // The canvas texel a screen pixel shows, found as the laser's painter finds
    // the point it erases: where the ray meets the face collider. None off the face.
    [[nodiscard]] std::optional<glm::ivec2> texelAt(glm::ivec2 pixel) const {
        const engine::Ray ray = camera_->ScreenPointToRay(
            {static_cast<float>(pixel.x) + 0.5f, static_cast<float>(pixel.y) + 0.5f, 0.0f});
        engine::RaycastHit hit;
        if (!face_->Raycast(ray, hit, 10.0f)) return std::nullopt;
        return glm::ivec2(hit.textureCoord * glm::vec2(canvasSize_));
    }

    // One stroke: from its rest the laser goes down over the left cheek and
    // scrubs across it in rows, then the finger lifts.
    void cheekStroke() {
        engine::ScriptedInput& input = game().input();
        input.press({320.0f, 800.0f});
        input.dragTo({320.0f, 370.0f}, 8);
        for (int row = 0; row < 8; ++row)
            input.dragTo({row % 2 == 0 ? 180.0f : 460.0f, 370.0f - 20.0f * static_cast<float>(row)},
                         3);
        input.release();
        for (int i = 0; i < 600 && !input.idle(); ++i) game().step();
    }

    [[nodiscard]] FrameBuffer renderWithoutTool() {
        HiddenTool hidden(
            *engine::GameObject::Find("Play0_SpotsCode")->GetComponent<game::Play0_SpotsCode>());
        return render();
    }
    // This frame once more, with the canvas showing `pixels` for the picture only.
    [[nodiscard]] FrameBuffer renderWithCanvas(const std::vector<Color32>& pixels) {
        const std::vector<Color32> now = canvas().GetPixels32();
        EXPECT_TRUE(canvas().SetPixels32(pixels));
        canvas().Apply();
        FrameBuffer frame = renderWithoutTool();
        EXPECT_TRUE(canvas().SetPixels32(now));
        canvas().Apply();
        return frame;
    }

  private:
    const engine::Camera* camera_ = nullptr;
    const engine::MeshCollider* face_ = nullptr;
    glm::ivec2 canvasSize_{0, 0};
};

TEST_F(SpotsOnScreenTest, AStrokeShowsOnTheFaceWhereTheCanvasLostPixels) {
    const std::vector<Color32> canvasBefore = canvas().GetPixels32();
    const FrameBuffer before = renderWithoutTool();
    cheekStroke();
    game().step(120);  // the smoke dies down and the face relaxes
    const CanvasChange change(canvasBefore, canvas());
    ASSERT_GT(CanvasChange::count(change.gone), 200) << "the stroke should erase spots";

    const FrameBuffer after = renderWithoutTool();
    const FrameBuffer unerased = renderWithCanvas(canvasBefore);
    const std::vector<glm::ivec2> shows = differingPixels(after, unerased);
    ASSERT_GT(shows.size(), 100u) << "erasing did not show on screen";

    // The put-back canvas draws what the screen showed before the stroke there
    int asBefore = 0;
    for (glm::ivec2 p : shows) asBefore += before.pixel(p.x, p.y) == unerased.pixel(p.x, p.y);
    EXPECT_GE(asBefore * 10, static_cast<int>(shows.size()) * 9) << asBefore;

    // Nowhere else on the face: a changed pixel there shows a changed texel,
    // give or take what texture filtering and the drawn mesh's facets blur, and the
    // smooth edge a cut is drawn with.
    constexpr int kReach = 4 + engine::CutEdgeSmoother::kRadius;
    int stray = 0;
    for (glm::ivec2 p : shows)
        if (const auto texel = texelAt(p);
            texel && !change.anyWithin(change.changed, *texel, kReach))
            ++stray;
    EXPECT_EQ(stray, 0) << "of " << shows.size() << " changed pixels";

    // Where a whole patch of spot went, the screen shows it.
    Mask isShown(static_cast<std::size_t>(after.width() * after.height()));
    for (glm::ivec2 p : shows) isShown[static_cast<std::size_t>(p.y * after.width() + p.x)] = 1;
    int expected = 0;
    int shown = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const auto texel = texelAt({x, y});
            if (!texel || !change.allWithin(change.gone, *texel, 2)) continue;
            ++expected;
            shown += isShown[static_cast<std::size_t>(y * after.width() + x)];
        }
    ASSERT_GT(expected, 20);
    EXPECT_GE(shown * 10, expected * 9) << shown << " of " << expected;
}

// The body shares the face's painted skin, so its own texture coordinates
// must keep it off the canvases: clearing the spots changes only face pixels.
TEST_F(SpotsOnScreenTest, TheSpotsCanvasShowsOnlyOnTheFace) {
    const std::vector<Color32> none(canvas().GetPixels32().size(), Color32{0, 0, 0, 0});
    const FrameBuffer spotted = renderWithoutTool();
    const FrameBuffer clear = renderWithCanvas(none);
    const std::vector<glm::ivec2> shows = differingPixels(spotted, clear);
    ASSERT_GT(shows.size(), 100u) << "the spots do not show";

    int offFace = 0;
    glm::ivec2 low{spotted.width(), spotted.height()};
    glm::ivec2 high{-1, -1};
    for (glm::ivec2 p : shows) {
        if (texelAt(p)) continue;
        ++offFace;
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_EQ(offFace, 0) << "spot pixels off the face, screen rows " << low.y << ".." << high.y
                          << " (from the bottom), columns " << low.x << ".." << high.x;
}

}  // namespace
}  // namespace shots_test
