#pragma once
// The materials of one customer model: hair and clothes colours, the skin
// (face base) of each tone, the painted skin the body and face show, eyes,
// lashes, guides, pimples, accessories.
#include <array>

#include "engine/render/Material.h"

namespace scenes {

class CustomerMaterials {
  public:
    CustomerMaterials();

    std::array<engine::MaterialPtr, 10> hairs;
    std::array<engine::MaterialPtr, 5> skins;  // the face base of each tone
    std::array<engine::MaterialPtr, 2> wears;  // street clothes, first and second colour
    std::array<engine::MaterialPtr, 3> gowns;  // treatment, breast play, spare
    // The skin of body and face: the face base with the canvases over it
    // (FacePaintOverlayCode keeps it up to date).
    // The skin of body and face: the face base with the canvases laid over it
    // (FacePaintOverlayCode keeps it up to date).
    engine::MaterialPtr paintedSkin;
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
