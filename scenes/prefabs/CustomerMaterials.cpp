/*
 * Creates the full set of materials for a customer in one constructor, so that other code can pick
 * them by array index or by member. Plain parts get a flat colour, skin and eyes get a generated
 * texture, and the hidden lashes and the guides, which need alpha, go through see_through.
 */
#include "scenes/prefabs/CustomerMaterials.h"

#include <string>

#include "assets/gen/CustomerTextures.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Color32;
using engine::Material;

Color rgb(int r, int g, int b, int a = 255) {
    // Arguments have to be 0 to 255, as the cast wraps: 256 would become 0.
    return Color::from32(Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)});
}

engine::MaterialPtr see_through(const std::string& name, Color color) {
    auto m = Material::Create(name, color);
    // The transparent queue is drawn after opaque surfaces, so the alpha can blend over them.
    m->renderQueue = Material::kTransparentQueue;
    return m;
}

}  // namespace

CustomerMaterials::CustomerMaterials() {
    const Color hair_colors[10] = {rgb(30, 25, 25),    rgb(60, 40, 30),    rgb(100, 65, 40),
                                   rgb(120, 60, 35),   rgb(140, 60, 40),   rgb(205, 170, 100),
                                   rgb(230, 205, 150), rgb(150, 145, 140), rgb(230, 140, 170),
                                   rgb(200, 200, 210)};
    for (int i = 0; i < 10; ++i)
        hairs[static_cast<std::size_t>(i)] =
            Material::Create("Hair" + std::to_string(i), hair_colors[i]);
    // The skins array has five places and operator[] does not check, so kSkinTones may not exceed
    // 5. White leaves the texture's own colours unchanged.
    for (int i = 0; i < assets::CustomerTextures::kSkinTones; ++i)
        skins[static_cast<std::size_t>(i)] = Material::Create(
            "Skin" + std::to_string(i), Color::white(), assets::CustomerTextures::faceBase(i));
    wears = {Material::Create("Wear0", rgb(70, 110, 180)),
             Material::Create("Wear1", rgb(190, 70, 90))};
    gowns = {Material::Create("Gown", rgb(160, 200, 230)),
             Material::Create("GownBreast", rgb(240, 180, 200)),
             Material::Create("GownSpare", rgb(170, 220, 190))};
    // A material of its own that starts as tone 0, so swapping its texture later leaves skins[0]
    // alone.
    paintedSkin =
        Material::Create("PaintedSkin", Color::white(), assets::CustomerTextures::faceBase(0));
    // Likewise, kEyeVariants may not exceed the three places of the eyes array.
    for (int i = 0; i < assets::CustomerTextures::kEyeVariants; ++i)
        eyes[static_cast<std::size_t>(i)] = Material::Create(
            "Eye" + std::to_string(i), Color::white(), assets::CustomerTextures::iris(i));
    eyeLashesNormal = Material::Create("EyeLashes", rgb(25, 20, 20));
    // The normal lash colour with alpha 0: a mesh given this material keeps its place but does not
    // show.
    eyeLashesOff = see_through("EyeLashesOff", rgb(25, 20, 20, 0));
    guide = see_through("Guide", rgb(255, 255, 255, 210));
    guideGreen = see_through("GuideGreen", rgb(60, 220, 90, 230));
    pimple = Material::Create("Pimple", rgb(222, 112, 110));
    pus = Material::Create("Pus", rgb(240, 230, 150));
    accessories = {Material::Create("Earrings", rgb(212, 175, 55)),
                   Material::Create("Necklace", rgb(205, 205, 215)),
                   Material::Create("Ribbon", rgb(215, 50, 70))};
}

}  // namespace scenes
