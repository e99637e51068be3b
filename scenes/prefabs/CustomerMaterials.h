#pragma once
// The materials of one customer model: hair and clothes colours, the skin
// (face base) of each tone, the paint material the body and face show (the
// face painter's render target), eyes, lashes, guides, pimples, accessories.
#include <array>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace scenes {

class CustomerMaterials {
  public:
    explicit CustomerMaterials(const engine::RenderTexturePtr& paintTexture);

    std::array<engine::MaterialPtr, 10> hairs;
    std::array<engine::MaterialPtr, 5> skins;  // the face base of each tone
    std::array<engine::MaterialPtr, 2> wears;  // street clothes, first and second colour
    std::array<engine::MaterialPtr, 3> gowns;  // treatment, breast play, spare
    engine::MaterialPtr paintedSkin;           // shows the face painter's picture
    std::array<engine::MaterialPtr, 3> eyes;
    engine::MaterialPtr eyeLashesNormal;
    engine::MaterialPtr eyeLashesOff;
    engine::MaterialPtr guide;
    engine::MaterialPtr guideGreen;
    engine::MaterialPtr pimple;
    engine::MaterialPtr pus;
    std::array<engine::MaterialPtr, 3> accessories;
};

}  // namespace scenes
