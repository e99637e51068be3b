/*
 * Reports to the eyelash play which lash place is entered and that one was left, judged by the
 * touched object's name.
 */
#include "game/plays/EyeLashesOnTriggerCode.h"

#include "engine/scene/GameObject.h"
#include "game/plays/ContactNames.h"
#include "game/plays/Play5_EyeLashesCode.h"

namespace game {

namespace {
constexpr int kPlaces = 6;
int placeIndex(const engine::Collider& other) {
    // "objectOn5" gives 5; "objectOn6" and "objectOn12" give -1, as only one digit below kPlaces
    // is accepted.
    return ContactNames::indexAfter(other.gameObject().name, "objectOn", kPlaces);
}
}  // namespace

void EyeLashesOnTriggerCode::OnTriggerEnter(engine::Collider& other) {
    const int i = placeIndex(other);
    if (i >= 0 && eyeLashesCode) eyeLashesCode->hitOn(i);
}

void EyeLashesOnTriggerCode::OnTriggerExit(engine::Collider& other) {
    if (placeIndex(other) >= 0 && eyeLashesCode) eyeLashesCode->outOn();
}

}  // namespace game
