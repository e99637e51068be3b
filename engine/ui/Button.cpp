/*
 * Pointer clicks and direct calls share click, which invokes onClick only while IsInteractable
 * holds.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& /*event*/) {
    click();
}

}  // namespace engine
