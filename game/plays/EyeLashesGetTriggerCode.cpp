/*
 * Filters trigger contacts by name: entering "objectEyeLashes0" to "objectEyeLashes5" passes the
 * digit on to the eyelash play, and other objects are ignored.
 */
#include "game/plays/EyeLashesGetTriggerCode.h"

#include "engine/scene/GameObject.h"
#include "game/plays/ContactNames.h"
#include "game/plays/Play5_EyeLashesCode.h"

namespace game {

namespace {
constexpr int kLashes = 6;
int lashIndex(const engine::Collider& other) {
    return ContactNames::indexAfter(other.gameObject().name, "objectEyeLashes", kLashes);
}
}  // namespace

void EyeLashesGetTriggerCode::OnTriggerEnter(engine::Collider& other) {
    const int i = lashIndex(other);
    if (i >= 0 && eyeLashesCode) eyeLashesCode->hitEyeLashes(i);
}

void EyeLashesGetTriggerCode::OnTriggerExit(engine::Collider& other) {
    // The exit call carries no index; the name check only keeps unrelated colliders from ending a
    // contact.
    if (lashIndex(other) >= 0 && eyeLashesCode) eyeLashesCode->outEyeLashes();
}

}  // namespace game
