/*
 * Renders one scene twice through FrameRenderer, first plain and then with an advert overlay, and
 * writes each picture as a PNG under /tmp/gfxscratch to be looked at; it asserts nothing. The
 * scene is a checkered sphere under a perspective camera plus a canvas with styled text and a
 * partly filled image. Both renders share one frame buffer, so the first picture is saved before
 * the second render.
 */
#include <gtest/gtest.h>
#include "GfxFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/AdvertOverlay.h"
#include "engine/ui/draw/FrameRenderer.h"
namespace engine {
TEST(Scratch, Dump) {
    World world;
    Camera* cam = gfxtest::orthoCamera(3.0f, Color{0.2f, 0.3f, 0.4f, 1});
    cam->orthographic = false;
    cam->transform().localPosition = {0, 0, -6};
    auto mesh = std::make_shared<Mesh>();
    // a sphere
    const int N = 32;
    // Each ring has N + 1 vertices: the last one repeats the first position but with u = 1 instead
    // of 0, so the texture closes without a smeared column.
    for (int i = 0; i <= N; ++i)
        for (int j = 0; j <= N; ++j) {
            float th = 3.14159f * i / N, ph = 6.28318f * j / N;
            mesh->vertices.push_back(
                {std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)});
            mesh->uv.push_back({float(j) / N, 1.0f - float(i) / N});
        }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            // A row is 33 vertices long, so for i = 1, j = 2 the corners are a = 35, b = 36, c =
            // 68, d = 69.
            int a = i * (N + 1) + j, b = a + 1, c = a + N + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, b, c, b, d, c});
        }
    mesh->RecalculateNormals();
    auto tex = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tex->SetPixel32(
                x, y,
                ((x / 8 + y / 8) % 2) ? Color32{230, 180, 150, 255} : Color32{120, 60, 50, 255});
    auto mat = Material::Create("skin", Color::white(), tex);
    gfxtest::addMesh("Ball", mesh, mat);
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    c->AddComponent<Canvas>();
    c->AddComponent<CanvasScaler>();
    GameObject* t = GameObject::Create("T", c);
    auto* rt = t->AddComponent<RectTransform>();
    rt->sizeDelta = {600, 300};
    rt->setAnchoredPosition({0, 350});
    auto* txt = t->AddComponent<Text>();
    txt->text =
        "Hello <color=#ff8080>clinic</color> <i>world</i>, <u>gq</u> <b>Bold</b> 今日のお客さま 12345";
    txt->fontSize = 40;
    txt->alignment = TextAnchor::MiddleCenter;
    GameObject* g = GameObject::Create("G", c);
    auto* rg = g->AddComponent<RectTransform>();
    rg->sizeDelta = {200, 200};
    rg->setAnchoredPosition({-150, -400});
    auto* img = g->AddComponent<Image>();
    img->color = Color{1, 0.8f, 0.2f, 1};
    img->type = Image::Type::Filled;
    img->setFillAmount(0.65f);
    FrameRenderer fr;
    FrameBuffer fb;
    fr.render(fb);
    PngWriter::write("/tmp/gfxscratch/frame.png", fb.width(), fb.height(), fb.pixels().data());
    AdvertOverlay::show(AdvertOverlay::Kind::Rewarded, "Reward in 3 s");
    fr.render(fb);
    PngWriter::write("/tmp/gfxscratch/ad.png", fb.width(), fb.height(), fb.pixels().data());
    // The overlay is set through static calls, not on this world, so it is cleared for later
    // tests.
    AdvertOverlay::reset();
}
}  // namespace engine
