#pragma once
// Puts the face painter's picture on the customer's skin: each frame the skin
// material takes the face base's texture and colour and, as overlay layers,
// the pictures of the visible canvases and of the shown brow guide in the
// painter's order. The renderer composites those layers at the skin's texture
// coordinates, which is the picture the orthographic paint camera would draw
// (face coordinate (u, v) is canvas point (u - 0.5, v - 0.5)), without drawing
// a render target every frame. Erased pixels show at once: the layers are the
// canvases' own textures.
#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

class FacePaintOverlayCode : public engine::Component {
  public:
    // The painter's children drawn over the face base, bottom first.
    static constexpr std::array<const char*, 7> kLayers{
        "EraseCode_Spots", "EraseCode_UnwantedHair", "EraseCode_EyeBrowsL", "EraseCode_EyeBrowsR",
        "EraseCode_Teeth", "EyeBrowsGuide0",         "EyeBrowsGuide1"};

    void Start() override { sync(); }
    void LateUpdate() override { sync(); }

    engine::ObjectHandle objectFacePainter;
    engine::MaterialPtr material;  // the skin of the body and face meshes

    void sync();
};

}  // namespace game
