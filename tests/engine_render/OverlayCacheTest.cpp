// The composited picture of an overlay material: made once while the material
// is drawn, and gone with the material, however many customers come and go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/OverlayCache.h"
#include "engine/render/raster/RasterMaterial.h"

using namespace engine;

namespace {

// Both layers are 8 x 8, so they line up texel for texel and can be merged into one picture.
MaterialPtr overlaidMaterial() {
    MaterialPtr m = Material::Create("face");
    m->mainTexture = std::make_shared<Texture2D>(8, 8, Color32{200, 150, 120, 255});
    m->SetTexture(RasterMaterial::overlayProperty(0),
                  std::make_shared<Texture2D>(8, 8, Color32{10, 10, 10, 128}));
    return m;
}

// Returns a bare pointer that keeps nothing alive, so it may be used only while the material still
// holds its picture.
const Texture2D* drawn(OverlayCache& cache, const Material& material) {
    RasterMaterial m;
    m.overlayCount = 1;
    cache.apply(material, m);
    EXPECT_EQ(m.overlayCount, 0) << "the layers line up: one composited picture";
    return m.main.texture;
}

TEST(OverlayCacheTest, APictureIsKeptWhileDrawnAndDiesWithItsMaterial) {
    OverlayCache cache;
    MaterialPtr face = overlaidMaterial();
    const Texture2D* picture = drawn(cache, *face);
    ASSERT_NE(picture, nullptr);
    // Weak pointers watch the pictures without prolonging their lives.
    std::vector<std::weak_ptr<const void>> gone;
    for (int day = 0; day < 40; ++day) {
        MaterialPtr customer = overlaidMaterial();
        (void)drawn(cache, *customer);
        gone.emplace_back(customer->drawCache.overlays);
        // The face is drawn again after each customer, and the same address shows that its picture
        // was kept.
        EXPECT_EQ(drawn(cache, *face), picture) << "a picture still drawn is not made again";
    }
    // Each customer's material ended with its turn of the loop while the cache lives on, so an
    // unexpired entry would mean something else still owns the picture.
    for (const auto& w : gone)
        EXPECT_TRUE(w.expired()) << "a day's customer left her picture behind";
}

}  // namespace
