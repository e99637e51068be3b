#pragma once
// Base of everything drawn: an ordered list of material slots (one per
// sub-mesh), draw layering and world bounds. `enabled` (Component) hides it.
//
// materials() hands out a copy of the slot list; edit a slot in the copy and
// write it back with setMaterials(). material() gives this renderer's own
// instance of slot 0 (made on first use), so per-object property changes do
// not leak into other renderers that share the original.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
  public:
    [[nodiscard]] std::vector<MaterialPtr> materials() const { return materials_; }
    void setMaterials(std::vector<MaterialPtr> list) { materials_ = std::move(list); }
    [[nodiscard]] const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<MaterialPtr> list) { materials_ = std::move(list); }
    // Slot 0, or null when there are no slots.
    [[nodiscard]] MaterialPtr sharedMaterial() const;
    void setSharedMaterial(MaterialPtr m);  // slot 0; adds the slot when there is none
    [[nodiscard]] MaterialPtr material();
    void setMaterial(MaterialPtr m) { setSharedMaterial(std::move(m)); }
    [[nodiscard]] int materialCount() const { return static_cast<int>(materials_.size()); }

    int sortingOrder = 0;

    // World-space box around what is drawn; empty at the object's position when nothing is.
    [[nodiscard]] virtual Bounds bounds() const;

  private:
    std::vector<MaterialPtr> materials_;
    const Material* ownInstance_ = nullptr;
};

}  // namespace engine
