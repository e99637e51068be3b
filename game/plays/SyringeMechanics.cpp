/*
 * Keeps no state: the caller owns push and param, press and ease change them, and show or
 * showAmount copies them to the active skins. A change is therefore visible only after one of the
 * show calls.
 */
#include "game/plays/SyringeMechanics.h"

#include <algorithm>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

template <typename Fn>
void forActiveSkins(engine::GameObject* syringe, Fn fn) {
    if (!syringe) return;
    for (int i = 0; i < SyringeMechanics::SKINS; ++i) {
        engine::GameObject* skin = syringe->FindChild(SyringeMechanics::skinPath(i));
        if (skin && skin->activeSelf()) fn(*skin);
    }
}

void setPushWeight(engine::GameObject& skin, float param) {
    if (auto* smr = skin.GetComponent<engine::SkinnedMeshRenderer>())
        smr->SetBlendShapeWeight("push", param);
}

}  // namespace

void SyringeMechanics::press(float& push, float& param, float dt) {
    push -= PUSH_SPEED * dt;
    // From rest, 0.2 s of holding reaches -2, and filling from 0 to 100 then takes about 3.3 s.
    // The frame that arrives at full depth already fills for its whole dt.
    if (push <= PUSH_FULL) {
        push = PUSH_FULL;
        param = std::min(param + FILL_SPEED * dt, AMOUNT_MAX);
    }
}

void SyringeMechanics::ease(float& push, float dt) {
    // Only the depth returns, stopping at 0; the injected amount is kept, so a later press adds to
    // it.
    push = std::min(push + PUSH_SPEED * dt, 0.0f);
}

void SyringeMechanics::show(engine::GameObject* syringe, float push, float param) {
    forActiveSkins(syringe, [&](engine::GameObject& skin) {
        skin.transform().localPosition.z = push;
        setPushWeight(skin, param);
    });
}

void SyringeMechanics::showAmount(engine::GameObject* syringe, float param) {
    forActiveSkins(syringe, [&](engine::GameObject& skin) { setPushWeight(skin, param); });
}

std::string SyringeMechanics::skinPath(int index) {
    return "skin_cylinder_" + std::to_string(index);
}

}  // namespace game
