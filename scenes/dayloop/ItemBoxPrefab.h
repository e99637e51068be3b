#pragma once
// The item box as the home screen, the shop and the box scene show it, and
// the item models that its slots and the shop preview carry.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace game {
class BoxCode;
}

namespace scenes::dayloop {

inline constexpr float kShelfSpacing = 1.2f;  // world units between shelves
inline constexpr float kSlotSpacing = 0.9f;   // between slots on a shelf

// One hidden child per item, named after it, showing the item's picture.
void addItemModels(engine::GameObject* parent, float size);
// "Box": six shelves of five slots "Slot0".."Slot29", shelf 0 at `origin`
// and the others below it; each slot has the item models, the effect
// "prefabEffectNonStar" and the clips "anim_reward_item_in_box_default" and
// "anim_reward_item_in_box_new".
game::BoxCode* buildItemBox(glm::vec3 origin);

}  // namespace scenes::dayloop
