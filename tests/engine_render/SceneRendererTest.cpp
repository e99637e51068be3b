// Drawing the scene through cameras: where things land on screen, materials
// by slot, blend-shape poses, overlay layers, render targets, sprites and
// particles.
#include "GfxFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/RenderTargets.h"

namespace engine::gfxtest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class SceneDraw : public ::testing::Test {
  protected:
    World world;
    void SetUp() override {
        Screen::width = 160;
        Screen::height = 284;
    }
    FrameBuffer draw(const Camera& cam) { return renderCamera(cam, Screen::width, Screen::height); }
};

glm::vec2 centroidOf(const FrameBuffer& fb, Color32 color, int* count = nullptr) {
    glm::vec2 sum(0.0f);
    int n = 0;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (near(fb.pixel(x, y), color)) {
                sum += glm::vec2(x, y) + 0.5f;
                ++n;
            }
    if (count) *count = n;
    return n ? sum / static_cast<float>(n) : glm::vec2(-1.0f);
}

TEST_F(SceneDraw, ObjectsLandWhereTheCameraConversionsSayBothProjections) {
    for (bool ortho : {true, false}) {
        World w;
        Screen::width = 160;
        Screen::height = 284;
        Camera* cam = orthoCamera(5.0f);
        cam->orthographic = ortho;
        cam->transform().localRotation = glm::quat(glm::radians(glm::vec3(3, -2, 0)));
        const glm::vec3 spot(0.8f, -1.5f, 3.0f);
        addMesh("Dot", quadMesh(0.3f, 0.3f), unlit(Color::white()), spot);
        int n = 0;
        const glm::vec2 c = centroidOf(draw(*cam), {255, 255, 255, 255}, &n);
        const glm::vec3 expected = cam->WorldToScreenPoint(spot);
        EXPECT_GT(n, 4) << "orthographic " << ortho;
        EXPECT_NEAR(c.x, expected.x, 0.75f) << "orthographic " << ortho;
        EXPECT_NEAR(c.y, expected.y, 0.75f) << "orthographic " << ortho;
    }
}

TEST_F(SceneDraw, EachSubMeshUsesTheMaterialOfItsSlot) {
    Camera* cam = orthoCamera(2.0f);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0},
                      {0, -1, 0},  {1, -1, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->SetTriangles({0, 3, 2, 0, 2, 1}, 0);
    mesh->SetTriangles({4, 7, 6, 4, 6, 5}, 1);
    MeshRenderer* r = addMesh("TwoSlots", mesh, unlit(Color{1, 0, 0, 1}));
    r->setMaterials({unlit(Color{1, 0, 0, 1}), unlit(Color{0, 1, 0, 1})});
    const glm::ivec2 left(cam->WorldToScreenPoint({-0.5f, 0, 0})),
        right(cam->WorldToScreenPoint({0.5f, 0, 0}));

    FrameBuffer before = draw(*cam);
    EXPECT_EQ(before.pixel(left.x, left.y), kRed);
    EXPECT_EQ(before.pixel(right.x, right.y), kGreen);

    // Swapping one slot (as the game swaps wear and guide colours) changes only its part.
    std::vector<MaterialPtr> slots = r->materials();
    slots[1] = unlit(Color{0, 0, 1, 1});
    r->setMaterials(slots);
    FrameBuffer after = draw(*cam);
    EXPECT_EQ(after.pixel(left.x, left.y), kRed);
    EXPECT_EQ(after.pixel(right.x, right.y), kBlue);

    // A slot without a material draws nothing.
    r->setMaterials({slots[0]});
    EXPECT_EQ(draw(*cam).pixel(right.x, right.y), kBlack);
}

TEST_F(SceneDraw, SkinnedMeshesDrawTheirCurrentBlendShapePose) {
    Camera* cam = orthoCamera(3.0f);
    MeshPtr mesh = quadMesh(0.5f, 0.5f);
    mesh->AddBlendShapeFrame("Lift", std::vector<glm::vec3>(4, glm::vec3(0, 2, 0)));
    GameObject* o = GameObject::Create("Face");
    auto* skin = o->AddComponent<SkinnedMeshRenderer>();
    skin->setSharedMesh(mesh);
    skin->setSharedMaterial(unlit(Color::white()));
    const Color32 white{255, 255, 255, 255};
    for (float weight : {0.0f, 50.0f, 100.0f}) {
        skin->SetBlendShapeWeight("Lift", weight);
        const glm::vec2 c = centroidOf(draw(*cam), white);
        EXPECT_NEAR(c.y, cam->WorldToScreenPoint({0, 2 * weight / 100, 0}).y, 0.75f)
            << "weight " << weight;
    }
}

// The face's erasable layer: a canvas composited over the skin. Erasing a
// region of the canvas changes exactly the pixels that showed that region.
// A canvas of the skin's size is composited once per change; one of another
// size is read pixel by pixel: both must agree with the rule.
TEST_F(SceneDraw, ErasingAnOverlayChangesOnlyThePixelsWhereItLostPixels) {
    constexpr int kSide = 64;
    for (int canvasSide : {kSide, kSide / 2}) {
        World w;
        Screen::width = Screen::height = kSide;
        Camera* cam = orthoCamera(0.5f);  // the unit quad fills the view: pixel (x, y) shows uv
        auto skin = std::make_shared<Texture2D>(kSide, kSide, Color32{230, 180, 150, 255});
        auto spots = std::make_shared<Texture2D>(canvasSide, canvasSide);
        for (int y = 0; y < canvasSide; ++y)
            for (int x = 0; x < canvasSide; ++x)
                if ((x / 3 + y / 3) % 2 == 0) spots->SetPixel32(x, y, {90, 40, 30, 255});
        spots->Apply();
        MaterialPtr face = unlit(Color::white(), skin);
        face->SetTexture(RasterMaterial::overlayProperty(0), spots);
        face->SetFloat("_Point", 1);  // one texel per pixel, no filtering across the cut
        addMesh("Face", quadMesh(), face);

        SceneRenderer renderer;  // kept across frames, as the window and screenshots keep it
        FrameBuffer before(kSide, kSide), after(kSide, kSide);
        renderer.render(*cam, before.surface());
        // Erase a block the way the erase canvas does: transparent pixels in place, then Apply.
        const PixelRect cut{canvasSide / 5, canvasSide / 2, canvasSide / 3, canvasSide / 5};
        std::vector<bool> lost(static_cast<std::size_t>(canvasSide * canvasSide), false);
        for (int y = cut.y; y < cut.y + cut.height; ++y)
            for (int x = cut.x; x < cut.x + cut.width; ++x) {
                const auto i = static_cast<std::size_t>(y * canvasSide + x);
                lost[i] = spots->GetPixel32(x, y).a != 0;
                spots->pixels()[i] = {};
            }
        spots->markDirty(cut);
        spots->Apply();
        renderer.render(*cam, after.surface());

        int changed = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int tx = x * canvasSide / kSide, ty = y * canvasSide / kSide;
                const bool differs = !(before.pixel(x, y) == after.pixel(x, y));
                ASSERT_EQ(differs, lost[static_cast<std::size_t>(ty * canvasSide + tx)])
                    << x << ", " << y << " canvas " << canvasSide;
                if (differs) {
                    ++changed;
                    EXPECT_EQ(after.pixel(x, y), (Color32{230, 180, 150, 255}));  // the skin shows
                }
            }
        EXPECT_GT(changed, 50) << "canvas " << canvasSide;
    }
}

// Each erase step blends again only the rectangle it changed, and the picture
// stays the one a fresh renderer composites from scratch.
TEST_F(SceneDraw, ErasingReblendsOnlyTheChangedRectangles) {
    constexpr int kSide = 128;
    Screen::width = Screen::height = kSide;
    Camera* cam = orthoCamera(0.5f);
    auto skin = std::make_shared<Texture2D>(kSide, kSide, Color32{230, 180, 150, 255});
    auto spots = std::make_shared<Texture2D>(kSide, kSide, Color32{90, 40, 30, 255});
    auto hair = std::make_shared<Texture2D>(kSide, kSide, Color32{20, 20, 20, 128});
    MaterialPtr face = unlit(Color::white(), skin);
    face->SetTexture(RasterMaterial::overlayProperty(0), spots);
    face->SetTexture(RasterMaterial::overlayProperty(1), hair);
    face->SetFloat("_Point", 1);
    addMesh("Face", quadMesh(), face);

    SceneRenderer renderer;
    FrameBuffer frame(kSide, kSide);
    renderer.render(*cam, frame.surface());
    EXPECT_EQ(renderer.blendedOverlayPixels(), static_cast<std::uint64_t>(kSide * kSide));

    const std::vector<std::pair<Texture2DPtr, PixelRect>> steps = {
        {spots, {10, 10, 6, 6}}, {hair, {40, 70, 5, 3}}, {spots, {100, 20, 4, 4}}};
    for (const auto& [layer, cut] : steps) {
        const std::uint64_t before = renderer.blendedOverlayPixels();
        for (int y = cut.y; y < cut.y + cut.height; ++y)
            for (int x = cut.x; x < cut.x + cut.width; ++x) layer->SetPixel32(x, y, {});
        layer->Apply();
        renderer.render(*cam, frame.surface());
        EXPECT_EQ(renderer.blendedOverlayPixels() - before,
                  static_cast<std::uint64_t>(cut.width * cut.height));
    }
    // Two layers changed before one draw: both rectangles are blended.
    spots->SetPixel32(0, 0, {});
    spots->Apply();
    hair->SetPixel32(127, 127, {});
    hair->Apply();
    SceneRenderer fresh;
    FrameBuffer expected(kSide, kSide);
    renderer.render(*cam, frame.surface());
    fresh.render(*cam, expected.surface());
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ASSERT_EQ(frame.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
    // Drawing again with nothing changed blends nothing.
    const std::uint64_t still = renderer.blendedOverlayPixels();
    renderer.render(*cam, frame.surface());
    EXPECT_EQ(renderer.blendedOverlayPixels(), still);
}

TEST_F(SceneDraw, OverlaysBlendAtTheirEdgesWhenFiltered) {
    constexpr int kSide = 32;
    Screen::width = Screen::height = kSide;
    Camera* cam = orthoCamera(0.5f);
    auto skin = std::make_shared<Texture2D>(kSide, kSide, Color32{200, 200, 200, 255});
    auto layer = std::make_shared<Texture2D>(kSide, kSide, Color32{0, 0, 0, 255});
    MaterialPtr face = unlit(Color::white(), skin);
    face->SetTexture("_Overlay0", layer);
    addMesh("Face", quadMesh(), face);
    SceneRenderer renderer;
    FrameBuffer before(kSide, kSide), after(kSide, kSide);
    renderer.render(*cam, before.surface());
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) layer->SetPixel32(x, y, {});
    layer->Apply();
    renderer.render(*cam, after.surface());
    // Filtering spreads the change by at most one pixel around the erased block.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool inside = x >= 9 && x < 21 && y >= 9 && y < 21;
            if (!inside) {
                EXPECT_EQ(before.pixel(x, y), after.pixel(x, y)) << x << ", " << y;
            }
        }
    EXPECT_EQ(after.pixel(15, 15), (Color32{200, 200, 200, 255}));
}

TEST_F(SceneDraw, RenderTargetsAreDrawnWhenMadeActiveOrShown) {
    // The photo camera sees a red quad on its own layer and draws into a target.
    constexpr int kPhotoLayer = 8;
    auto target = RenderTexture::Create(48, 48);
    Camera* photo = orthoCamera(1.0f, Color::clear());
    photo->targetTexture = target;
    MeshRenderer* subject = addMesh("Subject", quadMesh(), unlit(Color{1, 0, 0, 1}));
    subject->gameObject().layer = kPhotoLayer;

    EXPECT_EQ(target->texture()->GetPixel32(24, 24), Color32{});  // nothing drawn unasked

    RenderTexture::setActive(target);
    Texture2D picture(48, 48);
    picture.ReadPixels({0, 0, 48, 48}, 0, 0);
    picture.Apply();
    EXPECT_EQ(picture.GetPixel32(24, 24), kRed);
    EXPECT_EQ(picture.GetPixel32(1, 1).a, 0);  // the clear background stays transparent

    // A screen camera showing the target's picture on a quad sees the scene as it is now.
    subject->sharedMaterial()->color = Color{0, 1, 0, 1};
    Camera* screen = orthoCamera(1.0f);
    screen->cullingMask = ~(1 << kPhotoLayer);
    screen->transform().localPosition = {10, 0, -10};
    addMesh("Print", quadMesh(2, 2), unlit(Color::white(), target->texture()), {10, 0, 0});
    const FrameBuffer shown = draw(*screen);
    EXPECT_TRUE(near(shown.pixel(80, 142), kGreen));
}

TEST_F(SceneDraw, RenderTargetsTurnedOffKeepWhatTheyHold) {
    auto target = RenderTexture::Create(16, 16);
    orthoCamera(1.0f, Color::clear())->targetTexture = target;
    addMesh("Subject", quadMesh(), unlit(Color{1, 0, 0, 1}));
    const std::uint64_t before = target->texture()->version();
    RenderTargets::setEnabled(false);
    RenderTexture::setActive(target);
    RenderTargets::setEnabled(true);
    EXPECT_EQ(target->texture()->GetPixel32(8, 8), Color32{});
    EXPECT_EQ(target->texture()->version(), before);
    // On again, the same request draws.
    RenderTexture::setActive(target);
    EXPECT_EQ(target->texture()->GetPixel32(8, 8), kRed);
    EXPECT_GT(target->texture()->version(), before);
}

TEST_F(SceneDraw, SpritesSortByOrderThenDistanceAndParticlesShow) {
    Camera* cam = orthoCamera(2.0f);
    auto white = std::make_shared<Texture2D>(8, 8, Color32{255, 255, 255, 255});
    auto sprite = [&](const char* name, Color color, int order, float z) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = {0, 0, z};
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(white, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f);
        sr->color = color;
        sr->sortingOrder = order;
        return sr;
    };
    sprite("Near", Color{0, 1, 0, 1}, 0, -1.0f);
    sprite("OnTop", Color{1, 0, 0, 1}, 1, 1.0f);  // farther away, but a higher order
    EXPECT_EQ(draw(*cam).pixel(80, 142), kRed);

    GameObject* fx = GameObject::Create("Sparkle");
    fx->transform().localPosition = {0.6f, 1.4f, 0};
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 0.6f;
    ps->startColor = Color{0, 0, 1, 1};
    ps->Emit(3);
    const glm::vec3 at = cam->WorldToScreenPoint(ps->particles().front().position);
    EXPECT_GT(draw(*cam).pixel(static_cast<int>(at.x), static_cast<int>(at.y)).b, 128);
    ps->Clear();
    EXPECT_EQ(draw(*cam).pixel(static_cast<int>(at.x), static_cast<int>(at.y)), kBlack);
}

// A particle draws as a sparkle: a white-hot middle, four rays along the screen's
// axes in the effect's colour, and little between the rays (not a round dot).
TEST_F(SceneDraw, AParticleIsASparkleWithAWhiteMiddleAndFourRays) {
    World w;
    Screen::width = Screen::height = 128;
    Camera* cam = orthoCamera(1.0f);  // 64 pixels a unit
    GameObject* fx = GameObject::Create("Sparkle");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 1.0f;
    ps->startColor = Color{0, 0, 1, 1};
    ps->Emit(1);
    const glm::vec3 at = cam->WorldToScreenPoint(ps->particles().front().position);
    const FrameBuffer frame = draw(*cam);
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    const Color32 middle = frame.pixel(cx, cy);
    EXPECT_GT(std::min(middle.r, middle.g), 200) << "the middle is white, not only blue";
    // Halfway along a ray (its end is where the colour runs out), and as far out between
    // two rays.
    int end = 1;
    while (end < 64 && frame.pixel(cx + end, cy).b > 16) ++end;
    ASSERT_GT(end, 8) << "the rays reach out";
    const int reach = end / 2;
    const int diagonal = static_cast<int>(std::round(static_cast<float>(reach) / std::sqrt(2.0f)));
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Color32 ray = frame.pixel(cx + dx * reach, cy + dy * reach);
        const Color32 between = frame.pixel(cx + (dx + dy) * diagonal, cy + (dy - dx) * diagonal);
        EXPECT_GT(ray.b, 80) << dx << "," << dy;
        EXPECT_LT(ray.r, ray.b) << "the rays keep the effect's colour";
        EXPECT_GT(ray.b, 3 * between.b) << dx << "," << dy;
    }
}

}  // namespace
}  // namespace engine::gfxtest
