// The composited pictures of overlay materials: bounded however many materials
// come and go between passes, and kept for a material that is still drawn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/OverlayCache.h"
#include "engine/render/raster/RasterMaterial.h"

using namespace engine;

namespace {

MaterialPtr overlaidMaterial() {
    MaterialPtr m = Material::Create("face");
    m->mainTexture = std::make_shared<Texture2D>(8, 8, Color32{200, 150, 120, 255});
    m->SetTexture(RasterMaterial::overlayProperty(0),
                  std::make_shared<Texture2D>(8, 8, Color32{10, 10, 10, 128}));
    return m;
}

const Texture2D* drawn(OverlayCache& cache, const Material& material) {
    RasterMaterial m;
    m.overlayCount = 1;
    cache.apply(material, m);
    EXPECT_EQ(m.overlayCount, 0) << "the layers line up: one composited picture";
    return m.main.texture;
}

TEST(OverlayCacheTest, ADayOfNewMaterialsPerPassKeepsTheCacheBoundedAndTheFaceInUse) {
    OverlayCache cache;
    MaterialPtr face = overlaidMaterial();
    const Texture2D* picture = drawn(cache, *face);
    ASSERT_NE(picture, nullptr);
    std::vector<MaterialPtr> daysCustomers;
    for (int day = 0; day < 5 * OverlayCache::capacity(); ++day) {
        daysCustomers.push_back(overlaidMaterial());
        (void)drawn(cache, *daysCustomers.back());
        EXPECT_EQ(drawn(cache, *face), picture) << "a picture still drawn is not made again";
        EXPECT_LE(cache.size(), OverlayCache::capacity()) << "day " << day;
        cache.endPass();
    }
}

}  // namespace
