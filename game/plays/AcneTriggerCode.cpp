/*
 * Filters trigger contacts by name: entering "Acne0" to "Acne5" passes the digit on to the acne
 * play, and other objects are ignored.
 */
#include "game/plays/AcneTriggerCode.h"

#include "engine/scene/GameObject.h"
#include "game/plays/ContactNames.h"
#include "game/plays/Play7_AcneCode.h"

namespace game {

namespace {
constexpr int kPimples = 6;
int pimpleIndex(const engine::Collider& other) {
    return ContactNames::indexAfter(other.gameObject().name, "Acne", kPimples);
}
}  // namespace

void AcneTriggerCode::OnTriggerEnter(engine::Collider& other) {
    const int i = pimpleIndex(other);
    if (i >= 0 && acneCode) acneCode->hitAcue(i);
}

void AcneTriggerCode::OnTriggerExit(engine::Collider& other) {
    // The name is still checked, so leaving some unrelated collider doesn't end a pimple contact.
    if (pimpleIndex(other) >= 0 && acneCode) acneCode->outAcue();
}

}  // namespace game
