// The GL renderer against the software rasterizer on small scenes: each
// feature the scenes use, drawn both ways, must show the same picture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "GlFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/RasterMaterial.h"
#include "engine/render/raster/RenderTargets.h"
#include "tests/engine_render/GfxFixture.h"

namespace engine::gltest {
namespace {

using gfxtest::addMesh;
using gfxtest::orthoCamera;
using gfxtest::quadMesh;
using gfxtest::unlit;

// A picture with broad areas (checks of 16 texels) so most pixels are not edges.
Texture2DPtr checks(int size, Color32 a, Color32 b) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel32(x, y, ((x / 16 + y / 16) % 2) ? a : b);
    t->Apply();
    return t;
}

MeshPtr sphere(int rings, int segments, float radius) {
    auto m = std::make_shared<Mesh>();
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float th = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
            const float ph = 6.2831853f * static_cast<float>(j) / static_cast<float>(segments);
            m->vertices.push_back(radius * glm::vec3(std::sin(th) * std::cos(ph), std::cos(th),
                                                     std::sin(th) * std::sin(ph)));
            m->uv.push_back({static_cast<float>(j) / static_cast<float>(segments),
                             1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            const int a = i * (segments + 1) + j, b = a + segments + 1;
            m->triangles.insert(m->triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

Camera* perspectiveCamera(CameraClearFlags flags) {
    GameObject* o = GameObject::Create("Camera");
    o->transform().localPosition = {0, 0, -4};
    auto* cam = o->AddComponent<Camera>();
    cam->clearFlags = flags;
    cam->backgroundColor = Color{0.2f, 0.3f, 0.4f, 1.0f};
    return cam;
}

TEST_F(GlFixture, ClearsAsTheCameraSays) {
    for (CameraClearFlags flags : {CameraClearFlags::Skybox, CameraClearFlags::SolidColor}) {
        World w;
        perspectiveCamera(flags);
        expectSamePicture(flags == CameraClearFlags::Skybox ? "sky" : "solid colour");
    }
}

// The frame is black where no camera's viewport reaches; a camera over all of it hides that.
TEST_F(GlFixture, ViewportsLeaveTheRestOfTheFrameBlack) {
    const glm::vec4 rects[] = {
        {0.0f, 0.0f, 0.5f, 1.0f}, {0.25f, 0.3f, 0.5f, 0.4f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    const Color32 black{0, 0, 0, 255};
    for (const glm::vec4& rect : rects) {
        World w;
        perspectiveCamera(CameraClearFlags::SolidColor)->rect = rect;
        const FrameBuffer gl = drawGl();
        const bool whole = rect.z >= 1.0f && rect.w >= 1.0f;
        EXPECT_EQ(gl.pixel(Screen::width - 2, Screen::height - 2) == black, !whole)
            << "viewport " << rect.x << ", " << rect.y << ", " << rect.z << " x " << rect.w;
        expectSamePicture(whole ? "a camera over the whole frame" : "a camera over part of it");
    }
}

TEST_F(GlFixture, LitTexturedMeshesWithSlots) {
    perspectiveCamera(CameraClearFlags::SolidColor);
    auto lit = Material::Create("skin", Color{1.0f, 0.9f, 0.8f, 1.0f},
                                checks(64, {200, 60, 60, 255}, {240, 220, 200, 255}));
    addMesh("Head", sphere(24, 32, 1.2f), lit, {0, 0.3f, 0});
    addMesh("Wall", quadMesh(6, 6),
            unlit(Color::white(), checks(128, {40, 90, 40, 255}, {90, 160, 90, 255})), {0, 0, 3});
    expectSamePicture("lit sphere before a textured wall");
}

TEST_F(GlFixture, OverlaysShowTheSkinWhereErased) {
    orthoCamera(0.6f, Color::black());
    auto skin = std::make_shared<Texture2D>(128, 128, Color32{230, 180, 150, 255});
    skin->Apply();
    auto canvas = std::make_shared<Texture2D>(128, 128, Color32{90, 40, 30, 255});
    canvas->Apply();
    auto face = unlit(Color::white(), skin);
    face->SetTexture(RasterMaterial::overlayProperty(0), canvas);
    addMesh("Face", quadMesh(1, 1), face);
    expectSamePicture("canvas over the skin");

    // An erase stroke: a transparent patch, published once.
    for (int y = 40; y < 72; ++y)
        for (int x = 30; x < 90; ++x) canvas->SetPixel32(x, y, {0, 0, 0, 0});
    canvas->Apply();
    GlRenderer& gl = *GlRenderer::shared();
    const std::uint64_t sentBefore = gl.textures().texelsUploaded();
    const std::uint64_t composedBefore = gl.composer().texelsComposited();
    expectSamePicture("erased patch shows the skin");
    EXPECT_EQ(gl.textures().texelsUploaded() - sentBefore, 60u * 32u)
        << "only the erased rectangle goes to the GPU";
    EXPECT_EQ(gl.composer().texelsComposited() - composedBefore, 60u * 32u)
        << "and only it is composited again";
}

// A face whose layer is replaced by another of its size (a first cut puts the
// smoothed copy in the canvas's place) is composited into its old picture's
// texture; the picture of another face, drawn last frame, is left alone.
TEST_F(GlFixture, ACompositeWhoseLayersChangedTakesOverItsOldTexture) {
    orthoCamera(1.0f, Color::black());
    static constexpr int kW = 136, kH = 120;  // a size no other test leaves spares of
    const auto picture = [](Color32 c) {
        auto t = std::make_shared<Texture2D>(kW, kH, c);
        t->Apply();
        return t;
    };
    std::vector<MaterialPtr> faces;
    for (const float x : {-0.5f, 0.5f}) {
        faces.push_back(unlit(Color::white(), picture({230, 180, 150, 255})));
        faces.back()->SetTexture(RasterMaterial::overlayProperty(0), picture({90, 40, 30, 255}));
        addMesh("Face", quadMesh(0.8f, 0.8f), faces.back(), {x, 0.0f, 0.0f});
    }
    GlRenderer& gl = *GlRenderer::shared();
    (void)drawGl();
    const std::uint64_t made = gl.textures().pool().made();
    const std::uint64_t composed = gl.composer().texelsComposited();
    for (MaterialPtr& face : faces) {
        SCOPED_TRACE(face == faces.front() ? "first face" : "second face");
        face->SetTexture(RasterMaterial::overlayProperty(0), picture({20, 200, 20, 255}));
        expectSamePicture("the new layer shows");
    }
    // One texture made in all: the first new layer's. The second takes the first
    // face's old layer's, not drawn for two frames, and each composite its old one.
    EXPECT_EQ(gl.textures().pool().made(), made + 1);
    EXPECT_EQ(gl.composer().texelsComposited() - composed, 2u * kW * kH)
        << "each face composited once, neither again for a stolen picture";
}

// A face whose layers change only in places (a first cut puts a copy of its layer,
// smoothed in a patch, in the layer's place; a play adds a guide clear but for a
// patch, or takes one away) is composited again only there, into its old picture,
// and shows what a picture composited whole shows. A layer taken away that no
// longer exists leaves no such place.
struct LayerChange {
    const char* name;
    void (*change)(Material& face, std::vector<Texture2DPtr>& kept);
    long composited;  // texels; -1 for the whole picture
};

constexpr int kSide = 96;
constexpr PixelRect kCopyPatch{10, 12, 20, 16};
constexpr PixelRect kGuidePatch{50, 40, 24, 8};
constexpr PixelRect kSecondPatch{60, 60, 20, 20};

Texture2DPtr filled(Color32 all, PixelRect patch = {}, Color32 inPatch = {}) {
    auto t = std::make_shared<Texture2D>(kSide, kSide, all);
    for (int y = patch.y; y < patch.y + patch.height; ++y)
        for (int x = patch.x; x < patch.x + patch.width; ++x) t->SetPixel32(x, y, inPatch);
    t->markDirty({0, 0, kSide, kSide});
    t->Apply();
    return t;
}

void smoothedCopy(Material& face, std::vector<Texture2DPtr>&) {
    auto copy = std::make_shared<Texture2D>(*face.GetTexture(RasterMaterial::overlayProperty(0)));
    for (int y = kCopyPatch.y; y < kCopyPatch.y + kCopyPatch.height; ++y)
        for (int x = kCopyPatch.x; x < kCopyPatch.x + kCopyPatch.width; ++x)
            copy->SetPixel32(x, y, {0, 0, 0, 0});
    copy->Apply();
    face.SetTexture(RasterMaterial::overlayProperty(0), copy);
}

void guideAdded(Material& face, std::vector<Texture2DPtr>&) {
    face.SetTexture(RasterMaterial::overlayProperty(2),
                    filled({0, 0, 0, 0}, kGuidePatch, {20, 200, 20, 200}));
}

void layerTakenAway(Material& face, std::vector<Texture2DPtr>& kept) {
    kept.push_back(face.GetTexture(RasterMaterial::overlayProperty(1)));
    face.SetTexture(RasterMaterial::overlayProperty(1), nullptr);
}

void layerTakenAwayAndGone(Material& face, std::vector<Texture2DPtr>&) {
    face.SetTexture(RasterMaterial::overlayProperty(1), nullptr);
}

class CompositeChange : public GlFixture, public ::testing::WithParamInterface<LayerChange> {};

TEST_P(CompositeChange, IsRedoneOnlyWhereTheLayersDifferAndShowsTheWholeComposite) {
    orthoCamera(1.0f, Color::black());
    const Texture2DPtr skin = filled({230, 180, 150, 255});
    MaterialPtr face = unlit(Color::white(), skin);
    face->SetTexture(RasterMaterial::overlayProperty(0), filled({90, 40, 30, 160}));
    face->SetTexture(RasterMaterial::overlayProperty(1),
                     filled({0, 0, 0, 0}, kSecondPatch, {200, 30, 30, 220}));
    addMesh("Face", quadMesh(1.6f, 1.6f), face);
    GlRenderer& gl = *GlRenderer::shared();
    (void)drawGl();
    (void)drawGl();  // the picture was drawn a frame ago, not yet in this one
    const std::uint64_t composed = gl.composer().texelsComposited();
    std::vector<Texture2DPtr> kept;
    GetParam().change(*face, kept);
    const FrameBuffer changed = drawGl();
    const long expected = GetParam().composited < 0 ? long{kSide} * kSide : GetParam().composited;
    EXPECT_EQ(static_cast<long>(gl.composer().texelsComposited() - composed), expected);
    // The same layers over a copy of the skin: a picture no old one can start from.
    face->SetTexture("_MainTex", std::make_shared<Texture2D>(*skin));
    const FrameBuffer whole = drawGl();
    EXPECT_EQ(static_cast<long>(gl.composer().texelsComposited() - composed),
              expected + long{kSide} * kSide);
    ASSERT_EQ(changed.pixels().size(), whole.pixels().size());
    EXPECT_TRUE(
        std::equal(changed.pixels().begin(), changed.pixels().end(), whole.pixels().begin()))
        << "the picture redone in places differs from one composited whole";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, CompositeChange,
    ::testing::Values(LayerChange{"smoothed_copy", smoothedCopy, kCopyPatch.area()},
                      LayerChange{"guide_added", guideAdded, kGuidePatch.area()},
                      LayerChange{"layer_taken_away", layerTakenAway, kSecondPatch.area()},
                      LayerChange{"layer_taken_away_and_gone", layerTakenAwayAndGone, -1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A stroke remakes its composite's near mip levels each frame; the far ones catch up
// once, in the first frame without a stroke.
TEST_F(GlFixture, ACompositesFarMipLevelsCatchUpOnceTheStrokesStop) {
    orthoCamera(1.0f, Color::black());
    constexpr int kFace = 512;
    auto canvas = std::make_shared<Texture2D>(kFace, kFace, Color32{90, 40, 30, 255});
    canvas->Apply();
    auto skin = std::make_shared<Texture2D>(kFace, kFace, Color32{230, 180, 150, 255});
    skin->Apply();
    MaterialPtr face = unlit(Color::white(), skin);
    face->SetTexture(RasterMaterial::overlayProperty(0), canvas);
    addMesh("Face", quadMesh(1.0f, 1.0f), face);
    GlMipChain& mips = GlRenderer::shared()->textures().mips();
    (void)drawGl();
    (void)drawGl();
    const auto writtenBy = [&](auto&& frame) {
        const std::uint64_t before = mips.texelsWritten();
        frame();
        return mips.texelsWritten() - before;
    };
    const auto stroke = [&](int x) {
        for (int y = 200; y < 216; ++y)
            for (int dx = 0; dx < 16; ++dx) canvas->SetPixel32(x + dx, y, {0, 0, 0, 0});
        canvas->Apply();
        (void)drawGl();
    };
    const std::uint64_t first = writtenBy([&] { stroke(100); });
    const std::uint64_t second = writtenBy([&] { stroke(120); });
    EXPECT_GT(first, 0u);
    EXPECT_EQ(second, first) << "each stroke frame remakes the same near levels";
    EXPECT_GT(writtenBy([] { (void)drawGl(); }), 0u) << "the far levels, after the stroke";
    EXPECT_EQ(writtenBy([] { (void)drawGl(); }), 0u) << "and only once";
}

TEST_F(GlFixture, SpritesAndParticlesBlendOverTheView) {
    orthoCamera(1.0f, Color{0.1f, 0.1f, 0.3f, 1.0f});
    auto picture = std::make_shared<Texture2D>(64, 64, Color32{250, 200, 40, 160});
    picture->Apply();
    GameObject* s = GameObject::Create("Sprite");
    auto* sr = s->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(picture);
    s->transform().localScale = {2.5f, 2.5f, 1.0f};
    GameObject* p = GameObject::Create("Sparks");
    p->transform().localPosition = {0.0f, -0.4f, -1.0f};
    auto* ps = p->AddComponent<ParticleSystem>();
    ps->startSize = 0.5f;
    ps->startSpeed = 0.0f;
    ps->Emit(3);
    expectSamePicture("a half-transparent sprite and particles");
}

TEST_F(GlFixture, SkinnedMeshInItsBlendShapePose) {
    perspectiveCamera(CameraClearFlags::SolidColor);
    auto mesh = sphere(16, 24, 1.0f);
    std::vector<glm::vec3> deltas(mesh->vertices.size());
    for (std::size_t i = 0; i < deltas.size(); ++i)
        deltas[i] = {mesh->vertices[i].x * 0.5f, 0.0f, 0.0f};
    mesh->AddBlendShapeFrame("Wide", deltas);
    GameObject* o = GameObject::Create("Face");
    auto* smr = o->AddComponent<SkinnedMeshRenderer>();
    smr->setSharedMesh(mesh);
    smr->setSharedMaterial(Material::Create("skin", Color{0.9f, 0.7f, 0.6f, 1.0f}));
    ASSERT_TRUE(smr->SetBlendShapeWeight("Wide", 100.0f));
    expectSamePicture("a widened face");
}

// A camera drawing into a picture (the photo) draws in one frame, often the first
// that shows what it sees: when it asks, the frames before send what its materials
// read, one texture or composite a frame, so that frame sends nothing. Once it has
// drawn, frames leave its materials to its draws.
TEST_F(GlFixture, ATargetCameraHasWhatItReadsMadeAheadUntilItFirstDraws) {
    constexpr int kHidden = 6;
    orthoCamera(1.0f, Color::black())->cullingMask = ~(1 << kHidden);
    auto target = RenderTexture::Create(32, 32);
    GameObject* o = GameObject::Create("PhotoCamera");
    o->transform().localPosition = {0, 0, -10};
    auto* photo = o->AddComponent<Camera>();
    photo->orthographic = true;
    photo->orthographicSize = 1.0f;
    photo->clearFlags = CameraClearFlags::SolidColor;
    photo->targetTexture = target;
    photo->cullingMask = 1 << kHidden;
    const auto picture = [](Color32 c) {
        auto t = std::make_shared<Texture2D>(kSide, kSide, c);
        t->markDirty({0, 0, kSide, kSide});
        t->Apply();
        return t;
    };
    MaterialPtr face = unlit(Color::white(), picture({230, 180, 150, 255}));
    face->SetTexture(RasterMaterial::overlayProperty(0), picture({90, 40, 30, 160}));
    addMesh("Face", quadMesh(1.0f, 1.0f), face)->gameObject().layer = kHidden;
    GlRenderer& gl = *GlRenderer::shared();
    const auto sent = [&] { return gl.textures().texelsUploaded(); };
    const auto composited = [&] { return gl.composer().texelsComposited(); };
    const std::uint64_t before = sent() + composited();
    (void)drawGl();
    EXPECT_EQ(sent() + composited(), before) << "a camera that does not ask has nothing made ahead";
    photo->prepareAhead = true;
    const std::uint64_t sent0 = sent(), composited0 = composited();
    constexpr std::uint64_t kPicture = std::uint64_t{kSide} * kSide, kOwn = 32 * 32;
    (void)drawGl();
    EXPECT_EQ(sent() - sent0, kOwn) << "first the picture it draws into";
    for (std::uint64_t layers = 1; layers <= 2; ++layers) {
        (void)drawGl();
        EXPECT_EQ(sent() - sent0, kOwn + layers * kPicture) << "then a texture a frame";
    }
    EXPECT_EQ(composited(), composited0);
    (void)drawGl();
    EXPECT_EQ(composited() - composited0, kPicture) << "then their composite";
    RenderTargets::refresh(*target);
    EXPECT_EQ(sent() - sent0, kOwn + 2 * kPicture) << "the camera's first draw sends nothing";
    EXPECT_EQ(composited() - composited0, kPicture);
    face->SetTexture(RasterMaterial::overlayProperty(0), picture({20, 200, 20, 255}));
    (void)drawGl();
    (void)drawGl();
    EXPECT_EQ(sent() - sent0, kOwn + 2 * kPicture) << "after its first draw, nothing is made ahead";
}

TEST_F(GlFixture, RenderTargetPictureOnAQuad) {
    orthoCamera(1.0f, Color::black())->cullingMask = ~(1 << 5);
    auto target = RenderTexture::Create(64, 64);
    GameObject* o = GameObject::Create("PaintCamera");
    o->transform().localPosition = {0, 0, -10};
    o->layer = 5;
    auto* paint = o->AddComponent<Camera>();
    paint->orthographic = true;
    paint->orthographicSize = 1.0f;
    paint->clearFlags = CameraClearFlags::SolidColor;
    paint->backgroundColor = Color{0.9f, 0.2f, 0.2f, 1.0f};
    paint->targetTexture = target;
    paint->cullingMask = 1 << 5;
    addMesh("Screen", quadMesh(1.5f, 1.5f), unlit(Color::white(), target->texture()));
    addMesh("Painted", quadMesh(0.5f, 0.5f), unlit(Color{0.1f, 0.8f, 0.3f, 1.0f}))
        ->gameObject()
        .layer = 5;
    expectSamePicture("the target's picture");

    // The target was drawn on the GPU (both frames above show that picture) and read
    // back: its pixels are what the software rasterizer draws for the paint camera.
    FrameBuffer gpu(target->width(), target->height());
    std::copy(target->texture()->GetPixels32().begin(), target->texture()->GetPixels32().end(),
              gpu.surface().color);
    FrameBuffer software(target->width(), target->height());
    SceneRenderer reference;
    reference.render(*paint, software.surface());
    const PictureDifference d = PictureDifference::of(gpu, software, kTolerance);
    EXPECT_GT(d.compared, d.edges);
    EXPECT_EQ(d.over, 0) << "largest " << d.largest;
}

TEST_F(GlFixture, MultisamplingSoftensEdges) {
    orthoCamera(1.0f, Color::black());
    GameObject* o = &addMesh("Slope", quadMesh(1, 1), unlit(Color::white()))->gameObject();
    o->transform().localRotation = glm::angleAxis(0.3f, glm::vec3(0, 0, 1));
    const FrameBuffer gl = drawGl();
    int partial = 0;
    for (const Color32& c : gl.pixels()) partial += c.r > 10 && c.r < 245 ? 1 : 0;
    EXPECT_GT(partial, 40) << "a tilted edge has in-between pixels";
}

}  // namespace
}  // namespace engine::gltest
