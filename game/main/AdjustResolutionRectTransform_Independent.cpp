/*
 * Insets the rectangle once at start, by changing its edge offsets.
 */
#include "game/main/AdjustResolutionRectTransform_Independent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AdjustResolutionRectTransform_Independent::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 max = rect->offsetMax();
    // The top edge moves down as its offset falls: 0 with a top of 40 becomes -40.
    max.y -= static_cast<float>(NormalOffset.top);
    rect->setOffsetMax(max);
    glm::vec2 min = rect->offsetMin();
    min.y += static_cast<float>(NormalOffset.bottom);
    rect->setOffsetMin(min);
}

}  // namespace game
