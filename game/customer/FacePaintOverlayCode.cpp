/*
 * Copies what the painter's children show into the skin material: base texture and colour first,
 * then one overlay slot for each visible layer. The painter is read and the material written, so a
 * canvas that is hidden or given another picture shows that after the next sync().
 */
#include "game/customer/FacePaintOverlayCode.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/CutEdgeSmoother.h"
#include "engine/render/raster/RasterMaterial.h"

namespace game {

void FacePaintOverlayCode::sync() {
    if (!material || !objectFacePainter) return;
    // The brush's square cuts are drawn with smooth edges on the skin.
    material->SetFloat(engine::CutEdgeSmoother::kProperty, 1.0f);
    if (engine::GameObject* base = objectFacePainter->FindChild("FaceBase")) {
        const auto* renderer = base->GetComponent<engine::Renderer>();
        if (const engine::MaterialPtr skin = renderer ? renderer->sharedMaterial() : nullptr) {
            material->mainTexture = skin->mainTexture;
            material->color = skin->color;
        }
    }
    int slot = 0;
    for (const char* name : kLayers) {
        engine::GameObject* layer = objectFacePainter->FindChild(name);
        const auto* sprite = layer ? layer->GetComponent<engine::SpriteRenderer>() : nullptr;
        // A skipped layer takes no slot, so the shown ones fill the slots from 0 in kLayers order.
        if (!sprite || !sprite->enabled || !layer->activeInHierarchy() || !sprite->sprite) continue;
        if (slot >= engine::RasterMaterial::kMaxOverlays) break;
        material->SetTexture(engine::RasterMaterial::overlayProperty(slot++),
                             sprite->sprite->texture());
    }
    // Slots filled by an earlier call are emptied, or a layer hidden since then would stay on the
    // skin.
    for (; slot < engine::RasterMaterial::kMaxOverlays; ++slot)
        if (material->GetTexture(engine::RasterMaterial::overlayProperty(slot)))
            material->SetTexture(engine::RasterMaterial::overlayProperty(slot), nullptr);
}

}  // namespace game
